// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_box.h"

#include "line_box_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <iterator>

namespace {

// The line edit's own margins around the text, in pixels.
constexpr int horizontalMargin = 2;
constexpr int verticalMargin = 1;

// At most this many characters are laid out at a time: far more than the
// box can show, and few enough to lay out at every key.
constexpr qsizetype sliceLimit = 4096;
// How far around a position a character or word boundary is looked for.
constexpr qsizetype boundaryWindow = 256;

// A Ctrl chord without Alt is a command; Ctrl+Alt is how AltGr arrives on
// some systems, and any other modifier still types. Control characters
// are keys of the box (Backspace, Delete, Ctrl+letters on X11), not text.
QString typedText(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) return {};
    const QString text = event.text();
    // One control character refuses the whole text: Enter, which carries "\r", types nothing here
    // and stays free for the parent widget.
    for (QChar c : text)
        if (c.category() == QChar::Other_Control) return {};
    return text;
}

// Control characters, line and paragraph separators show as spaces, so
// that no font draws a box for them.
QString shown(QStringView text) {
    // Characters are replaced one for one, so an index in the displayed string is also an index in
    // the slice it was made from. The layout methods rely on this.
    QString display = text.toString();
    for (QChar& c : display)
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return display;
}

// The classes that word moves and double clicks stop between.
enum class CharClass { Space, Separator, Word };

CharClass classOf(QChar c) {
    if (c.isSpace()) return CharClass::Space;
    // Both halves of a surrogate pair get the same class, and a mark goes with its letter, so no
    // word edge falls inside either.
    if (c.isLetterOrNumber() || c.isMark() || c.isSurrogate() || c == u'_') return CharClass::Word;
    return CharClass::Separator;
}

// The comparison is exact: one modifier more or less is another chord.
bool isChord(const QKeyEvent* event, QKeyCombination chord) { return event->keyCombination() == chord; }

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z on every platform, besides its own keys.
bool isUndo(const QKeyEvent* event) {
    return event->matches(QKeySequence::Undo) || isChord(event, Qt::ControlModifier | Qt::Key_Z);
}

bool isRedo(const QKeyEvent* event) {
    return event->matches(QKeySequence::Redo) || isChord(event, Qt::ControlModifier | Qt::Key_Y) ||
           isChord(event, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
}

} // namespace

// Starts with the cursor after the text and emits no signal for the initial text. Input methods
// are switched off, so text arrives as key presses.
LineBox::LineBox(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    installLineBoxAccessibility();
    anchor_ = cursor_ = text_.size();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAttribute(Qt::WA_MacShowFocusRect);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    // Keeps the shaped glyphs after endLayout, since painting, scrolling and hit testing all ask
    // the same layout for positions.
    layout_.setCacheEnabled(true);
}

LineBox::~LineBox() = default;

// Replaces the text from the program's side: it works in a read-only box too, puts the cursor at
// the end and cannot be undone. Setting an equal text still drops the history and moves the
// cursor, but textChanged is not emitted.
void LineBox::setText(const QString& text) {
    const bool same = text == text_;
    const QString old = same ? QString() : text_;
    text_ = text;
    // The records hold positions in the text they were made on, so they would damage a text set
    // from outside.
    forget();
    const qsizetype oldAnchor = anchor_;
    const qsizetype oldCursor = cursor_;
    anchor_ = cursor_ = text_.size();
    if (!same) {
        changed(0, old, text_);
    } else {
        moved(oldAnchor, oldCursor);
    }
}

