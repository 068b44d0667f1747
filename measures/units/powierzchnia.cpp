// SPDX-License-Identifier: GPL-3.0-or-later
#include "powierzchnia.h"

namespace measures::powierzchnia {
namespace {

// clang-format off
constexpr Unit englishUnits[] = {
    {"cale kw.",      "square inches", "v * 0.0929 / 144",        "b / 0.0929 * 144"},
    {"stopy kw.",     "square feet",   "v * 0.0929",              "b / 0.0929"},
    {"jardy kw.",     "square yards",  "v * 0.8361",              "b / 0.8361"},
    {"akry",          "acres",         "v * 0.8361 * 4840",       "b / 0.8361 / 4840"},
    {"włóki",         "virgates",      "v * 0.8361 * 4840 * 30",  "b / 0.8361 / 4840 / 30"},
    {"hides of land", "",              "v * 0.8361 * 4840 * 100", "b / 0.8361 / 4840 / 100"},
    {"miles of land", "",              "v * 0.8361 * 4840 * 600", "b / 0.8361 / 4840 / 600"},
};

// The two smallest units are written with their own factors, not by
// dividing by the reading factor.
constexpr Unit metricUnits[] = {
    {"milimetry kw.",  "square millimetres", "v * 0.000001", "b * 1000000"},
    {"centymetry kw.", "square centimetres", "v * 0.0001",   "b * 10000"},
    {"metry kw.",      "square metres",      "v",            "b"},
    {"ary",            "ares",               "v * 100",      "b / 100"},
    {"hektary",        "hectares",           "v * 10000",    "b / 10000"},
    {"kilometry kw.",  "square kilometres",  "v * 1000000",  "b / 1000000"},
};

constexpr Unit polishUnits[] = {
    {"cale kw.",   "Polish square inches",             "v * 0.000576",              "b / 0.000576"},
    {"stopy kw.",  "Polish square feet",               "v * 0.331776 / 4",          "b / 0.331776 * 4"},
    {"łokcie kw.", "Polish square ells",               "v * 0.331776",              "b / 0.331776"},
    {"pręty kw.",  "Polish square rods",               "v * 18.6624",               "b / 18.6624"},
    {"morgi",      "Polish morgens",                   "v * 18.6624 * 300",         "b / 18.6624 / 300"},
    {"stajania",   "stajania (a Polish land measure)", "v * 0.331776 * 40500",      "b / 0.331776 / 40500"},
    {"włóki",      "włókas (Polish hides)",            "v * 18.6624 * 300 * 30",    "b / 18.6624 / 300 / 30"},
    {"łany",       "łans (a Polish land measure)",     "v * 0.331776 * 40500 * 18", "b / 0.331776 / 40500 / 18"},
};

// Inch and foot share the English 0.0929, while the land measures all multiply the square sazhen
// of 4.5520861 m². The two are rounded separately, so a square sazhen gives about 48.99985 square
// feet, not 49. An "osminnik" of 800 sazhens is four "czetwieriki" and a third of the 2400 in a
// desyatina, which is about 10925 m².
constexpr Unit russianUnits[] = {
    {"cale kw.",          "Russian square inches",               "v * 0.0929 / 144",     "b / 0.0929 * 144"},
    {"stopy kw.",         "Russian square feet",                 "v * 0.0929",           "b / 0.0929"},
    {"sążnie kw.",        "square sazhens",                      "v * 4.5520861",        "b / 4.5520861"},
    {"czetwieriki",       "chetveriks (a Russian land measure)", "v * 4.5520861 * 200",  "b / 4.5520861 / 200"},
    {"osminniki",         "osminniks (a Russian land measure)",  "v * 4.5520861 * 800",  "b / 4.5520861 / 800"},
    {"dziesiatyny",       "desyatinas",                          "v * 4.5520861 * 2400", "b / 4.5520861 / 2400"},
    {"dziesiatyny ekon.", "economic desyatinas",                 "v * 4.5520861 * 3200", "b / 4.5520861 / 3200"},
};
// clang-format on

// Showing the Polish units writes captions 1 to 7: "łany" comes from setUp.
constexpr int polishCaptions = 7;

// Slot 3 is "jardy kw.", the unit from which the four larger rows are counted.
constexpr UnitSystem English{.listText = "angielskie", .units = englishUnits, .defaultSlot = 3};
// The square metre is slot 3 here, not 4 as in the length table, because no square decimetre row
// stands before it.
constexpr UnitSystem Metric{.listText = "metryczne", .units = metricUnits, .defaultSlot = 3};
// Slot 3 is "łokcie kw.". polishUnits has eight rows, one more than the caption count, so
// inserting a row before "łany" would push another caption past the limit as well.
constexpr UnitSystem Polish{
    .listText = "polskie", .units = polishUnits, .defaultSlot = 3, .captionCount = polishCaptions};
// Slot 3 is "sążnie kw.", the unit behind all the land measures below it.
constexpr UnitSystem Russian{.listText = "rosyjskie", .units = russianUnits, .defaultSlot = 3};

// Moving an entry changes the list position of its system, but not which systems the category
// starts with.
constexpr const UnitSystem* listOrder[] = {&English, &Metric, &Polish, &Russian};

} // namespace

// Every pair, within one system too, goes through the square metre.
// clang-format off
constexpr Category category{
    .number = 3,
    .captionSuffix = " - powierzchnia",
    .menuCaption = "Po&wierzchnia",
    .shortcutLetter = 'P',
    .picture = {.toolTip = "Miary powierzchni", .art = "area",        .left = 960, .top = 30},
    .baseUnitSymbol = "m²",
    .polishNames = {.name = "Powierzchnia", .baseUnit = "metr kwadratowy"},
    .englishNames = {.name = "Area", .baseUnit = "square metre"},
    .scales = false,
    .systems = listOrder,
    .sourceSystem = &Polish,
    .targetSystem = &Metric,
};
// clang-format on

} // namespace measures::powierzchnia
