// SPDX-License-Identifier: GPL-3.0-or-later
#include "masa.h"

namespace measures::masa {
namespace {

// clang-format off
constexpr Unit englishUnits[] = {
    {"grany",         "grains",      "v * 0.37324195 / 5760", "b / 0.37324195 * 5760"},
    {"penny weights", "",            "v * 0.37324195 / 240",  "b / 0.37324195 * 240"},
    {"uncje troy",    "troy ounces", "v * 0.37324195 / 12",   "b / 0.37324195 * 12"},
    {"funty troy",    "troy pounds", "v * 0.37324195",        "b / 0.37324195"},
    {"drams",         "",            "v * 0.45359265 / 256",  "b / 0.45359265 * 256"},
    {"uncje",         "ounces",      "v * 0.45359265 / 16",   "b / 0.45359265 * 16"},
    {"funty (lbs)",   "pounds",      "v * 0.45359265",        "b / 0.45359265"},
};

// The kilogram in slot 4 is the unchanged value. One tonne to decagrams reads 1 * 1000 = 1000 kg
// and writes 1000 * 100 = 100000.
constexpr Unit metricUnits[] = {
    {"miligramy", "milligrams", "v / 1000 / 1000", "b * 1000 * 1000"},
    {"gramy",     "grams",      "v / 1000",        "b * 1000"},
    {"dekagramy", "decagrams",  "v / 100",         "b * 100"},
    {"kilogramy", "kilograms",  "v",               "b"},
    {"centnary",  "quintals",   "v * 100",         "b / 100"},
    {"tony",      "tonnes",     "v * 1000",        "b / 1000"},
};

// Factors grow from a grain of 0.044 g, and the closing "/ 1000" turns grams into kilograms. A lot
// is 288 grains or 12.672 g, and a pound 32 lots or 405.504 g. The stone and the hundredweight
// both count from the pound, 25 and 100 of them.
constexpr Unit polishUnits[] = {
    {"grany",    "Polish grains",         "v * 0.044 / 1000",                  "b / 0.044 * 1000"},
    {"łuty",     "Polish lots",           "v * 0.044 * 288 / 1000",            "b / 0.044 / 288 * 1000"},
    {"funty",    "Polish pounds",         "v * 0.044 * 288 * 32 / 1000",       "b / 0.044 / 288 / 32 * 1000"},
    {"kamienie", "Polish stones",         "v * 0.044 * 288 * 32 * 25 / 1000",  "b / 0.044 / 288 / 32 / 25 * 1000"},
    {"centnary", "Polish hundredweights", "v * 0.044 * 288 * 32 * 100 / 1000", "b / 0.044 / 288 / 32 / 100 * 1000"},
};

// Most rows carry a rounded weight of their own, so their ratios are only nearly whole: 4.265871 /
// 0.044436 is about 96.0003, not 96. Conversions inside the system avoid this by taking
// russianDirect.
constexpr Unit russianUnits[] = {
    {"dole",      "doli",           "v * 0.044436 / 1000",     "b / 0.044436 * 1000"},
    {"zołotniki", "zolotniks",      "v * 4.265871 / 1000",     "b / 4.265871 * 1000"},
    {"łuty",      "Russian lots",   "v * 4.265871 * 3 / 1000", "b / 4.265871 / 3 * 1000"},
    {"funty",     "Russian pounds", "v * 409.52363 / 1000",    "b / 409.52363 * 1000"},
    {"pudy",      "poods",          "v * 16.380945",           "b / 16.380945"},
    {"berkowce",  "berkovets",      "v * 163.80945",           "b / 163.80945"},
};

// Each weight is in grams and rounded separately, with "/ 1000" giving kilograms. A scruple comes
// to 1.24421 / 0.06221, about 20.0002 grains, where russianApothecaryDirect has 20.
constexpr Unit russianApothecaryUnits[] = {
    {"grany",    "apothecaries' grains", "v * 0.06221 / 1000",   "b / 0.06221 * 1000"},
    {"skrupuły", "scruples",             "v * 1.24421 / 1000",   "b / 1.24421 * 1000"},
    {"drachmy",  "drachms",              "v * 3.73264 / 1000",   "b / 3.73264 * 1000"},
    {"uncje",    "apothecaries' ounces", "v * 29.8611 / 1000",   "b / 29.8611 * 1000"},
    {"funty",    "apothecaries' pounds", "v * 358.33318 / 1000", "b / 358.33318 * 1000"},
};

// Within the Russian systems the path counts in "dole" and "grany".
constexpr PathRow russianDirect[] = {
    {"dole",      "v",                 "b"},
    {"zołotniki", "v * 96",            "b / 96"},
    {"łuty",      "v * 96 * 3",        "b / 96 / 3"},
    {"funty",     "v * 96 * 96",       "b / 96 / 96"},
    {"pudy",      "v * 96 * 96 * 40",  "b / 96 / 96 / 40"},
    {"berkowce",  "v * 96 * 96 * 400", "b / 96 / 96 / 400"},
};

// The steps are 20 grains, 3 scruples, 8 drachms and 12 ounces, which makes a pound 5760 grains.
// One pound to drachms gives 5760 / 20 / 3 = 96. Rows must follow the order of
// russianApothecaryUnits.
constexpr PathRow russianApothecaryDirect[] = {
    {"grany",    "v",                   "b"},
    {"skrupuły", "v * 20",              "b / 20"},
    {"drachmy",  "v * 20 * 3",          "b / 20 / 3"},
    {"uncje",    "v * 20 * 3 * 8",      "b / 20 / 3 / 8"},
    {"funty",    "v * 20 * 3 * 8 * 12", "b / 20 / 3 / 8 / 12"},
};
// clang-format on

constexpr UnitSystem English{.listText = "angielskie", .units = englishUnits, .defaultSlot = 7};
// Slot 4 is "kilogramy", the base unit itself.
constexpr UnitSystem Metric{.listText = "metryczne", .units = metricUnits, .defaultSlot = 4};
// With no path set, even pounds to lots passes through the kilogram: 0.405504 kg, then back to 32
// apart from rounding.
constexpr UnitSystem Polish{.listText = "polskie", .units = polishUnits, .defaultSlot = 3};
// One pood to pounds is 96 * 96 * 40 = 368640 doli, then / 96 / 96 = 40, with no kilogram weight
// involved.
constexpr UnitSystem Russian{
    .listText = "rosyjskie", .units = russianUnits, .defaultSlot = 4, .withinSystem = russianDirect};
// This is a system apart from Russian, since captions such as "funty" occur in both with different
// weights: 358.33318 g here, 409.52363 g there. The listText is what tells them apart in a unit's
// full name.
constexpr UnitSystem RussianApothecary{.listText = "ros. apteczne",
                                       .units = russianApothecaryUnits,
                                       .defaultSlot = 5,
                                       .withinSystem = russianApothecaryDirect};

// The order sets the positions counted from 0 and also the order in which listUnits lists the mass
// units.
constexpr const UnitSystem* listOrder[] = {&English, &Metric, &Polish, &Russian, &RussianApothecary};

} // namespace

// Only the two Russian systems, each on both sides, have a path of their
// own; every other pair goes through the kilogram.
// clang-format off
constexpr Category category{
    .number = 1,
    .captionSuffix = " - masa",
    .menuCaption = "M&asa",
    .shortcutLetter = 'M',
    .picture = {.toolTip = "Miary masy", .art = "mass", .left = 0, .top = 30},
    .baseUnitSymbol = "kg",
    .polishNames = {.name = "Masa", .baseUnit = "kilogram"},
    .englishNames = {.name = "Mass", .baseUnit = "kilogram"},
    .scales = false,
    .systems = listOrder,
    .sourceSystem = &Polish,
    .targetSystem = &Metric,
};
// clang-format on

} // namespace measures::masa