void LineBox::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    if (QAccessible::isActive()) {
        QAccessible::State state;
        // The event carries which states changed, not their new values, so the flag is set when
        // read-only is switched off as well.
        state.readOnly = true;
        QAccessibleStateChangeEvent event(this, state);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void LineBox::setCursorPosition(qsizetype position) { moveCursor(position, false); }

QString LineBox::selectedText() const {
    return hasSelectedText() ? text_.mid(selectionStart(), selectionEnd() - selectionStart()) : QString();
}

// The cursor goes to `position`, which may lie before the anchor; both are clamped to the text.
// Typing that follows starts a new undo step.
void LineBox::setSelection(qsizetype anchor, qsizetype position) {
    const qsizetype oldAnchor = anchor_;
    const qsizetype oldCursor = cursor_;
    anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
    cursor_ = std::clamp<qsizetype>(position, 0, text_.size());
    typingOpen_ = false;
    moved(oldAnchor, oldCursor);
}

// Unlike setText, this respects read-only and can be undone, as a step of its own.
void LineBox::replaceRange(qsizetype start, qsizetype end, const QString& with) {
    if (readOnly_) return;
    edit(start, end, with, false);
}

void LineBox::selectAll() { setSelection(0, text_.size()); }

void LineBox::deselect() { setSelection(cursor_, cursor_); }

void LineBox::copy() const {
    if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
}

void LineBox::cut() {
    if (readOnly_ || !hasSelectedText()) return;
    // The copy comes first, because the edit removes the selection it reads.
    copy();
    edit(selectionStart(), selectionEnd(), QString(), false);
}

void LineBox::paste() {
    if (readOnly_) return;
    const QString pasted = QGuiApplication::clipboard()->text();
    // An empty clipboard changes nothing unless there is a selection, which is then deleted.
    if (pasted.isEmpty() && !hasSelectedText()) return;
    typingOpen_ = false;
    edit(selectionStart(), selectionEnd(), pasted, false);
}

// Takes back the newest record: what it inserted is replaced by what it removed, and the anchor
// and cursor return to where they were before it, selection included. The record moves to redo_
// and still counts in historyCharacters_, so the total stays as it is.
void LineBox::undo() {
    if (!isUndoAvailable()) return;
    Edit last = std::move(undo_.back());
    undo_.pop_back();
    replaceText(last.position, last.inserted.size(), last.removed);
    anchor_ = last.anchorBefore;
    cursor_ = last.cursorBefore;
    typingOpen_ = false;
    const qsizetype position = last.position;
    redo_.push_back(std::move(last));
    // Seen from outside, undoing removes the inserted text and inserts the removed one, hence the
    // swapped arguments. They are read from redo_, as `last` has been moved from.
    changed(position, redo_.back().inserted, redo_.back().removed);
}

// The mirror of undo, except that the cursor ends after the inserted text, with nothing selected.
void LineBox::redo() {
    if (!isRedoAvailable()) return;
    Edit next = std::move(redo_.back());
    redo_.pop_back();
    replaceText(next.position, next.removed.size(), next.inserted);
    anchor_ = cursor_ = next.position + next.inserted.size();
    typingOpen_ = false;
    const qsizetype position = next.position;
    undo_.push_back(std::move(next));
    changed(position, undo_.back().removed, undo_.back().inserted);
}

// Typing replaces the selection and may join the undo step of the typing before it.
void LineBox::typeText(const QString& text) {
    if (readOnly_ || text.isEmpty()) return;
    edit(selectionStart(), selectionEnd(), text, true);
}

// The path of the undoable changes: typing, pasting, cutting and deleting come through here, while
// setText, undo and redo do not. It does not look at readOnly_, so callers must. Replacing 1 to 2
// of "abc" with "XY" records position 1, removed "b", inserted "XY", and leaves "aXYc" with the
// cursor at 3.
void LineBox::edit(qsizetype start, qsizetype end, const QString& with, bool typing) {
    start = std::clamp<qsizetype>(start, 0, text_.size());
    end = std::clamp<qsizetype>(end, 0, text_.size());
    if (end < start) std::swap(start, end);
    // Deleting at either end of the text arrives here as an empty range and leaves no undo step
    // and no signal.
    if (start == end && with.isEmpty()) return;
    // Taken before the text changes, since it needs the old characters and the old anchor and
    // cursor.
    Edit record{start, text_.mid(start, end - start), with, anchor_, cursor_, typing};
    replaceText(start, end - start, with);
    anchor_ = cursor_ = start + with.size();
    // Kept apart because remember takes the record over and may merge or drop it.
    const QString removed = record.removed;
    remember(std::move(record));
    changed(start, removed, with);
}

// Changes the characters and nothing else; edit, undo and redo set the cursor and the history
// around it and then call changed.
void LineBox::replaceText(qsizetype start, qsizetype length, const QString& with) {
    // Replacing everything shares the new text instead of copying it.
    if (start == 0 && length == text_.size())
        text_ = with;
    else
        text_.replace(start, length, with);
}

// Puts an edit on the undo stack and keeps historyCharacters_ equal to the characters held by both
// stacks. A new edit makes the undone ones impossible to redo, because the text they fit is gone,
// so their characters are subtracted first.
void LineBox::remember(Edit edit) {
    for (const Edit& undone : redo_)
        historyCharacters_ -= undone.removed.size() + undone.inserted.size();
    redo_.clear();
    const qsizetype size = edit.removed.size() + edit.inserted.size();
    if (size > undoLimit) {
        // Too large to keep: nothing before it can be undone either.
        forget();
        return;
    }
    Edit* last = undo_.empty() ? nullptr : &undo_.back();
    // Typed text joins the last step if that was typing too, nothing has closed it, nothing was
    // selected, and it continues exactly where the step ended. "a" typed at 0 and "b" at 1 (0 + 1)
    // become one step inserting "ab". Typing over a selection starts a new step, which later
    // characters can join.
    if (last && typingOpen_ && edit.typing && last->typing && edit.removed.isEmpty() &&
        last->position + last->inserted.size() == edit.position) {
        last->inserted += edit.inserted;
    } else {
        undo_.push_back(std::move(edit));
    }
    // Merged characters count as well, so a long run of typing also reaches the limit.
    historyCharacters_ += size;
    typingOpen_ = undo_.back().typing;
    // The oldest steps go first, since a step can be undone only after those that follow it. A
    // single typed run that has outgrown the limit is dropped too, which leaves the stack empty.
    while (historyCharacters_ > undoLimit && !undo_.empty()) {
        historyCharacters_ -= undo_.front().removed.size() + undo_.front().inserted.size();
        undo_.pop_front();
    }
}

// Both stacks and the count must go together, or the count would no longer match what is held.
void LineBox::forget() {
    undo_.clear();
    redo_.clear();
    historyCharacters_ = 0;
    typingOpen_ = false;
}

// The common end of a text change, called once text_, the cursor and the history are in their new
// state: it lays out again, scrolls, repaints, tells assistive tools and then emits the signals.
void LineBox::changed(qsizetype position, const QString& removed, const QString& inserted) {
    // layOut compares just start and length, so "a" replaced by "b" would go on showing "a". This
    // must precede scrollToCursor, which measures with the layout.
    layoutStart_ = -1;
    scrollToCursor();
    restartBlink();
    update();
    if (QAccessible::isActive()) {
        const int at = static_cast<int>(position);
        if (!removed.isEmpty() && !inserted.isEmpty()) {
            QAccessibleTextUpdateEvent event(this, at, removed, inserted);
            QAccessible::updateAccessibility(&event);
        } else if (!removed.isEmpty()) {
            QAccessibleTextRemoveEvent event(this, at, removed);
            QAccessible::updateAccessibility(&event);
        } else if (!inserted.isEmpty()) {
            QAccessibleTextInsertEvent event(this, at, inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
    emit textChanged(text_);
    // Emitted even where the cursor stayed in place, as after the Delete key.
    emit cursorPositionChanged();
}

// With `mark` the anchor stays and the selection grows or shrinks; without it the selection ends.
void LineBox::moveCursor(qsizetype position, bool mark) {
    const qsizetype oldAnchor = anchor_;
    const qsizetype oldCursor = cursor_;
    cursor_ = std::clamp<qsizetype>(position, 0, text_.size());
    if (!mark) anchor_ = cursor_;
    // Typing after a real move is a new undo step; a move that leads nowhere, such as Right at the
    // end of the text, does not split the typing.
    if (cursor_ != oldCursor) typingOpen_ = false;
    moved(oldAnchor, oldCursor);
}

// The common end of a move that leaves the text alone. The caller has already stored the new
// anchor and cursor and passes the old ones for comparison.
void LineBox::moved(qsizetype oldAnchor, qsizetype oldCursor) {
    scrollToCursor();
    restartBlink();
    update();
    // True if there was or is a selection and one of its ends changed. From 0..3 to 3..3 the
    // selection moved; from 2..2 to 5..5 just the cursor did.
    const bool selectionMoved =
        (oldAnchor != oldCursor || anchor_ != cursor_) && (oldAnchor != anchor_ || oldCursor != cursor_);
    if (QAccessible::isActive()) {
        if (selectionMoved) {
            QAccessibleTextSelectionEvent event(this, static_cast<int>(selectionStart()),
                                                static_cast<int>(selectionEnd()));
            event.setCursorPosition(static_cast<int>(cursor_));
            QAccessible::updateAccessibility(&event);
        } else if (oldCursor != cursor_) {
            QAccessibleTextCursorEvent event(this, static_cast<int>(cursor_));
            QAccessible::updateAccessibility(&event);
        }
    }
    if (oldCursor != cursor_) emit cursorPositionChanged();
    if (selectionMoved) emit selectionChanged();
}

// Fills the second clipboard that X11 pastes with the middle button. Without a selection its
// content is left alone.
void LineBox::copySelectionForMiddleClick() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

// Positions -----------------------------------------------------------------

qsizetype LineBox::nextCharPosition(qsizetype position) const {
    // The first position after the visible character at `position`: an "e" followed by a combining
    // accent is two units long, so from 0 the result is 2. If no boundary is found within the
    // window, the window's end serves.
    if (position >= text_.size()) return text_.size();
    const qsizetype end = std::min(text_.size(), position + boundaryWindow);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + position, end - position);
    const qsizetype next = finder.toNextBoundary();
    return next > 0 ? position + next : end;
}

qsizetype LineBox::previousCharPosition(qsizetype position) const {
    if (position <= 0) return 0;
    qsizetype start = std::max<qsizetype>(0, position - boundaryWindow);
    // The window must not begin with the second half of a surrogate pair.
    if (start > 0 && text_.at(start).isLowSurrogate()) --start;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + start, position - start);
    finder.toEnd();
    const qsizetype previous = finder.toPreviousBoundary();
    return previous >= 0 ? start + previous : start;
}

// Skips the rest of the run under the position, then the spaces after it. In "ab, cd" the stops
// from 0 are 2 (the comma), 4 (the "c") and 6 (the end).
qsizetype LineBox::nextWordPosition(qsizetype position) const {
    const qsizetype size = text_.size();
    if (position >= size) return size;
    const CharClass first = classOf(text_.at(position));
    if (first != CharClass::Space)
        while (position < size && classOf(text_.at(position)) == first)
            ++position;
    while (position < size && classOf(text_.at(position)) == CharClass::Space)
        ++position;
    return position;
}

// Skips spaces to the left first, then one run of a single class, so it lands where a word or a
// group of separators begins: in "ab cd" 5 leads to 3, and 3 to 0.
qsizetype LineBox::previousWordPosition(qsizetype position) const {
    while (position > 0 && classOf(text_.at(position - 1)) == CharClass::Space)
        --position;
    if (position == 0) return 0;
    const CharClass last = classOf(text_.at(position - 1));
    while (position > 0 && classOf(text_.at(position - 1)) == last)
        --position;
    return position;
}

// Layout --------------------------------------------------------------------

void LineBox::initStyleOption(QStyleOptionFrame* option) const {
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    if (readOnly_) option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

// The strip the text is drawn in, in widget coordinates: one line high and centred in the
// contents. An odd spare pixel goes above: in contents 20 high, a line of 15 starts (20 - 15 + 1)
// / 2 = 3 pixels down.
QRect LineBox::lineRect() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int height = fontMetrics().height();
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + horizontalMargin, top, contents.width() - 2 * horizontalMargin, height};
}

// The width up to the cursor's last place, which must show in full.
int LineBox::visibleWidth() const { return std::max(1, lineRect().width() - 1); }

// Lays out the text from scrollStart_ on, unless that slice is laid out already. Of 10000
// characters scrolled to 7000 it takes the remaining 3000. scrollStart_ must not exceed the text's
// size. A change of characters, font or direction is not noticed here: whoever makes one sets
// layoutStart_ to -1.
void LineBox::layOut() const {
    const qsizetype length = std::min(sliceLimit, text_.size() - scrollStart_);
    if (layoutStart_ == scrollStart_ && layoutLength_ == length) return;
    layoutStart_ = scrollStart_;
    layoutLength_ = length;
    layout_.setText(shown(QStringView(text_).mid(scrollStart_, length)));
    layout_.setFont(font());
    QTextOption option;
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.beginLayout();
    // No width is set, so the slice stays on a single line, which the other methods read as
    // lineAt(0).
    QTextLine line = layout_.createLine();
    layout_.endLayout();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
}

// The first position from which the characters up to `end` fill the box.
qsizetype LineBox::startShowingUpTo(qsizetype end) const {
    qsizetype base = std::max<qsizetype>(0, end - sliceLimit);
    if (base > 0 && text_.at(base).isLowSurrogate()) ++base;
    QTextLayout back(shown(QStringView(text_).mid(base, end - base)), font());
    back.setCacheEnabled(true);
    back.beginLayout();
    const QTextLine line = back.createLine();
    back.endLayout();
    const int relativeEnd = static_cast<int>(end - base);
    const qreal right = line.cursorToX(relativeEnd);
    const int width = visibleWidth();
    int start = relativeEnd;
    while (start > 0) {
        const int previous = back.previousCursorPosition(start);
        if (right - line.cursorToX(previous) > width) break;
        start = previous;
    }
    return base + start;
}

// Scrolls as little as needed: a position hidden at the left becomes the first shown, one hidden
// at the right the last, and a visible one scrolls nothing.
void LineBox::bringIntoView(qsizetype position) {
    if (position < scrollStart_) {
        scrollStart_ = position;
        return;
    }
    layOut();
    const qsizetype inSlice = position - scrollStart_;
    // The length is tested first, so that cursorToX is not asked about a position outside the
    // slice.
    if (inSlice > layoutLength_ || layout_.lineAt(0).cursorToX(static_cast<int>(inSlice)) > visibleWidth())
        scrollStart_ = startShowingUpTo(position);
}

void LineBox::scrollToCursor() {
    // The text may have become shorter than the old scroll position, and layOut would then get a
    // negative length.
    scrollStart_ = std::min(scrollStart_, text_.size());
    bringIntoView(cursor_);
    // No empty room at the right while text lies hidden at the left.
    if (scrollStart_ > 0) {
        layOut();
        // Width is spare at the right only if the slice reaches the end of the text. Moving the
        // start left then keeps the cursor in view, since everything up to the end fits.
        if (layoutLength_ == text_.size() - scrollStart_ &&
            layout_.lineAt(0).cursorToX(static_cast<int>(layoutLength_)) < visibleWidth())
            scrollStart_ = std::min(scrollStart_, startShowingUpTo(text_.size()));
    }
}

// Scrolls without moving the cursor; the next edit, cursor move or resize scrolls back to it.
void LineBox::showPosition(qsizetype position) {
    bringIntoView(std::clamp<qsizetype>(position, 0, text_.size()));
    update();
}

// The place of the character at `position` in widget coordinates, marks included; empty if it is
// scrolled out or is the position after the last character.
QRect LineBox::characterRect(qsizetype position) const {
    layOut();
    const qsizetype inSlice = position - scrollStart_;
    if (inSlice < 0 || inSlice >= layoutLength_) return {};
    const QTextLine line = layout_.lineAt(0);
    const QRect area = lineRect();
    const qreal left = line.cursorToX(static_cast<int>(inSlice));
    const qreal right = line.cursorToX(static_cast<int>(nextCharPosition(position) - scrollStart_));
    if (left > area.width()) return {};
    return QRectF(area.x() + left, area.y(), right - left, area.height()).toAlignedRect();
}

// The height of the point does not count. A point left of the text gives the first shown position;
// one on a character gives the nearer of its two edges.
qsizetype LineBox::positionAt(const QPoint& point) const {
    layOut();
    const QRect area = lineRect();
    const int x = point.x() - area.x();
    if (x < 0) return scrollStart_;
    return scrollStart_ + layout_.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
}

QSize LineBox::sizeHint() const {
    // Applies the style's font before it is measured.
    ensurePolished();
    const QFontMetrics metrics(font());
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    // With a font 16 high and small icons of 16 this is max(16, max(14, 14)) + 2 = 18; the style
    // then adds its frame.
    const int height = std::max(metrics.height(), std::max(14, iconSize - 2)) + 2 * verticalMargin;
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * horizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

// Room for one character of the font's greatest width, before the style adds its frame.
QSize LineBox::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = metrics.height() + std::max(2 * verticalMargin, metrics.leading());
    const int width = metrics.maxWidth() + 2 * horizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

// Events --------------------------------------------------------------------

bool LineBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver the key to the box as a key press instead of
        // triggering a shortcut.
        if (claimsShortcut(key)) key->accept();
    }
    return QWidget::event(event);
}

