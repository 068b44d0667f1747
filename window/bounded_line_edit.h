// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text_edit.h"

#include <QClipboard>
#include <QLineEdit>

#include <optional>

class QMenu;
class TooLongNotice;

// The toolkit's line edit, holding at most measures::textBoxMaxLength
// characters, that refuses rather than cuts what would not fit, by the
// core's rule: a paste by key, menu or middle click, a drop, an input
// method's text or an assistive tool's edit that would make the text too
// long changes nothing (text, cursor, selection and undo stay as they were),
// and a notice at the box says why. A paste reads the clipboard once and
// puts in what it read. No edit, cursor or selection of this class's
// making stands between the two halves of a surrogate pair. Assistive tools
// can change the text of a box that is not read-only, as an undoable edit;
// a read-only box they can only read.
class BoundedLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit BoundedLineEdit(const QString& text, QWidget* parent = nullptr);

    // Replaces characters start to end, widened to whole characters, as an
    // edit of the user's, undoable like a paste and not filtered. False,
    // with nothing changed, when the box is read-only or the core's rule
    // refuses the text.
    bool replaceRange(int start, int end, const QString& with);

    // The cursor, or the selection from start to end, at whole characters:
    // a position between the halves of a pair moves before the pair, a
    // selection widens to the characters it touches.
    void setCursorAtCharacter(int position);
    void selectCharacters(int start, int end);

    // The toolkit's menu, whose Paste refuses what would not fit.
    QMenu* createContextMenu();

    // Where the character at `position` is drawn, in the box's coordinates;
    // empty while it is scrolled out of sight.
    QRect characterRect(int position);

    // The notice's text while it is shown, else nothing.
    QString noticeShown() const;

  protected:
    // The core's verdict on `inserted` in place of `range`: the range it
    // really replaces, or nothing when it is refused; a text too long is
    // said at the box.
    std::optional<measures::TextRange> admitted(measures::TextRange range, const QString& inserted);
    // The selection, or the empty range at the cursor.
    measures::TextRange selectionRange() const;
    // Puts `with` in place of `range` as an undo step of its own, as the
    // toolkit's paste does; `range` must already be admitted.
    void putInPlace(measures::TextRange range, const QString& with);
    void sayTooLong();

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    void pasteOnce(QClipboard::Mode mode);
    void endUndoStep();

    // Where the cursor and selection stood when a drag came in, to put them
    // back if its drop is refused.
    struct Marks {
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    Marks marks() const;
    void restore(const Marks& marks);

    TooLongNotice* notice_ = nullptr; // made at the first refusal
    bool dragRefused_ = false;
    std::optional<Marks> beforeDrag_;
    std::optional<int> middlePressAt_;
};
