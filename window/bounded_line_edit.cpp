// SPDX-License-Identifier: GPL-3.0-or-later
#include "bounded_line_edit.h"

#include "bounded_line_edit_accessible.h"
#include "panel.h"
#include "text_units.h"
#include "too_long_notice.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <utility>

namespace {

bool hasSelectionClipboard() { return QGuiApplication::clipboard()->supportsSelection(); }

int position(std::size_t units) { return static_cast<int>(units); }

measures::TextRange rangeOf(qsizetype start, qsizetype end) {
    return {static_cast<std::size_t>(std::max<qsizetype>(start, 0)),
            static_cast<std::size_t>(std::max<qsizetype>(end, 0))};
}

// An input method's selection, moved to whole characters of `after`, the
// text as it stands once the event's commit is in.
QList<QInputMethodEvent::Attribute> atWholeCharacters(QList<QInputMethodEvent::Attribute> attributes,
                                                      const QString& after) {
    for (QInputMethodEvent::Attribute& attribute : attributes) {
        if (attribute.type != QInputMethodEvent::Selection) continue;
        const auto at = [&](qsizetype offset) {
            return measures::characterBoundary(units(after),
                                               static_cast<std::size_t>(std::max<qsizetype>(offset, 0)));
        };
        const std::size_t anchor = at(attribute.start);
        const std::size_t cursor = at(attribute.start + attribute.length);
        attribute.start = position(anchor);
        attribute.length = position(cursor) - position(anchor);
    }
    return attributes;
}

} // namespace

BoundedLineEdit::BoundedLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    installBoundedLineEditAccessibility();
    setMaxLength(measures::textBoxMaxLength);
    // Selected text can be dragged out, as from the platform's text fields.
    setDragEnabled(true);
    // Every way in that this class knows is judged before the toolkit would
    // cut; should the toolkit still refuse something, it is said here.
    connect(this, &QLineEdit::inputRejected, this, &BoundedLineEdit::sayTooLong);
}

void BoundedLineEdit::sayTooLong() {
    if (!notice_) {
        notice_ = new TooLongNotice(this);
        connect(this, &QLineEdit::textChanged, notice_, &QWidget::hide);
    }
    notice_->showAtBox();
}

QString BoundedLineEdit::noticeShown() const {
    return notice_ && notice_->isVisible() ? notice_->text() : QString();
}

std::optional<measures::TextRange> BoundedLineEdit::admitted(measures::TextRange range,
                                                             const QString& inserted) {
    const measures::InsertionVerdict verdict =
        measures::judgeInsertion(units(text()), range, units(inserted));
    if (verdict.fits()) return verdict.replaced;
    // Half of a pair is no text a user meant: refused without a word on length.
    if (verdict.outcome == measures::Insertion::TooLong) sayTooLong();
    return std::nullopt;
}

measures::TextRange BoundedLineEdit::selectionRange() const {
    if (!hasSelectedText()) return rangeOf(cursorPosition(), cursorPosition());
    return rangeOf(selectionStart(), selectionEnd());
}

// The line edit ends an undo step whenever its cursor moves; its own paste
// ends one before and after its text, so that typing next to a paste is
// undone apart from it.
void BoundedLineEdit::endUndoStep() {
    const int at = cursorPosition();
    const int away = at > 0 ? 0 : static_cast<int>(text().size());
    if (away == at) return;
    setCursorPosition(away);
    setCursorPosition(at);
}

void BoundedLineEdit::putInPlace(measures::TextRange range, const QString& with) {
    if (range.length() > 0) {
        // Taking the selection away ends the step before.
        setSelection(position(range.start), position(range.length()));
    } else {
        if (cursorPosition() == position(range.start)) endUndoStep();
        setCursorPosition(position(range.start));
    }
    insert(with);
    endUndoStep();
}

bool BoundedLineEdit::replaceRange(int start, int end, const QString& with) {
    if (isReadOnly()) return false;
    const auto range = admitted(rangeOf(start, end), with);
    if (!range) return false;
    putInPlace(*range, with);
    return true;
}