// The keys the box answers itself, so that no window shortcut takes them:
// its editing keys, and plain typing (Alt+letter stays the menus').
bool LineBox::claimsShortcut(const QKeyEvent* event) const {
    // These work in a read-only box too, so they are claimed whether or not it can be edited.
    static constexpr QKeySequence::StandardKey reading[] = {
        QKeySequence::Copy,
        QKeySequence::SelectAll,
        QKeySequence::Deselect,
        QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar,
        QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
    };
    static constexpr QKeySequence::StandardKey editing[] = {
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::Delete,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::Backspace,
    };
    for (QKeySequence::StandardKey key : reading)
        if (event->matches(key)) return true;
    // A read-only box leaves the editing keys and letters to the window's shortcuts.
    if (readOnly_) return false;
    for (QKeySequence::StandardKey key : editing)
        if (event->matches(key)) return true;
    if (isUndo(event) || isRedo(event)) return true;
    // AltGr arrives on X11 as a group switch: its letters are plain typing.
    const Qt::KeyboardModifiers plain =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
    // Backspace is named separately because its text is a control character, which typedText
    // drops.
    return plain == Qt::NoModifier && (event->key() == Qt::Key_Backspace || !typedText(*event).isEmpty());
}

// Tries commands before text: selecting, copying and moving first, as they work in a read-only
// box, then the editing keys, and typing last.
void LineBox::keyPressEvent(QKeyEvent* event) {
    bool handled = true;
    if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Deselect))
        deselect();
    else if (moveByKey(event))
        ;
    else if (readOnly_)
        handled = false;
    else if (event->matches(QKeySequence::Paste))
        paste();
    else if (event->matches(QKeySequence::Cut))
        cut();
    else if (isRedo(event))
        redo();
    else if (isUndo(event))
        undo();
    else if (deleteByKey(event))
        ;
    else if (const QString typed = typedText(*event); !typed.isEmpty())
        typeText(typed);
    else
        handled = false;

    // An ignored key goes on to the parent widget, so Enter and the like still work there.
    if (!handled) return event->ignore();
    // Any handled key may have changed the selection, so the middle-click clipboard is brought up
    // to date here rather than in each command.
    copySelectionForMiddleClick();
    event->accept();
}

