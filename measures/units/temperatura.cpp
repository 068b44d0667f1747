// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperatura.h"

namespace measures::temperatura {
namespace {

// The offsets are 273 and 459, not 273.15 and 459.67; the targets divide by 5
// before they multiply by 9, the sources multiply by 5 before they divide.
// clang-format off
constexpr Unit scaleUnits[] = {
    {"stopnie Celsjusza",   "degrees Celsius",    "v",                      "b"},
    {"Kelwiny",             "kelvins",            "v - 273",                "b + 273"},
    {"stopnie Fahrenheita", "degrees Fahrenheit", "(v - 32) * 5 / 9",       "b / 5 * 9 + 32"},
    {"Rankiny",             "degrees Rankine",    "(v - 459 - 32) * 5 / 9", "b / 5 * 9 + 32 + 459"},
    {"stopnie Reaumura",    "degrees Réaumur",    "v / 0.8",                "b * 0.8"},
};
// clang-format on

// Fahrenheit and Rankine to themselves pass the typed text through unread.
constexpr int fahrenheitAndRankine[] = {3, 4};

// No list entry: the lists stay empty, the scales stand on both sides.
constexpr UnitSystem Scales{
    .listText = "", .units = scaleUnits, .defaultSlot = 1, .copiedSlots = fahrenheitAndRankine};

constexpr const UnitSystem* allScales[] = {&Scales};

} // namespace

// clang-format off
constexpr Category category{
    .number = 5,
    .captionSuffix = " - temperatura",
    .menuCaption = "&Temperatura",
    .shortcutLetter = 'T',
    .picture = {.toolTip = "Miary temperatury",    .art = "temperature",    .left = 1920, .top = 36},
    .baseUnitSymbol = "°C",
    .polishNames = {.name = "Temperatura", .baseUnit = "stopień Celsjusza"},
    .englishNames = {.name = "Temperature", .baseUnit = "degree Celsius"},
    .scales = true,
    .systems = allScales,
    .sourceSystem = &Scales,
    .targetSystem = &Scales,
};
// clang-format on

} // namespace measures::temperatura
