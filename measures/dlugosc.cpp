// SPDX-License-Identifier: GPL-3.0-or-later
#include "dlugosc.h"

namespace measures::dlugosc {
namespace {

// clang-format off
constexpr Unit roadUnits[] = {
    {"mile pocztowe (prus.)",     [](double v) { return v * 7.4675 * 1000; },                         [](double b) { return b / 7.4675 / 1000; }},
    {"mile geograficzne (niem.)", [](double v) { return v * 7.4204 * 1000; },                         [](double b) { return b / 7.4204 / 1000; }},
    {"mile francuskie",           [](double v) { return v * 4.4523 * 1000; },                         [](double b) { return b / 4.4523 / 1000; }},
    {"mile morskie (wł.)",        [](double v) { return v / 100 * 2.539954 * 12 * 6080; },            [](double b) { return b * 100 / 2.539954 / 12 / 6080; }},
    {"mile angielskie",           [](double v) { return v / 100 * 2.539954 * 12 * 3 * 2 * 110 * 8; }, [](double b) { return b * 100 / 2.539954 / 12 / 3 / 2 / 110 / 8; }},
    {"wiorsty rosyjskie",         [](double v) { return v / 100 * 2.539954 * 12 * 7 * 500; },         [](double b) { return b * 100 / 2.539954 / 12 / 7 / 500; }},
    {"mile polskie",              [](double v) { return v * 8534.312; },                              [](double b) { return b / 8534.312; }},
};

// Each row first turns its value into metres; the second function is the way back. All rest on an
// inch of 2.539954 cm: one foot is 1 / 100 * 2.539954 * 12 = 0.30479448 m. A link is 7.92 inches,
// so 100 links make the chain of 792. Regrouping the factors can change the last digits of a
// result, because each step rounds.
constexpr Unit englishUnits[] = {
    {"cale",     [](double v) { return v / 100 * 2.539954; },                    [](double b) { return b * 100 / 2.539954; }},
    {"stopy",    [](double v) { return v / 100 * 2.539954 * 12; },               [](double b) { return b * 100 / 2.539954 / 12; }},
    {"jardy",    [](double v) { return v / 100 * 2.539954 * 12 * 3; },           [](double b) { return b * 100 / 2.539954 / 12 / 3; }},
    {"fathoms",  [](double v) { return v / 100 * 2.539954 * 12 * 3 * 2; },       [](double b) { return b * 100 / 2.539954 / 12 / 3 / 2; }},
    {"links",    [](double v) { return v / 100 * 2.539954 * 7.92; },             [](double b) { return b * 100 / 2.539954 / 7.92; }},
    {"chains",   [](double v) { return v / 100 * 2.539954 * 792; },              [](double b) { return b * 100 / 2.539954 / 792; }},
    {"furlongs", [](double v) { return v / 100 * 2.539954 * 12 * 3 * 2 * 110; }, [](double b) { return b * 100 / 2.539954 / 12 / 3 / 2 / 110; }},
};

// Small units divide by a power of ten instead of multiplying by 0.001 or 0.1, which have no exact
// binary form. The metre passes its value through untouched in both directions.
constexpr Unit metricUnits[] = {
    {"milimetry",  [](double v) { return v / 1000; }, [](double b) { return b * 1000; }},
    {"centymetry", [](double v) { return v / 100; },  [](double b) { return b * 100; }},
    {"decymetry",  [](double v) { return v / 10; },   [](double b) { return b * 10; }},
    {"metry",      [](double v) { return v; },        [](double b) { return b; }},
    {"dekametry",  [](double v) { return v * 10; },   [](double b) { return b / 10; }},
    {"hektometry", [](double v) { return v * 100; },  [](double b) { return b / 100; }},
    {"kilometry",  [](double v) { return v * 1000; }, [](double b) { return b / 1000; }},
};

// Everything grows from a line of 1/500 m, or 2 mm: 12 lines make the inch of 24 mm, 12 inches the
// foot of 288 mm, 2 feet "łokcie" at 0.576 m. "pręty" take 15 feet, 4.32 m, and "pręciki" a tenth
// of that. This is the one length system with an eighth row.
constexpr Unit polishUnits[] = {
    {"linie",            [](double v) { return v / 500; },                     [](double b) { return b * 500; }},
    {"cale",             [](double v) { return v / 500 * 12; },                [](double b) { return b * 500 / 12; }},
    {"stopy",            [](double v) { return v / 500 * 12 * 12; },           [](double b) { return b * 500 / 12 / 12; }},
    {"łokcie",           [](double v) { return v / 500 * 12 * 12 * 2; },       [](double b) { return b * 500 / 12 / 12 / 2; }},
    {"sążnie",           [](double v) { return v / 500 * 12 * 12 * 2 * 3; },   [](double b) { return b * 500 / 12 / 12 / 2 / 3; }},
    {"pręciki",          [](double v) { return v / 500 * 12 * 12 * 1.5; },     [](double b) { return b * 500 / 12 / 12 / 1.5; }},
    {"pręty",            [](double v) { return v / 500 * 12 * 12 * 15; },      [](double b) { return b * 500 / 12 / 12 / 15; }},
    {"sznury miernicze", [](double v) { return v / 500 * 12 * 12 * 15 * 10; }, [](double b) { return b * 500 / 12 / 12 / 15 / 10; }},
};

// The inch is the English one, but the line is a tenth of it, not a twelfth as in the Polish
// table. "werszki" are 1.75 inches and "arszyny" 16 of those, 28 inches; three of them equal the
// 84 inches of "sążnie".
constexpr Unit russianUnits[] = {
    {"linie",   [](double v) { return v / 100 * 2.539954 / 10; },        [](double b) { return b * 100 / 2.539954 * 10; }},
    {"cale",    [](double v) { return v / 100 * 2.539954; },             [](double b) { return b * 100 / 2.539954; }},
    {"stopy",   [](double v) { return v / 100 * 2.539954 * 12; },        [](double b) { return b * 100 / 2.539954 / 12; }},
    {"sążnie",  [](double v) { return v / 100 * 2.539954 * 12 * 7; },    [](double b) { return b * 100 / 2.539954 / 12 / 7; }},
    {"werszki", [](double v) { return v / 100 * 2.539954 * 1.75; },      [](double b) { return b * 100 / 2.539954 / 1.75; }},
    {"arszyny", [](double v) { return v / 100 * 2.539954 * 1.75 * 16; }, [](double b) { return b * 100 / 2.539954 / 1.75 / 16; }},
};

// Within the English system baseValue counts feet.
constexpr Unit englishDirect[] = {
    {"cale",     [](double v) { return v / 12; },             [](double b) { return b * 12; }},
    {"stopy",    [](double v) { return v; },                  [](double b) { return b; }},
    {"jardy",    [](double v) { return v * 3; },              [](double b) { return b / 3; }},
    {"fathoms",  [](double v) { return v * 3 * 2; },          [](double b) { return b / 6; }},
    {"links",    [](double v) { return v / 12 * 792 / 100; }, [](double b) { return b * 12 / 792 * 100; }},
    {"chains",   [](double v) { return v / 12 * 792; },       [](double b) { return b * 12 / 792; }},
    {"furlongs", [](double v) { return v * 3 * 2 * 110; },    [](double b) { return b / 6 / 110; }},
};

// Within the Polish system baseValue counts "sążnie".
constexpr Unit polishDirect[] = {
    {"linie",            [](double v) { return v / 3 / 2 / 12 / 12; }, [](double b) { return b * 3 * 2 * 12 * 12; }},
    {"cale",             [](double v) { return v / 3 / 2 / 12; },      [](double b) { return b * 3 * 2 * 12; }},
    {"stopy",            [](double v) { return v / 3 / 2; },           [](double b) { return b * 3 * 2; }},
    {"łokcie",           [](double v) { return v / 3; },               [](double b) { return b * 3; }},
    {"sążnie",           [](double v) { return v; },                   [](double b) { return b; }},
    {"pręciki",          [](double v) { return v / 3 / 2 * 15 / 10; }, [](double b) { return b * 3 * 2 / 15 * 10; }},
    {"pręty",            [](double v) { return v / 3 / 2 * 15; },      [](double b) { return b * 3 * 2 / 15; }},
    {"sznury miernicze", [](double v) { return v / 3 / 2 * 15 * 10; }, [](double b) { return b * 3 * 2 / 15 / 10; }},
};

// Within the Russian system baseValue counts feet.
constexpr Unit russianDirect[] = {
    {"linie",   [](double v) { return v / 120; },             [](double b) { return b * 120; }},
    {"cale",    [](double v) { return v / 12; },              [](double b) { return b * 12; }},
    {"stopy",   [](double v) { return v; },                   [](double b) { return b; }},
    {"sążnie",  [](double v) { return v * 7; },               [](double b) { return b / 7; }},
    {"werszki", [](double v) { return v / 12 * 7 / 4; },      [](double b) { return b * 12 / 7 * 4; }},
    {"arszyny", [](double v) { return v / 12 * 7 / 4 * 16; }, [](double b) { return b * 12 / 7 * 4 / 16; }},
};

// clang-format on

// The same road unit on both sides, whichever it is, and "arszyny" to
// "arszyny" within the Russian system show the input text itself.
constexpr int everyRoadSlot[] = {1, 2, 3, 4, 5, 6, 7};
// Slots count from 1, so 6 is the last row of the Russian tables and must follow "arszyny" if rows
// move.
constexpr int arszynySlot[] = {6};

// Has no table of its own for use within the system: DirectRoad takes the metre table instead.
constexpr UnitSystem Road{
    .listText = "drożne", .units = roadUnits, .defaultSlot = 4, .copiedSlots = everyRoadSlot};
// Names no copied slots, so yards to yards is still calculated, as times 3 and then divided by 3.
constexpr UnitSystem English{
    .listText = "angielskie", .units = englishUnits, .defaultSlot = 2, .withinSystem = englishDirect};
// Has no withinSystem table either, which is why Calculate must send metric pairs through the
// metre before it reaches its last line.
constexpr UnitSystem Metric{.listText = "metryczne", .units = metricUnits, .defaultSlot = 4};
// The Polish Show procedures write captions 1 to 7: slot 8 keeps the one Init writes.
constexpr UnitSystem Polish{.listText = "polskie",
                            .units = polishUnits,
                            .defaultSlot = 5,
                            .withinSystem = polishDirect,
                            .captionCount = 7};
// The slots in copiedSlots are handled by DirectRussian, after the table has run.
constexpr UnitSystem Russian{.listText = "rosyjskie",
                             .units = russianUnits,
                             .defaultSlot = 3,
                             .withinSystem = russianDirect,
                             .copiedSlots = arszynySlot};

// The order is the meaning of a list position: 0 is Road, 4 is Russian. Init fills the lists from
// this array and Calculate looks positions up in it, so both must keep using the same one.
constexpr const UnitSystem* listOrder[] = {&Road, &English, &Metric, &Polish, &Russian};

// Has to equal the eighth caption of polishUnits, since the Polish table doesn't write that one to
// the panel.
constexpr std::string_view polishSlot8Caption = "sznury miernicze";

// Run once for each side by Init.
void setUpSlot8(Panel& panel, Side side) {
    showAndEnable(panel, side, 8);
    panel.slot(side, 8).caption = std::string(polishSlot8Caption);
}

// The same road unit on both sides shows the input text itself; any other
// pair goes through the metre.
void DirectRoad(Panel& panel) {
    // The copy returns at once, so no number is calculated that rounding could make differ from
    // the text typed.
    for (int slot : Road.copiedSlots)
        if (sameSlotSelected(panel, slot)) return copyInput(panel);
    // One of "mile francuskie" becomes 4452.3 m, then 4452.3 / 8534.312, about 0.5217 of "mile
    // polskie".
    convertByTable(panel, Road.units);
}

// "arszyny" to "arszyny" ends with the input text itself, replacing the
// number just written.
void DirectRussian(Panel& panel) {
    // Must run before the copy, or it would write over the copied text. 2 of "sążnie" become 14
    // feet, then 14 * 12 / 7 * 4 / 16 = 6 "arszyny".
    convertByTable(panel, Russian.withinSystem);
    for (int slot : Russian.copiedSlots)
        if (sameSlotSelected(panel, slot)) copyInput(panel);
}

} // namespace

// MainForm calls this after ResetControls has emptied both lists and enabled every slot. Slot 8
// gets its caption here because choosing the Polish system later won't supply it.
void Init(Panel& panel) {
    setCategoryCaption(panel, captionSuffix);
    setUpSlot8(panel, Side::Source);
    setUpSlot8(panel, Side::Target);
    listSystems(panel, listOrder, Polish, Metric);
    clearTextBoxes(panel);
}

// Picks the route by the two chosen systems: different ones meet in metres, while equal ones
// mostly use a table in the system's own base.
void Calculate(Panel& panel) {
    // The lookup gives back entries of listOrder, so comparing addresses is enough to tell the
    // systems apart.
    const UnitSystem* source = systemAt(listOrder, panel.Combo1.position());
    const UnitSystem* target = systemAt(listOrder, panel.Combo2.position());
    // The same system on both sides: the metric one goes through the metre,
    // like any pair of two systems.
    if (source != target || source == &Metric) return convertThroughBaseUnit(panel, listOrder);
    // Road and Russian leave here for their copy paths; Road must not reach the last line, as it
    // has no withinSystem table.
    if (source == &Road) return DirectRoad(panel);
    if (source == &Russian) return DirectRussian(panel);
    // Only English and Polish get this far. One of "pręty" is 1 / 3 / 2 * 15 = 2.5 "sążnie", times
    // 3 gives 7.5 "łokcie". If neither list has a system, both pointers are null and nothing is
    // written; MainForm then empties the result.
    if (source) convertByTable(panel, source->withinSystem);
}

// Refers to the constant array itself, so the registry and Calculate share one order.
Systems systems() { return listOrder; }

} // namespace measures::dlugosc
