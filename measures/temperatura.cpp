// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperatura.h"

namespace measures::temperatura {
namespace {

// The offsets are 273 and 459, not 273.15 and 459.67; the targets divide by 5
// before they multiply by 9, the sources multiply by 5 before they divide.
// clang-format off
constexpr Unit scaleUnits[] = {
    {"stopnie Celsjusza",   [](double v) { return v; },                      [](double b) { return b; }},
    {"Kelwiny",             [](double v) { return v - 273; },                [](double b) { return b + 273; }},
    {"stopnie Fahrenheita", [](double v) { return (v - 32) * 5 / 9; },       [](double b) { return b / 5 * 9 + 32; }},
    {"Rankiny",             [](double v) { return (v - 459 - 32) * 5 / 9; }, [](double b) { return b / 5 * 9 + 32 + 459; }},
    {"stopnie Reaumura",    [](double v) { return v / 0.8; },                [](double b) { return b * 0.8; }},
};
// clang-format on

// Fahrenheit and Rankine to themselves pass the typed text through unread.
constexpr int fahrenheitAndRankine[] = {3, 4};

// No list entry: the lists stay empty, the scales stand on both sides.
constexpr UnitSystem Scales{
    .listText = "", .units = scaleUnits, .defaultSlot = 1, .copiedSlots = fahrenheitAndRankine};

constexpr const UnitSystem* allScales[] = {&Scales};

} // namespace

void Init(Panel& panel) {
    setCategoryCaption(panel, captionSuffix);
    clearTextBoxes(panel);
    for (int slot = 6; slot <= 8; ++slot)
        hideAndDisable(panel, Side::Source, slot);
    for (int slot = 6; slot <= 8; ++slot)
        hideAndDisable(panel, Side::Target, slot);
    showUnits(panel, Side::Source, Scales, allScales);
    showUnits(panel, Side::Target, Scales, allScales);
}

void Calculate(Panel& panel) {
    for (int slot : Scales.copiedSlots)
        if (sameSlotSelected(panel, slot)) return copyInput(panel);
    convertByTable(panel, Scales.units);
}

Systems systems() { return allScales; }

} // namespace measures::temperatura
