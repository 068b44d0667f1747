// SPDX-License-Identifier: GPL-3.0-or-later
#include "dlugosc.h"

namespace measures::dlugosc {
namespace {

// clang-format off
constexpr Unit roadUnits[] = {
    {"mile pocztowe (prus.)",     "Prussian postal miles",     "v * 7.4675 * 1000",                         "b / 7.4675 / 1000"},
    {"mile geograficzne (niem.)", "German geographical miles", "v * 7.4204 * 1000",                         "b / 7.4204 / 1000"},
    {"mile francuskie",           "French miles",              "v * 4.4523 * 1000",                         "b / 4.4523 / 1000"},
    {"mile morskie (wł.)",        "Italian nautical miles",    "v / 100 * 2.539954 * 12 * 6080",            "b * 100 / 2.539954 / 12 / 6080"},
    {"mile angielskie",           "English miles",             "v / 100 * 2.539954 * 12 * 3 * 2 * 110 * 8", "b * 100 / 2.539954 / 12 / 3 / 2 / 110 / 8"},
    {"wiorsty rosyjskie",         "Russian versts",            "v / 100 * 2.539954 * 12 * 7 * 500",         "b * 100 / 2.539954 / 12 / 7 / 500"},
    {"mile polskie",              "Polish miles",              "v * 8534.312",                              "b / 8534.312"},
};

// Each factor is counted up from an inch of 2.539954 cm, and "/ 100" brings centimetres to metres.
// One yard reads as 1 / 100 * 2.539954 * 12 * 3 = 0.91438344 m, and the target chain divides by
// the same numbers to come back. Links and chains count straight from the inch, 7.92 and 792 of
// them, so a furlong of 12 * 3 * 2 * 110 = 7920 inches is ten chains.
constexpr Unit englishUnits[] = {
    {"cale",     "inches", "v / 100 * 2.539954",                    "b * 100 / 2.539954"},
    {"stopy",    "feet",   "v / 100 * 2.539954 * 12",               "b * 100 / 2.539954 / 12"},
    {"jardy",    "yards",  "v / 100 * 2.539954 * 12 * 3",           "b * 100 / 2.539954 / 12 / 3"},
    {"fathoms",  "",       "v / 100 * 2.539954 * 12 * 3 * 2",       "b * 100 / 2.539954 / 12 / 3 / 2"},
    {"links",    "",       "v / 100 * 2.539954 * 7.92",             "b * 100 / 2.539954 / 7.92"},
    {"chains",   "",       "v / 100 * 2.539954 * 792",              "b * 100 / 2.539954 / 792"},
    {"furlongs", "",       "v / 100 * 2.539954 * 12 * 3 * 2 * 110", "b * 100 / 2.539954 / 12 / 3 / 2 / 110"},
};

// The metre in slot 4 passes through unchanged and the other rows are powers of ten around it. 2
// km to centimetres reads 2 * 1000 = 2000 m, then writes 2000 * 100 = 200000.
constexpr Unit metricUnits[] = {
    {"milimetry",  "millimetres", "v / 1000", "b * 1000"},
    {"centymetry", "centimetres", "v / 100",  "b * 100"},
    {"decymetry",  "decimetres",  "v / 10",   "b * 10"},
    {"metry",      "metres",      "v",        "b"},
    {"dekametry",  "decametres",  "v * 10",   "b / 10"},
    {"hektometry", "hectometres", "v * 100",  "b / 100"},
    {"kilometry",  "kilometres",  "v * 1000", "b / 1000"},
};

// The base is a line of 1/500 m, or 2 mm. Twelve lines make an inch of 0.024 m, twelve inches a
// foot of 0.288 m, two feet an ell of 0.576 m and three ells a fathom of 1.728 m. The rods count
// from the foot instead: 1.5 feet for "pręciki" (0.432 m), 15 for "pręty" (4.32 m).
constexpr Unit polishUnits[] = {
    {"linie",            "Polish lines",            "v / 500",                     "b * 500"},
    {"cale",             "Polish inches",           "v / 500 * 12",                "b * 500 / 12"},
    {"stopy",            "Polish feet",             "v / 500 * 12 * 12",           "b * 500 / 12 / 12"},
    {"łokcie",           "Polish ells",             "v / 500 * 12 * 12 * 2",       "b * 500 / 12 / 12 / 2"},
    {"sążnie",           "Polish fathoms",          "v / 500 * 12 * 12 * 2 * 3",   "b * 500 / 12 / 12 / 2 / 3"},
    {"pręciki",          "Polish small rods",       "v / 500 * 12 * 12 * 1.5",     "b * 500 / 12 / 12 / 1.5"},
    {"pręty",            "Polish rods",             "v / 500 * 12 * 12 * 15",      "b * 500 / 12 / 12 / 15"},
    {"sznury miernicze", "Polish surveyor's cords", "v / 500 * 12 * 12 * 15 * 10", "b * 500 / 12 / 12 / 15 / 10"},
};

// The inch is the same 2.539954 cm as in the English table, and a line is a tenth of it, so that
// row alone divides by 10 when reading and multiplies by 10 when writing. A vershok is 1.75 inches
// and an arshin 16 of them, 28 inches; the sazhen of 12 * 7 = 84 inches is therefore three
// arshins.
constexpr Unit russianUnits[] = {
    {"linie",   "Russian lines",             "v / 100 * 2.539954 / 10",        "b * 100 / 2.539954 * 10"},
    {"cale",    "Russian inches",            "v / 100 * 2.539954",             "b * 100 / 2.539954"},
    {"stopy",   "Russian feet",              "v / 100 * 2.539954 * 12",        "b * 100 / 2.539954 / 12"},
    {"sążnie",  "sazhens (Russian fathoms)", "v / 100 * 2.539954 * 12 * 7",    "b * 100 / 2.539954 / 12 / 7"},
    {"werszki", "vershoks",                  "v / 100 * 2.539954 * 1.75",      "b * 100 / 2.539954 / 1.75"},
    {"arszyny", "arshins",                   "v / 100 * 2.539954 * 1.75 * 16", "b * 100 / 2.539954 / 1.75 / 16"},
};

// Within the English system the path counts in feet.
constexpr PathRow englishDirect[] = {
    {"cale",     "v / 12",             "b * 12"},
    {"stopy",    "v",                  "b"},
    {"jardy",    "v * 3",              "b / 3"},
    {"fathoms",  "v * 3 * 2",          "b / 6"},
    {"links",    "v / 12 * 792 / 100", "b * 12 / 792 * 100"},
    {"chains",   "v / 12 * 792",       "b * 12 / 792"},
    {"furlongs", "v * 3 * 2 * 110",    "b / 6 / 110"},
};

// Within the Polish system the path counts in "sążnie".
constexpr PathRow polishDirect[] = {
    {"linie",            "v / 3 / 2 / 12 / 12", "b * 3 * 2 * 12 * 12"},
    {"cale",             "v / 3 / 2 / 12",      "b * 3 * 2 * 12"},
    {"stopy",            "v / 3 / 2",           "b * 3 * 2"},
    {"łokcie",           "v / 3",               "b * 3"},
    {"sążnie",           "v",                   "b"},
    {"pręciki",          "v / 3 / 2 * 15 / 10", "b * 3 * 2 / 15 * 10"},
    {"pręty",            "v / 3 / 2 * 15",      "b * 3 * 2 / 15"},
    {"sznury miernicze", "v / 3 / 2 * 15 * 10", "b * 3 * 2 / 15 / 10"},
};

// Within the Russian system the path counts in feet.
constexpr PathRow russianDirect[] = {
    {"linie",   "v / 120",             "b * 120"},
    {"cale",    "v / 12",              "b * 12"},
    {"stopy",   "v",                   "b"},
    {"sążnie",  "v * 7",               "b / 7"},
    {"werszki", "v / 12 * 7 / 4",      "b * 12 / 7 * 4"},
    {"arszyny", "v / 12 * 7 / 4 * 16", "b * 12 / 7 * 4 / 16"},
};

// clang-format on

// The same road unit on both sides, whichever it is, shows the input text
// itself; any other pair of road units goes through the metre. "arszyny" to
// "arszyny" converts by the Russian path and then shows the input text,
// replacing the number just written.
constexpr int everyRoadSlot[] = {1, 2, 3, 4, 5, 6, 7};
// Slots count from 1, so 6 means the sixth row of both russianUnits and russianDirect. Moving
// "arszyny" in those tables means changing this number too.
constexpr int arszynySlot[] = {6};

// There is no path within the system, so one English mile to versts reads 63360 inches' worth of
// metres and writes 63360 / 42000, about 1.5086. A row added to roadUnits is converted through the
// metre even to itself until its slot is listed in everyRoadSlot.
constexpr UnitSystem Road{
    .listText = "drożne", .units = roadUnits, .defaultSlot = 4, .copiedSlots = everyRoadSlot};
// A pair of English units uses englishDirect, which leaves out the 2.539954 factor: 2 yards to
// inches is 2 * 3 = 6 feet, then 6 * 12 = 72. The path is matched to the units by row, so both
// tables must keep the same order and length.
constexpr UnitSystem English{
    .listText = "angielskie", .units = englishUnits, .defaultSlot = 2, .withinSystem = englishDirect};
// With no path and no copied slots, a metric unit converted to itself is still read and written
// through the metre. The default slot 4 is "metry", whose two chains change nothing.
constexpr UnitSystem Metric{.listText = "metryczne", .units = metricUnits, .defaultSlot = 4};
// Showing the Polish units writes captions 1 to 7: slot 8 keeps the one setUp writes.
constexpr UnitSystem Polish{.listText = "polskie",
                            .units = polishUnits,
                            .defaultSlot = 5,
                            .withinSystem = polishDirect,
                            .captionCount = 7};
// Two arshins to sazhens run through russianDirect as 2 / 12 * 7 / 4 * 16 = 4.6667 feet, then / 7
// = 0.6667. The 7 / 4 there is the 1.75 inches of russianUnits, so the two tables have to agree if
// either is changed.
constexpr UnitSystem Russian{.listText = "rosyjskie",
                             .units = russianUnits,
                             .defaultSlot = 3,
                             .withinSystem = russianDirect,
                             .copiedSlots = arszynySlot};

// A system's place here is its position for systemAt, counted from 0, so "polskie" is 3.
// Reordering shifts those positions, while the category's sourceSystem and targetSystem point at
// the systems themselves and are unaffected.
constexpr const UnitSystem* listOrder[] = {&Road, &English, &Metric, &Polish, &Russian};

} // namespace

// clang-format off
constexpr Category category{
    .number = 2,
    .captionSuffix = " - długość",
    .menuCaption = "&Długość",
    .shortcutLetter = 'D',
    .picture = {.toolTip = "Miary długości", .art = "length", .left = 480, .top = 30},
    .baseUnitSymbol = "m",
    .polishNames = {.name = "Długość", .baseUnit = "metr"},
    .englishNames = {.name = "Length", .baseUnit = "metre"},
    .scales = false,
    .systems = listOrder,
    .sourceSystem = &Polish,
    .targetSystem = &Metric,
};
// clang-format on

} // namespace measures::dlugosc
