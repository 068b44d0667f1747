// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QPoint>
#include <QString>
#include <QTextLayout>
#include <QWidget>

#include <deque>

class QMenu;
class QStyleOptionFrame;

// A single-line text box that stays quick at any length. It lays out only
// the characters around what can be seen, never the whole text, and keeps
// its undo history only while that is small: an edit too large to keep
// clears it. Keys, mouse, clipboard, the X selection and the context menu
// follow the platform's line-edit conventions; the text is never cut.
class LineBox : public QWidget {
    Q_OBJECT
  public:
    explicit LineBox(const QString& text, QWidget* parent = nullptr);
    ~LineBox() override;

    const QString& text() const { return text_; }
    // The text as code sets it: no undo, the cursor at the end.
    void setText(const QString& text);

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    qsizetype cursorPosition() const { return cursor_; }
    void setCursorPosition(qsizetype position);
    bool hasSelectedText() const { return anchor_ != cursor_; }
    qsizetype selectionStart() const { return std::min(anchor_, cursor_); }
    qsizetype selectionEnd() const { return std::max(anchor_, cursor_); }
    QString selectedText() const;
    // Selects from `anchor` to `position`, where the cursor then stands.
    void setSelection(qsizetype anchor, qsizetype position);

    // Replaces characters start to end as an edit of the user's: undoable
    // and announced. Read-only boxes refuse it.
    void replaceRange(qsizetype start, qsizetype end, const QString& with);

    bool isUndoAvailable() const { return !readOnly_ && !undo_.empty(); }
    bool isRedoAvailable() const { return !readOnly_ && !redo_.empty(); }

    // Where a character stands in the widget, empty when it cannot be seen;
    // and the position nearest to a point.
    QRect characterRect(qsizetype position) const;
    qsizetype positionAt(const QPoint& point) const;
    // Scrolls so that the character at `position` can be seen.
    void showPosition(qsizetype position);

    // The context menu, in Polish; the caller owns it.
    QMenu* createStandardContextMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The most characters one edit may hold and still be undone.
    static constexpr qsizetype undoLimit = qsizetype(1) << 22;

  public slots:
    void selectAll();
    void deselect();
    void copy() const;
    void cut();
    void paste();
    void undo();
    void redo();

  signals:
    void textChanged(const QString& text);
    void cursorPositionChanged();
    void selectionChanged();

  protected:
    // What a key typed: inserted at the cursor over the selection. The
    // input box filters it first.
    virtual void typeText(const QString& text);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // One undoable change: `removed` stood at `position`, `inserted` took
    // its place.
    struct Edit {
        qsizetype position;
        QString removed;
        QString inserted;
        qsizetype anchorBefore;
        qsizetype cursorBefore;
        bool typing;
    };

    void initStyleOption(QStyleOptionFrame* option) const;
    QRect lineRect() const;
    int visibleWidth() const;

    void edit(qsizetype start, qsizetype end, const QString& with, bool typing);
    void replaceText(qsizetype start, qsizetype length, const QString& with);
    void remember(Edit edit);
    void forget();
    void changed(qsizetype position, const QString& removed, const QString& inserted);
    void moveCursor(qsizetype position, bool mark);
    void moved(qsizetype oldAnchor, qsizetype oldCursor);
    void copySelectionForMiddleClick() const;

    bool moveByKey(const QKeyEvent* event);
    bool deleteByKey(const QKeyEvent* event);
    bool claimsShortcut(const QKeyEvent* event) const;

    qsizetype nextCharPosition(qsizetype position) const;
    qsizetype previousCharPosition(qsizetype position) const;
    qsizetype nextWordPosition(qsizetype position) const;
    qsizetype previousWordPosition(qsizetype position) const;

    void layOut() const;
    qsizetype startShowingUpTo(qsizetype end) const;
    void bringIntoView(qsizetype position);
    void scrollToCursor();
    void restartBlink();

    QString text_;
    bool readOnly_ = false;
    qsizetype anchor_ = 0;
    qsizetype cursor_ = 0;

    std::deque<Edit> undo_;
    std::deque<Edit> redo_;
    qsizetype historyCharacters_ = 0;
    bool typingOpen_ = false;

    // The first character shown, and the layout of the few from there on.
    qsizetype scrollStart_ = 0;
    mutable QTextLayout layout_;
    mutable qsizetype layoutStart_ = -1;
    mutable qsizetype layoutLength_ = 0;

    QBasicTimer blink_;
    bool cursorShown_ = true;
    QBasicTimer tripleClick_;
    QPoint tripleClickPoint_;
    bool selectingByMouse_ = false;
};
