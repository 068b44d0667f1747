// SPDX-License-Identifier: GPL-3.0-or-later
#include "masa.h"

namespace measures::masa {
namespace {

// clang-format off
constexpr Unit englishUnits[] = {
    {"grany",         [](double v) { return v * 0.37324195 / 5760; }, [](double b) { return b / 0.37324195 * 5760; }},
    {"penny weights", [](double v) { return v * 0.37324195 / 240; },  [](double b) { return b / 0.37324195 * 240; }},
    {"uncje troy",    [](double v) { return v * 0.37324195 / 12; },   [](double b) { return b / 0.37324195 * 12; }},
    {"funty troy",    [](double v) { return v * 0.37324195; },        [](double b) { return b / 0.37324195; }},
    {"drams",         [](double v) { return v * 0.45359265 / 256; },  [](double b) { return b / 0.45359265 * 256; }},
    {"uncje",         [](double v) { return v * 0.45359265 / 16; },   [](double b) { return b / 0.45359265 * 16; }},
    {"funty (lbs)",   [](double v) { return v * 0.45359265; },        [](double b) { return b / 0.45359265; }},
};

// Reading brings a quantity to kilograms and writing undoes it: 2500000 miligramy read as 2500000
// / 1000 / 1000 = 2.5, and 2.5 written as gramy gives 2500. A metric "centnary" unit is 100 kg,
// while the Polish one with the same caption is 40.5504 kg.
constexpr Unit metricUnits[] = {
    {"miligramy", [](double v) { return v / 1000 / 1000; }, [](double b) { return b * 1000 * 1000; }},
    {"gramy",     [](double v) { return v / 1000; },        [](double b) { return b * 1000; }},
    {"dekagramy", [](double v) { return v / 100; },         [](double b) { return b * 100; }},
    {"kilogramy", [](double v) { return v; },               [](double b) { return b; }},
    {"centnary",  [](double v) { return v * 100; },         [](double b) { return b / 100; }},
    {"tony",      [](double v) { return v * 1000; },        [](double b) { return b / 1000; }},
};

// All five build on a gran of 0.044 g: 288 grany make a łut, 32 łuty a funt, 25 funty a kamień and
// 100 funty a centnar. One funt reads as 0.044 * 288 * 32 / 1000 = 0.405504 kg. Writing divides by
// the same factors, so a changed factor has to change in both directions and in the larger units
// built on it.
constexpr Unit polishUnits[] = {
    {"grany",    [](double v) { return v * 0.044 / 1000; },                 [](double b) { return b / 0.044 * 1000; }},
    {"łuty",     [](double v) { return v * 0.044 * 288 / 1000; },           [](double b) { return b / 0.044 / 288 * 1000; }},
    {"funty",    [](double v) { return v * 0.044 * 288 * 32 / 1000; },      [](double b) { return b / 0.044 / 288 / 32 * 1000; }},
    {"kamienie", [](double v) { return v * 0.044 * 288 * 32 * 25 / 1000; }, [](double b) { return b / 0.044 / 288 / 32 / 25 * 1000; }},
    {"centnary", [](double v) { return v * 0.044 * 288 * 32 * 100 / 1000; }, [](double b) { return b / 0.044 / 288 / 32 / 100 * 1000; }},
};

// The weights are rounded separately, so going through the kilogram does not keep whole ratios:
// one funt written as zołotniki is 409.52363 / 4.265871, about 96.0000033. The table russianDirect
// holds the exact 96 for conversions inside the system.
constexpr Unit russianUnits[] = {
    {"dole",      [](double v) { return v * 0.044436 / 1000; },     [](double b) { return b / 0.044436 * 1000; }},
    {"zołotniki", [](double v) { return v * 4.265871 / 1000; },     [](double b) { return b / 4.265871 * 1000; }},
    {"łuty",      [](double v) { return v * 4.265871 * 3 / 1000; }, [](double b) { return b / 4.265871 / 3 * 1000; }},
    {"funty",     [](double v) { return v * 409.52363 / 1000; },    [](double b) { return b / 409.52363 * 1000; }},
    {"pudy",      [](double v) { return v * 16.380945; },           [](double b) { return b / 16.380945; }},
    {"berkowce",  [](double v) { return v * 163.80945; },           [](double b) { return b / 163.80945; }},
};

// Five separately rounded gram weights: through the kilogram one funt is 358.33318 / 0.06221,
// about 5760.06 grany, where russianApothecaryDirect gives 5760.
constexpr Unit russianApothecaryUnits[] = {
    {"grany",    [](double v) { return v * 0.06221 / 1000; },   [](double b) { return b / 0.06221 * 1000; }},
    {"skrupuły", [](double v) { return v * 1.24421 / 1000; },   [](double b) { return b / 1.24421 * 1000; }},
    {"drachmy",  [](double v) { return v * 3.73264 / 1000; },   [](double b) { return b / 3.73264 * 1000; }},
    {"uncje",    [](double v) { return v * 29.8611 / 1000; },   [](double b) { return b / 29.8611 * 1000; }},
    {"funty",    [](double v) { return v * 358.33318 / 1000; }, [](double b) { return b / 358.33318 * 1000; }},
};

// Within the Russian systems baseValue counts "dole" and "grany".
constexpr Unit russianDirect[] = {
    {"dole",      [](double v) { return v; },                [](double b) { return b; }},
    {"zołotniki", [](double v) { return v * 96; },           [](double b) { return b / 96; }},
    {"łuty",      [](double v) { return v * 96 * 3; },       [](double b) { return b / 96 / 3; }},
    {"funty",     [](double v) { return v * 96 * 96; },      [](double b) { return b / 96 / 96; }},
    {"pudy",      [](double v) { return v * 96 * 96 * 40; }, [](double b) { return b / 96 / 96 / 40; }},
    {"berkowce",  [](double v) { return v * 96 * 96 * 400; }, [](double b) { return b / 96 / 96 / 400; }},
};

// Keeps the units and order of russianApothecaryUnits, so that a slot means the same unit in both
// tables. The ratios 20, 3, 8 and 12 multiply up from the gran: 2 uncje read as 2 * 20 * 3 * 8 =
// 960, and 960 written as drachmy is 960 / 20 / 3 = 16.
constexpr Unit russianApothecaryDirect[] = {
    {"grany",    [](double v) { return v; },                  [](double b) { return b; }},
    {"skrupuły", [](double v) { return v * 20; },             [](double b) { return b / 20; }},
    {"drachmy",  [](double v) { return v * 20 * 3; },         [](double b) { return b / 20 / 3; }},
    {"uncje",    [](double v) { return v * 20 * 3 * 8; },     [](double b) { return b / 20 / 3 / 8; }},
    {"funty",    [](double v) { return v * 20 * 3 * 8 * 12; }, [](double b) { return b / 20 / 3 / 8 / 12; }},
};
// clang-format on

constexpr UnitSystem English{.listText = "angielskie", .units = englishUnits, .defaultSlot = 7};
constexpr UnitSystem Metric{.listText = "metryczne", .units = metricUnits, .defaultSlot = 4};
constexpr UnitSystem Polish{.listText = "polskie", .units = polishUnits, .defaultSlot = 3};
// A non-empty withinSystem is what lets Calculate bypass the kilogram when both lists stand on
// this system.
constexpr UnitSystem Russian{
    .listText = "rosyjskie", .units = russianUnits, .defaultSlot = 4, .withinSystem = russianDirect};
constexpr UnitSystem RussianApothecary{.listText = "ros. apteczne",
                                       .units = russianApothecaryUnits,
                                       .defaultSlot = 5,
                                       .withinSystem = russianApothecaryDirect};

// Init fills the lists from this array and Calculate looks positions up in it, so reordering it
// moves both together. Calculate also compares the pointers, so a system must appear here once.
constexpr const UnitSystem* listOrder[] = {&English, &Metric, &Polish, &Russian, &RussianApothecary};

} // namespace

void Init(Panel& panel) {
    setCategoryCaption(panel, captionSuffix);
    listSystems(panel, listOrder, Polish, Metric);
    clearTextBoxes(panel);
    // The largest mass system, the English one, has seven units, so slot 8 stays unused on both
    // sides. Once hidden and disabled it is also refused by Panel::selectByUser.
    hideAndDisable(panel, Side::Source, 8);
    hideAndDisable(panel, Side::Target, 8);
}

// Only the two Russian systems, each on both sides, have a direct path of
// their own; every other pair goes through the kilogram.
void Calculate(Panel& panel) {
    // The null test comes first because withinSystem is read through the pointer. With both lists
    // on "rosyjskie", 2 funty read as 2 * 96 * 96 = 18432 dole and are written as 18432 / 96 = 192
    // zołotniki.
    const UnitSystem* source = systemAt(listOrder, panel.Combo1.position());
    if (source && source == systemAt(listOrder, panel.Combo2.position()) && !source->withinSystem.empty())
        return convertByTable(panel, source->withinSystem);
    // Also taken when both lists name the same system but it has no table of its own, as with two
    // English units.
    convertThroughBaseUnit(panel, listOrder);
}

Systems systems() { return listOrder; }

} // namespace measures::masa