// Returns true once a movement key is recognised, even if the cursor was already at the edge and
// stayed there.
bool LineBox::moveByKey(const QKeyEvent* event) {
    enum class To { NextChar, PreviousChar, NextWord, PreviousWord, Start, End };
    struct Move {
        QKeySequence::StandardKey key;
        To to;
        bool mark;
    };
    static constexpr Move moves[] = {
        {QKeySequence::MoveToNextChar,        To::NextChar,     false},
        {QKeySequence::MoveToPreviousChar,    To::PreviousChar, false},
        {QKeySequence::SelectNextChar,        To::NextChar,     true },
        {QKeySequence::SelectPreviousChar,    To::PreviousChar, true },
        {QKeySequence::MoveToNextWord,        To::NextWord,     false},
        {QKeySequence::MoveToPreviousWord,    To::PreviousWord, false},
        {QKeySequence::SelectNextWord,        To::NextWord,     true },
        {QKeySequence::SelectPreviousWord,    To::PreviousWord, true },
        {QKeySequence::MoveToStartOfLine,     To::Start,        false},
        {QKeySequence::MoveToStartOfBlock,    To::Start,        false},
        {QKeySequence::MoveToStartOfDocument, To::Start,        false},
        {QKeySequence::MoveToEndOfLine,       To::End,          false},
        {QKeySequence::MoveToEndOfBlock,      To::End,          false},
        {QKeySequence::MoveToEndOfDocument,   To::End,          false},
        {QKeySequence::SelectStartOfLine,     To::Start,        true },
        {QKeySequence::SelectStartOfBlock,    To::Start,        true },
        {QKeySequence::SelectStartOfDocument, To::Start,        true },
        {QKeySequence::SelectEndOfLine,       To::End,          true },
        {QKeySequence::SelectEndOfBlock,      To::End,          true },
        {QKeySequence::SelectEndOfDocument,   To::End,          true },
    };
    // The first match wins. The table decides where to go and whether the anchor stays, so a new
    // movement key needs a row rather than a branch.
    for (const Move& move : moves) {
        if (!event->matches(move.key)) continue;
        // An arrow without Shift ends a selection at its edge.
        const bool collapse = !move.mark && hasSelectedText();
        switch (move.to) {
        case To::NextChar:
            moveCursor(collapse ? selectionEnd() : nextCharPosition(cursor_), move.mark);
            break;
        case To::PreviousChar:
            moveCursor(collapse ? selectionStart() : previousCharPosition(cursor_), move.mark);
            break;
        case To::NextWord:
            // Word moves start from the cursor even when there is a selection, unlike the moves by
            // one character.
            moveCursor(nextWordPosition(cursor_), move.mark);
            break;
        case To::PreviousWord:
            moveCursor(previousWordPosition(cursor_), move.mark);
            break;
        case To::Start:
            moveCursor(0, move.mark);
            break;
        case To::End:
            moveCursor(text_.size(), move.mark);
            break;
        }
        return true;
    }
    return false;
}

