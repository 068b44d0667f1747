// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <functional>

// The input box: typed printable characters pass the program's key filter,
// which receives the character code and sets it to 0 to discard it; Enter
// goes to the filter too. Keys that are the toolkit's own (Tab, arrows,
// Home, End, Delete, Escape, Backspace, and anything with Ctrl or Alt held)
// and pasted text are not filtered.
class InputBox : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    std::function<void(int& keyAscii)> keyPress;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
