// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_box.h"

#include "text_units.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

// Control characters are keys of the box (Backspace, Delete, Ctrl+letters
// on X11), not text.
bool isControlText(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A Ctrl chord without Alt is a command; Ctrl+Alt is how AltGr arrives on
// some systems, and any other modifier still types.
QString typedText(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) return {};
    return isControlText(event.text()) ? QString() : event.text();
}

} // namespace

QString InputBox::filtered(const QString& typed) { return fromUnits(filterTyped(units(typed))); }

bool InputBox::event(QEvent* event) {
    // AltGr arrives on X11 as a group switch: its characters are plain
    // typing, which no window shortcut may take.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers plain =
            key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
        if (plain == Qt::NoModifier && !typedText(*key).isEmpty()) key->accept();
    }
    return BoundedLineEdit::event(event);
}

void InputBox::keyPressEvent(QKeyEvent* event) {
    if (!filterTyped) return BoundedLineEdit::keyPressEvent(event);
    // Enter, Shift+Enter and the keypad's Enter type a carriage return; a
    // chord with Ctrl, Alt or Meta types none.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        filterTyped(u"\r");
        // The single-line box inserts nothing for Enter.
        return event->accept();
    }
    const QString typed = typedText(*event);
    if (typed.isEmpty()) {
        // A Ctrl chord is a command only: the line edit would type the
        // letter of one that carries a group switch too.
        QKeyEvent command(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(),
                          isControlText(event->text()) ? event->text() : QString(), event->isAutoRepeat(),
                          event->count(), event->device());
        BoundedLineEdit::keyPressEvent(&command);
        return event->setAccepted(command.isAccepted());
    }
    const QString accepted = filtered(typed);
    // Typing replaces the selection, as the line edit types.
    if (accepted.isEmpty() || !admitted(selectionRange(), accepted)) return event->accept();
    if (accepted == typed) return BoundedLineEdit::keyPressEvent(event);
    insert(accepted);
    event->accept();
}

void InputBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString typed = event->commitString();
    // More than the box ever holds is no typing: refused whole, not filtered
    // a character at a time.
    if (!filterTyped || typed.isEmpty() || typed.size() > maxLength())
        return BoundedLineEdit::inputMethodEvent(event);
    const QString accepted = filtered(typed);
    if (accepted == typed) return BoundedLineEdit::inputMethodEvent(event);
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    BoundedLineEdit::inputMethodEvent(&kept);
}
