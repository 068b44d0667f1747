// SPDX-License-Identifier: GPL-3.0-or-later
#include "bounded_line_edit.h"

#include "bounded_line_edit_accessible.h"
#include "panel.h"
#include "too_long_notice.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace {

bool hasSelectionClipboard() { return QGuiApplication::clipboard()->supportsSelection(); }

QString clipboardText(QClipboard::Mode mode) { return QGuiApplication::clipboard()->text(mode); }

} // namespace

BoundedLineEdit::BoundedLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    installBoundedLineEditAccessibility();
    setMaxLength(measures::textBoxMaxLength);
    // Selected text can be dragged out, as from the platform's text fields.
    setDragEnabled(true);
    // Every way in that this class knows is checked before the toolkit would
    // cut; what is left (a key typed into a full box) is refused by the
    // toolkit, and said here.
    connect(this, &QLineEdit::inputRejected, this, &BoundedLineEdit::sayTooLong);
}

bool BoundedLineEdit::fitsOrSaysSo(qsizetype inserted, qsizetype removed) {
    if (text().size() - removed + inserted <= maxLength()) return true;
    sayTooLong();
    return false;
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

bool BoundedLineEdit::pasteFits(QClipboard::Mode mode) {
    return fitsOrSaysSo(clipboardText(mode).size(), selectedText().size());
}

bool BoundedLineEdit::replaceRange(int start, int end, const QString& with) {
    if (isReadOnly()) return false;
    const int size = static_cast<int>(text().size());
    end = std::clamp(end, 0, size);
    start = std::clamp(start, 0, end);
    if (!fitsOrSaysSo(with.size(), end - start)) return false;
    // As an input method's text that replaces the range: one undoable edit,
    // the cursor after it, and not seen by a key filter.
    setCursorPosition(start);
    QInputMethodEvent edit;
    edit.setCommitString(with, 0, end - start);
    QLineEdit::inputMethodEvent(&edit);
    return true;
}

void BoundedLineEdit::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the X selection, as the line edit has it.
        const bool selection = hasSelectionClipboard() && event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        if (!pasteFits(selection ? QClipboard::Selection : QClipboard::Clipboard)) return event->accept();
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
        connect(item, &QAction::triggered, this, [this] {
            if (pasteFits(QClipboard::Clipboard)) paste();
        });
    }
    return menu;
}

void BoundedLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void BoundedLineEdit::dropEvent(QDropEvent* event) {
    // A drop adds its text at the drop point; a move within the box takes
    // the original away only afterwards.
    const QString dropped = event->mimeData()->text();
    if (!isReadOnly() && !dropped.isNull() && !fitsOrSaysSo(dropped.size(), 0)) return event->ignore();
    QLineEdit::dropEvent(event);
}

// The middle button pastes the X selection at the point clicked; a paste
// that would not fit leaves even the cursor where it was.
void BoundedLineEdit::mousePressEvent(QMouseEvent* event) {
    middlePressRefused_ = false;
    if (event->button() == Qt::MiddleButton && !isReadOnly() && hasSelectionClipboard() &&
        text().size() + clipboardText(QClipboard::Selection).size() > maxLength()) {
        middlePressRefused_ = true;
        return event->accept();
    }
    QLineEdit::mousePressEvent(event);
}

void BoundedLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() && hasSelectionClipboard()) {
        const bool refused = middlePressRefused_;
        middlePressRefused_ = false;
        // The line edit drops the selection before it pastes.
        if (refused || !fitsOrSaysSo(clipboardText(QClipboard::Selection).size(), 0)) {
            if (refused) sayTooLong();
            return event->accept();
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void BoundedLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    // The line edit would take an input method's text into a read-only box.
    if (isReadOnly()) return event->ignore();
    const qsizetype inserted = event->commitString().size();
    // The selection goes, and the range the input method replaces.
    const qsizetype removed =
        std::min<qsizetype>(text().size(), selectedText().size() + event->replacementLength());
    if (inserted == 0 || fitsOrSaysSo(inserted, removed)) return QLineEdit::inputMethodEvent(event);
    // Whatever the input method shows while composing is kept; its text is not.
    QInputMethodEvent refused(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&refused);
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