void BoundedLineEdit::setCursorAtCharacter(int at) {
    setCursorPosition(position(measures::characterBoundary(units(text()), rangeOf(at, at).start)));
}

void BoundedLineEdit::selectCharacters(int start, int end) {
    const measures::TextRange range = measures::wholeCharacters(units(text()), rangeOf(start, end));
    if (range.length() == 0) return setCursorAtCharacter(position(range.start));
    // The cursor stays at the end the caller named last, as the toolkit has it.
    if (start <= end)
        setSelection(position(range.start), position(range.length()));
    else
        setSelection(position(range.end), -position(range.length()));
}

void BoundedLineEdit::pasteOnce(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    // As the toolkit pastes: an empty clipboard only takes a selection away.
    if (pasted.isEmpty() && !hasSelectedText()) return;
    if (const auto range = admitted(selectionRange(), pasted)) putInPlace(*range, pasted);
}

void BoundedLineEdit::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the X selection, as the line edit has it.
        const bool selection = hasSelectionClipboard() && event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        pasteOnce(selection ? QClipboard::Selection : QClipboard::Clipboard);
        return event->accept();
    }
    QLineEdit::keyPressEvent(event);
}

QMenu* BoundedLineEdit::createContextMenu() {
    QMenu* menu = createStandardContextMenu();
    // The toolkit's menu names its items only by their (translated) texts.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* item : menu->actions()) {
        if (item->text().section(u'\t', 0, 0) != pasteText) continue;
        item->setObjectName("edit-paste");
        QObject::disconnect(item, nullptr, this, nullptr);
        connect(item, &QAction::triggered, this, [this] { pasteOnce(QClipboard::Clipboard); });
    }
    return menu;
}

void BoundedLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

BoundedLineEdit::Marks BoundedLineEdit::marks() const {
    return {cursorPosition(), selectionStart(), static_cast<int>(selectedText().size())};
}

void BoundedLineEdit::restore(const Marks& marks) {
    if (marks.selectionStart < 0) return setCursorPosition(marks.cursor);
    if (marks.cursor == marks.selectionStart)
        setSelection(marks.selectionStart + marks.selectionLength, -marks.selectionLength);
    else
        setSelection(marks.selectionStart, marks.selectionLength);
}

// The toolkit shows where a drop would go by moving the cursor there, and
// so drops the selection: a drag whose text is refused is turned away as it
// comes in, and the cursor is not moved.
void BoundedLineEdit::dragEnterEvent(QDragEnterEvent* event) {
    beforeDrag_ = marks();
    const QString dragged = event->mimeData()->text();
    dragRefused_ = !isReadOnly() && !dragged.isNull() && !admitted(rangeOf(0, 0), dragged);
    if (!dragRefused_) return QLineEdit::dragEnterEvent(event);
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

void BoundedLineEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (!dragRefused_) return QLineEdit::dragMoveEvent(event);
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

void BoundedLineEdit::dragLeaveEvent(QDragLeaveEvent* event) {
    dragRefused_ = false;
    beforeDrag_.reset();
    QLineEdit::dragLeaveEvent(event);
}

// A drop adds its text at the drop point; a move within the box takes the
// original away only afterwards. The text is read once, and the toolkit
// drops what was read and judged.
void BoundedLineEdit::dropEvent(QDropEvent* event) {
    dragRefused_ = false;
    const std::optional<Marks> beforeDrag = std::exchange(beforeDrag_, std::nullopt);
    const QString dropped = event->mimeData()->text();
    if (isReadOnly() || dropped.isNull()) return QLineEdit::dropEvent(event);
    const int at = cursorPositionAt(event->position().toPoint());
    if (!admitted(rangeOf(at, at), dropped)) {
        // The source keeps its text; the cursor the drag moved goes back.
        if (beforeDrag) restore(*beforeDrag);
        QDragLeaveEvent hideDropCursor;
        QLineEdit::dragLeaveEvent(&hideDropCursor);
        event->setDropAction(Qt::IgnoreAction);
        return event->ignore();
    }
    QMimeData once;
    once.setText(dropped);
    QDropEvent judged(event->position(), event->possibleActions(), &once, event->buttons(),
                      event->modifiers());
    judged.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&judged);
    event->setDropAction(judged.dropAction());
    event->setAccepted(judged.isAccepted());
}

