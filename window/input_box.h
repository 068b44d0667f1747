// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bounded_line_edit.h"

#include <functional>
#include <string>
#include <string_view>

// The input box: every character a key or an input method would type,
// whatever modifiers it carries, passes the program's key filter first, and
// only what it keeps is typed, refused whole if it would not fit; Enter goes
// to the filter too. A dead key and a letter reach the filter as the one
// character they compose. The box's own keys (editing, moving, the
// clipboard shortcuts) and pasted text are not filtered.
class InputBox : public BoundedLineEdit {
    Q_OBJECT
  public:
    using BoundedLineEdit::BoundedLineEdit;

    // The key filter: what of the typed text is kept. An Enter it sees
    // calculates and is not kept.
    std::function<std::u16string(std::u16string_view typed)> filterTyped;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    // What of `typed` the filter keeps.
    QString filtered(const QString& typed);
};
