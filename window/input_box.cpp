// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_box.h"

#include <QKeyEvent>

namespace {

constexpr int enterKey = 13;

// A real X server delivers Delete as U+007F and Ctrl+letters as control
// characters; those are the toolkit's keys, not typed text.
bool isControlText(const QString& text) {
    for (QChar c : text)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

} // namespace

void InputBox::keyPressEvent(QKeyEvent* event) {
    if (!keyPress || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return QLineEdit::keyPressEvent(event);

    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        int keyAscii = enterKey;
        keyPress(keyAscii);
        if (keyAscii != 0) QLineEdit::keyPressEvent(event);
        return;
    }

    const QString text = event->text();
    if (text.isEmpty() || isControlText(text)) return QLineEdit::keyPressEvent(event);

    QString accepted;
    for (QChar c : text) {
        int keyAscii = c.unicode() < 128 ? c.unicode() : 0;
        keyPress(keyAscii);
        if (keyAscii != 0) accepted += c;
    }
    if (accepted == text) return QLineEdit::keyPressEvent(event);
    if (!accepted.isEmpty()) insert(accepted);
    event->accept();
}