// Returns true for a deletion key even if there was nothing to delete, so that it does not reach
// the parent widget.
bool LineBox::deleteByKey(const QKeyEvent* event) {
    // Shift+Backspace counts as Backspace.
    const Qt::KeyboardModifiers plain = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // With a selection, the character and word keys delete just the selection. The keys for the
    // end of the line and the complete line ignore it and take their own range.
    if (hasSelectedText() &&
        (event->matches(QKeySequence::Delete) || event->matches(QKeySequence::Backspace) ||
         event->matches(QKeySequence::DeleteStartOfWord) || event->matches(QKeySequence::DeleteEndOfWord) ||
         (event->key() == Qt::Key_Backspace && plain == Qt::NoModifier))) {
        edit(selectionStart(), selectionEnd(), QString(), false);
    } else if (event->matches(QKeySequence::Delete)) {
        // Forwards a letter goes together with its marks, unlike with Backspace.
        edit(cursor_, nextCharPosition(cursor_), QString(), false);
    } else if (event->matches(QKeySequence::Backspace) ||
               (event->key() == Qt::Key_Backspace && plain == Qt::NoModifier)) {
        // One character back, both halves of a surrogate pair, but only the
        // last mark of a combined letter.
        qsizetype from = cursor_ - 1;
        if (from > 0 && text_.at(from).isLowSurrogate() && text_.at(from - 1).isHighSurrogate()) --from;
        // At the start of the text `from` is -1 and nothing is deleted.
        if (from >= 0) edit(from, cursor_, QString(), false);
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        edit(previousWordPosition(cursor_), cursor_, QString(), false);
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        edit(cursor_, nextWordPosition(cursor_), QString(), false);
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        edit(cursor_, text_.size(), QString(), false);
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        edit(0, text_.size(), QString(), false);
    } else {
        return false;
    }
    return true;
}

