// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QLineEdit>

class QMenu;
class TooLongNotice;

// The toolkit's line edit, holding at most measures::textBoxMaxLength
// characters, that refuses rather than cuts what would not fit: a paste by
// key, menu or middle click, a drop, an input method's text or an assistive
// tool's edit that would make the text too long changes nothing (text,
// cursor, selection and undo stay as they were), and a notice at the box
// says why. Assistive tools can change the text of a box that is not
// read-only, as an undoable edit; a read-only box they can only read.
class BoundedLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit BoundedLineEdit(const QString& text, QWidget* parent = nullptr);

    // Replaces characters start to end as an edit of the user's, undoable
    // like a paste and not filtered. False, with nothing changed, when the
    // box is read-only or the text would not fit.
    bool replaceRange(int start, int end, const QString& with);

    // The toolkit's menu, whose Paste refuses what would not fit.
    QMenu* createContextMenu();

    // Where the character at `position` is drawn, in the box's coordinates;
    // empty while it is scrolled out of sight.
    QRect characterRect(int position);

    // The notice's text while it is shown, else nothing.
    QString noticeShown() const;

  protected:
    // Whether `inserted` characters in place of `removed` ones fit; if not,
    // the notice says so.
    bool fitsOrSaysSo(qsizetype inserted, qsizetype removed);

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    bool pasteFits(QClipboard::Mode mode);
    void sayTooLong();

    TooLongNotice* notice_ = nullptr; // made at the first refusal
    bool middlePressRefused_ = false;
};
