// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "converter.h"
#include "panel.h"

#include <string>
#include <string_view>
#include <vector>

namespace measures {

// The behaviour of the main window without its widgets: the panel, the
// current category, the Measure menu's check marks, and the handlers that
// route list changes, the calculate command and input edits to the category.
class MainForm {
  public:
    MainForm();
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    Panel panel;

    // 0 until the window has loaded, then the last chosen category number.
    int currentMeasure = 0;

    // Check marks of the Measure items, one per category (index 0 is item 1);
    // the first is checked at creation.
    std::vector<bool> measureChecked;

    // Chooses category 1; the window stretches its lines itself.
    void Form_Load();
    void mnuMiaraM_Click(int Index);
    void ResetControls();

    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();
    void Text1_Change();

    // The key filter of the input box: KeyAscii becomes 0 for a character to
    // discard; Enter (13) passes and runs the calculate command.
    void Text1_KeyPress(int& KeyAscii);

    // Typed text (a key's characters, an input method's commit) as the
    // filter sees it: each character in turn, as its code point, so that
    // every character beyond ASCII is discarded. Returns what passes, to be
    // inserted; an Enter calculates and inserts nothing.
    std::u16string filterTyped(std::u16string_view typed);

  private:
    // The unit a side shows: its list's system and its selected slot.
    UnitPlace placeOf(const Category& category, Side side) const;
};

} // namespace measures