// Draws the panel first, then the text with its selection, and the cursor on top.
void LineBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // Characters cut off at the edges must not run over the frame.
    painter.setClipRect(contents);
    layOut();
    const QTextLine line = layout_.lineAt(0);
    if (!line.isValid()) return;
    const QRect area = lineRect();
    // Characters from a fallback font can make the line taller than the box's own font. Raising it
    // by the difference keeps the baseline in place: with ascents of 18 and 14 it is drawn 4
    // pixels higher.
    const QPointF origin(area.x(), area.y() - (line.ascent() - fontMetrics().ascent()));

    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    QList<QTextLayout::FormatRange> selections;
    // The part of the selection inside the slice, counted from the slice's start: 5 to 50 with
    // scrollStart_ 20 and 100 characters laid out becomes 0 to 30.
    const qsizetype from = std::max(selectionStart(), scrollStart_) - scrollStart_;
    const qsizetype to = std::min(selectionEnd(), scrollStart_ + layoutLength_) - scrollStart_;
    if (hasSelectedText() && to > from) {
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(from);
        range.length = static_cast<int>(to - from);
        range.format.setBackground(palette().brush(group, QPalette::Highlight));
        range.format.setForeground(palette().brush(group, QPalette::HighlightedText));
        selections << range;
    }
    painter.setPen(palette().color(group, QPalette::Text));
    layout_.draw(&painter, origin, selections);

    const qsizetype cursorInSlice = cursor_ - scrollStart_;
    // A position equal to layoutLength_ is allowed, as the cursor can stand after the last
    // character.
    if (hasFocus() && cursorShown_ && !readOnly_ && cursorInSlice >= 0 && cursorInSlice <= layoutLength_) {
        const int cursorWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
        layout_.drawCursor(&painter, origin, static_cast<int>(cursorInSlice), cursorWidth);
    }
}

