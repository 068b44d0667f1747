// SPDX-License-Identifier: GPL-3.0-or-later
#include "objetosc.h"

namespace measures::objetosc {
namespace {

// "tony rejestrowe" reads × 100 × 1000 but writes ÷ 1000 ÷ 100, and
// "mililitry" reads × 0.001 but writes × 1000: each direction as tabled.
// clang-format off
constexpr Unit englishUnits[] = {
    {"stopy sześć.",    "cubic feet",    "v * 0.028315 * 1000",       "b / 0.028315 / 1000"},
    {"jardy sześć.",    "cubic yards",   "v * 0.7645 * 1000",         "b / 0.7645 / 1000"},
    {"galony",          "gallons",       "v * 4.5435",                "b / 4.5435"},
    {"tony rejestrowe", "register tons", "v * 0.028315 * 100 * 1000", "b / 0.028315 / 1000 / 100"},
    {"łaszty",          "lasts",         "v * 4.5435 * 640",          "b / 4.5435 / 640"},
    {"baryłki",         "barrels",       "v * 1.635 * 100",           "b / 1.635 / 100"},
};

// The litre in slot 2 is the unchanged value. 250 millilitres read as 250 * 0.001 = 0.25 l, which
// is 0.00025 cubic metres.
constexpr Unit metricUnits[] = {
    {"mililitry (cm sześć.)", "millilitres (cubic centimetres)", "v * 0.001", "b * 1000"},
    {"litry (dm sześć.)",     "litres (cubic decimetres)",       "v",         "b"},
    {"hektolitry",            "hectolitres",                     "v * 100",   "b / 100"},
    {"metry sześć.",          "cubic metres",                    "v * 1000",  "b / 1000"},
};

// The quart equals one litre, so a "garniec" is 4 l and a "korzec" 4 * 32 = 128 l. The last two
// rows start from cubic metres, hence "* 1000". The ell's 0.1911 is rounded more coarsely than the
// fathom's factor, so one cubic fathom comes to about 27.0004 cubic ells, not 27.
constexpr Unit polishUnits[] = {
    {"kwaterki",      "kwaterki (Polish quarter quarts)", "v / 4",                  "b * 4"},
    {"kwarty",        "Polish quarts",                    "v",                      "b"},
    {"garnce",        "garnce (Polish pots)",             "v * 4",                  "b / 4"},
    {"korce",         "korce (Polish bushels)",           "v * 4 * 32",             "b / 4 / 32"},
    {"łokcie sześć.", "Polish cubic ells",                "v * 0.1911 * 1000",      "b / 0.1911 / 1000"},
    {"sążnie sześć.", "Polish cubic fathoms",             "v * 5.159780352 * 1000", "b / 5.159780352 / 1000"},
};

// Two bases stand side by side: the bucket of 12.298939 l, with its hundredth, its tenth and its
// fortyfold, and the chetverik of 26.237737 l, with its eightfold. Changing one base leaves the
// rows of the other as they are.
constexpr Unit russianUnits[] = {
    {"czarki",      "charkas (cups)",    "v * 12.298939 / 100", "b / 12.298939 * 100"},
    {"krużki",      "kruzhkas (mugs)",   "v * 12.298939 / 10",  "b / 12.298939 * 10"},
    {"wiadra",      "vedros (buckets)",  "v * 12.298939",       "b / 12.298939"},
    {"czetweryki",  "chetveriks",        "v * 26.237737",       "b / 26.237737"},
    {"czetwiert'y", "chetverts",         "v * 26.237737 * 8",   "b / 26.237737 / 8"},
    {"beczki",      "bochkas (barrels)", "v * 12.298939 * 40",  "b / 12.298939 / 40"},
};
// clang-format on

constexpr UnitSystem English{.listText = "angielskie", .units = englishUnits, .defaultSlot = 3};
// Slot 2 is "litry", the base unit.
constexpr UnitSystem Metric{.listText = "metryczne", .units = metricUnits, .defaultSlot = 2};
// Slot 2 is "kwarty", which also equals the base unit. The category is set up with Polish as
// source and Metric as target, so with both default slots selected a 3 converts to 3.
constexpr UnitSystem Polish{.listText = "polskie", .units = polishUnits, .defaultSlot = 2};
// Slot 3 is "wiadra", the base of the liquid rows.
constexpr UnitSystem Russian{.listText = "rosyjskie", .units = russianUnits, .defaultSlot = 3};

// Positions count from 0 here while slots count from 1: "metryczne" is at position 1 and its
// "litry" in slot 2.
constexpr const UnitSystem* listOrder[] = {&English, &Metric, &Polish, &Russian};

} // namespace

// Every pair, within one system too, goes through the litre.
// clang-format off
constexpr Category category{
    .number = 4,
    .captionSuffix = " - objętość",
    .menuCaption = "O&bjętość",
    .shortcutLetter = 'O',
    .picture = {.toolTip = "Miary objętości", .art = "volume", .left = 1440, .top = 30},
    .baseUnitSymbol = "l",
    .polishNames = {.name = "Objętość", .baseUnit = "litr"},
    .englishNames = {.name = "Volume", .baseUnit = "litre"},
    .scales = false,
    .systems = listOrder,
    .sourceSystem = &Polish,
    .targetSystem = &Metric,
};
// clang-format on

} // namespace measures::objetosc
