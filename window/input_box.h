// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line_box.h"

#include <functional>

// The input box: every character a key would type, whatever modifiers it
// carries, passes the program's key filter first, which receives the
// character code and sets it to 0 to discard it; Enter goes to the filter
// too. The box's own keys (editing, moving, the clipboard shortcuts) and
// pasted text are not filtered.
class InputBox : public LineBox {
  public:
    using LineBox::LineBox;

    std::function<void(int& keyAscii)> keyPress;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void typeText(const QString& text) override;
};
