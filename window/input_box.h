// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bounded_line_edit.h"

#include <functional>

// The input box: every character a key or an input method would type,
// whatever modifiers it carries, passes the program's key filter first,
// which receives the character code and sets it to 0 to discard it; Enter
// goes to the filter too. A dead key and a letter reach the filter as the
// one character they compose. The box's own keys (editing, moving, the
// clipboard shortcuts) and pasted text are not filtered.
class InputBox : public BoundedLineEdit {
    Q_OBJECT
  public:
    using BoundedLineEdit::BoundedLineEdit;

    std::function<void(int& keyAscii)> keyPress;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    // What of `typed` the filter lets through.
    QString filtered(const QString& typed);
};
