// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"

namespace measures {

// Carries out the changes of the panel's state. The setters store the new value before raising
// onChange, so a handler already reads it, and return early on an unchanged value, which raises
// nothing.
void SystemList::clear() {
    entries_.clear();
    position_ = -1;
}

void SystemList::setPosition(int position) {
    if (position < -1 || position >= static_cast<int>(entries_.size()) || position == position_) return;
    position_ = position;
    if (onChange) onChange();
}

void TextBox::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ++revision_;
    if (onChange) onChange();
}

Panel::Panel() {
    for (int number = 1; number <= 2 * slotsPerSide; ++number) {
        // Numbers 8 and 16 both map to slot 8 and get the design caption; 9 maps to slot 1 and
        // reads "Option9".
        const int slot = number <= slotsPerSide ? number : number - slotsPerSide;
        Option(number).caption =
            slot == slotsPerSide ? std::string(lastSlotDesignCaption) : "Option" + std::to_string(number);
    }
    Option(1).selected = true;
    Option(firstOption(Side::Target)).selected = true;
}

void Panel::select(int number) {
    // For number 11 the loop covers 9 to 16, leaving the source side's selection alone.
    const int first = firstOption(sideOf(number));
    for (int other = first; other < first + slotsPerSide; ++other)
        Option(other).selected = other == number;
}

bool Panel::selectByUser(int number) {
    // Checked first, as Option throws for a number outside the array.
    if (number < 1 || number > 2 * slotsPerSide) return false;
    const UnitSlot& chosen = Option(number);
    if (!chosen.visible || !chosen.enabled) return false;
    select(number);
    return true;
}

} // namespace measures