// The middle button pastes the X selection at the point pressed, read when
// the button is let go; a paste that is refused leaves even the cursor
// where it was.
void BoundedLineEdit::mousePressEvent(QMouseEvent* event) {
    middlePressAt_.reset();
    if (event->button() == Qt::MiddleButton && !isReadOnly() && hasSelectionClipboard()) {
        middlePressAt_ = cursorPositionAt(event->position().toPoint());
        return event->accept();
    }
    QLineEdit::mousePressEvent(event);
}

void BoundedLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton || !middlePressAt_) return QLineEdit::mouseReleaseEvent(event);
    const int at = *std::exchange(middlePressAt_, std::nullopt);
    event->accept();
    const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Selection);
    if (pasted.isEmpty()) return;
    if (const auto range = admitted(rangeOf(at, at), pasted)) putInPlace(*range, pasted);
}

void BoundedLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    // The line edit would take an input method's text into a read-only box.
    if (isReadOnly()) return event->ignore();
    const QString commit = event->commitString();
    // The line edit takes the selection away first when the input method
    // types or composes, then the replacement, measured from the cursor and
    // clipped to what is left of the text.
    QString kept = text();
    int cursor = cursorPosition();
    const bool types =
        !commit.isEmpty() || event->replacementLength() > 0 || !event->preeditString().isEmpty();
    if (hasSelectedText() && types) {
        kept.remove(selectionStart(), selectedText().size());
        cursor = selectionStart();
    }
    const qsizetype from =
        std::clamp<qsizetype>(cursor + qsizetype(event->replacementStart()), 0, kept.size());
    const qsizetype to =
        std::clamp<qsizetype>(from + std::max(event->replacementLength(), 0), from, kept.size());
    const measures::InsertionVerdict verdict =
        measures::judgeInsertion(units(kept), rangeOf(from, to), units(commit));
    if (!verdict.fits()) {
        if (verdict.outcome == measures::Insertion::TooLong) sayTooLong();
        // Whatever the input method shows while composing is kept; its text,
        // and the cursor it would set with it, are not.
        QList<QInputMethodEvent::Attribute> shown = event->attributes();
        shown.removeIf([](const auto& attribute) { return attribute.type == QInputMethodEvent::Selection; });
        QInputMethodEvent refused(event->preeditString(), shown);
        return QLineEdit::inputMethodEvent(&refused);
    }
    const measures::TextRange replaced = verdict.replaced;
    const QString after = kept.left(position(replaced.start)) + commit + kept.mid(position(replaced.end));
    QInputMethodEvent exact(event->preeditString(), atWholeCharacters(event->attributes(), after));
    exact.setCommitString(commit, position(replaced.start) - cursor, position(replaced.length()));
    QLineEdit::inputMethodEvent(&exact);
}

QRect BoundedLineEdit::characterRect(int position) {
    const QString shown = text();
    if (position < 0 || position >= shown.size()) return {};
    const int length = shown.at(position).isHighSurrogate() && position + 1 < shown.size() ? 2 : 1;
    // The line edit tells the position nearest to a point, not where a
    // position is: the middle of a character is where the nearest position
    // turns from before it to after it.
    const int y = height() / 2;
    int low = 0;
    int high = width();
    while (low < high) {
        const int x = (low + high) / 2;
        if (cursorPositionAt(QPoint(x, y)) > position)
            high = x;
        else
            low = x + 1;
    }
    if (low == 0 || low >= width()) return {};
    const QFontMetrics metrics(font());
    const int advance = metrics.horizontalAdvance(shown.mid(position, length));
    return QRect(low - advance / 2, (height() - metrics.height()) / 2, advance, metrics.height());
}