void LineBox::mousePressEvent(QMouseEvent* event) {
    // A right click leaves the cursor and selection alone, so the context menu can act on the
    // selection.
    if (event->button() == Qt::RightButton) return event->ignore();
    const QPoint point = event->position().toPoint();
    // A left press soon after a double click, and close to it, is the third click and selects
    // everything.
    if (event->button() == Qt::LeftButton && tripleClick_.isActive() &&
        (point - tripleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        copySelectionForMiddleClick();
        return;
    }
    // Shift with the left button extends the selection from the existing anchor. Other buttons,
    // such as the middle one, just place the cursor.
    const bool mark = event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier);
    moveCursor(positionAt(point), mark);
    selectingByMouse_ = event->button() == Qt::LeftButton;
}

// Extends the selection while the left button is held. A pointer beyond the right edge reaches
// hidden characters of the slice, and moving the cursor there scrolls the text.
void LineBox::mouseMoveEvent(QMouseEvent* event) {
    if (!selectingByMouse_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint point = event->position().toPoint();
    const QRect area = lineRect();
    qsizetype position = positionAt(point);
    // Left of the text: scroll back a character for each character's width.
    if (point.x() < area.x()) {
        // With the text starting at 4, the pointer at -17 and characters 8 wide, 21 / 8 gives 2,
        // so the cursor goes 3 characters before the first shown one.
        const int steps = 1 + (area.x() - point.x()) / std::max(1, fontMetrics().averageCharWidth());
        position = scrollStart_;
        for (int step = 0; step < steps; ++step)
            position = previousCharPosition(position);
    }
    moveCursor(position, true);
}

void LineBox::mouseReleaseEvent(QMouseEvent* event) {
    selectingByMouse_ = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) return;
    if (event->button() == Qt::LeftButton) {
        copySelectionForMiddleClick();
    } else if (event->button() == Qt::MiddleButton && !readOnly_) {
        const QString pasted = clipboard->text(QClipboard::Selection);
        // The press of the middle button has already put the cursor at the click and ended the
        // selection, so this pastes where the user clicked.
        if (!pasted.isEmpty()) edit(cursor_, cursor_, pasted, false);
    }
}

void LineBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const qsizetype at = positionAt(event->position().toPoint());
    // Going to the next word and back finds the start of the word under the click, also when the
    // click is at its first character: in "ab cd", 0 leads to 3 and back to 0.
    const qsizetype start = previousWordPosition(nextWordPosition(at));
    qsizetype end = nextWordPosition(start);
    // nextWordPosition includes the spaces after the word; they are taken off again, though not
    // past the click. In "ab cd" the end goes from 3 to 2.
    while (end > at && end > start && text_.at(end - 1).isSpace())
        --end;
    setSelection(start, end);
    copySelectionForMiddleClick();
    tripleClickPoint_ = event->position().toPoint();
    // While this timer runs, mousePressEvent takes a further press for a third click.
    tripleClick_.start(QApplication::doubleClickInterval(), this);
}

// Arriving by Tab, Backtab or a shortcut selects the whole text, so that typing replaces it,
// unless a selection is already there. Other reasons, a mouse click among them, leave the cursor
// and selection alone.
void LineBox::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText())
        selectAll();
    restartBlink();
    update();
    QWidget::focusInEvent(event);
}

void LineBox::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // The selection survives a change of window and an opened menu; the context menu's commands
    // need it.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deselect();
    // Comes after deselect, which goes through restartBlink.
    blink_.stop();
    update();
    QWidget::focusOutEvent(event);
}

// Builds a new menu at each call, with the commands enabled as the selection, history and
// clipboard allow at that moment. It is a child of the box, and the caller decides when it is
// deleted.
QMenu* LineBox::createStandardContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("qt_edit_menu");
    auto add = [&](const QString& caption, QKeySequence::StandardKey key, bool enabled, auto slot) {
        // The shortcut is mere caption text after a tab, not set on the action: the key itself is
        // answered by keyPressEvent. An unknown key gives an empty text and no tab.
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(shortcut.isEmpty() ? caption : caption + u'\t' + shortcut);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    const bool selected = hasSelectedText();
    if (!readOnly_) {
        add("&Cofnij", QKeySequence::Undo, isUndoAvailable(), &LineBox::undo);
        add("&Przywróć", QKeySequence::Redo, isRedoAvailable(), &LineBox::redo);
        menu->addSeparator();
        add("W&ytnij", QKeySequence::Cut, selected, &LineBox::cut);
    }
    add("S&kopiuj", QKeySequence::Copy, selected, &LineBox::copy);
    if (!readOnly_) {
        add("&Wklej", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(), &LineBox::paste);
        add("Usuń", QKeySequence::UnknownKey, selected,
            [this] { edit(selectionStart(), selectionEnd(), QString(), false); });
    }
    menu->addSeparator();
    // Disabled if there is no text or all of it is selected already.
    add("Zaznacz wszystko", QKeySequence::SelectAll,
        !text_.isEmpty() && selectionEnd() - selectionStart() < text_.size(), &LineBox::selectAll);
    return menu;
}

void LineBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Shows the cursor at once and starts a fresh interval, so that it does not vanish in the middle
// of typing or moving.
void LineBox::restartBlink() {
    cursorShown_ = true;
    // The flash time covers a whole cycle, on and off, so each phase gets half: 1000 ms makes 500.
    // With 0 or less the cursor stays lit without blinking.
    const int interval = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && interval > 0)
        blink_.start(interval, this);
    else
        blink_.stop();
}

void LineBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        cursorShown_ = !cursorShown_;
        update();
    } else if (event->timerId() == tripleClick_.timerId()) {
        // The timer would fire again and again; the first time already ends the wait for a third
        // click.
        tripleClick_.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

void LineBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange) {
        // Neither font nor direction is part of what layOut compares, so the old glyphs and widths
        // would be kept.
        layoutStart_ = -1;
        scrollToCursor();
    }
    // Other changes, such as enabling or the palette, need a repaint but no new layout.
    update();
    QWidget::changeEvent(event);
}

void LineBox::resizeEvent(QResizeEvent* event) {
    // A narrower box may hide the cursor, and a wider one may leave empty room at the right.
    scrollToCursor();
    QWidget::resizeEvent(event);
}
