// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_box.h"

#include <QKeyEvent>

namespace {

constexpr int enterKey = 13;

} // namespace

void InputBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter, Shift+Enter and the keypad's Enter make the character 13; a
    // chord with Ctrl, Alt or Meta makes none.
    if (!keyPress || !enter || (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return LineBox::keyPressEvent(event);
    int keyAscii = enterKey;
    keyPress(keyAscii);
    // The single-line box inserts nothing for Enter, kept or discarded.
    event->accept();
}

void InputBox::typeText(const QString& text) {
    if (!keyPress) return LineBox::typeText(text);
    QString accepted;
    for (QChar c : text) {
        int keyAscii = c.unicode() < 128 ? c.unicode() : 0;
        keyPress(keyAscii);
        if (keyAscii != 0) accepted += c;
    }
    LineBox::typeText(accepted);
}
