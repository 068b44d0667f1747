// SPDX-License-Identifier: GPL-3.0-or-later
#include "masa.h"

namespace measures::Masa {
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

constexpr Unit metricUnits[] = {
    {"miligramy", [](double v) { return v / 1000 / 1000; }, [](double b) { return b * 1000 * 1000; }},
    {"gramy",     [](double v) { return v / 1000; },        [](double b) { return b * 1000; }},
    {"dekagramy", [](double v) { return v / 100; },         [](double b) { return b * 100; }},
    {"kilogramy", [](double v) { return v; },               [](double b) { return b; }},
    {"centnary",  [](double v) { return v * 100; },         [](double b) { return b / 100; }},
    {"tony",      [](double v) { return v * 1000; },        [](double b) { return b / 1000; }},
};

constexpr Unit polishUnits[] = {
    {"grany",    [](double v) { return v * 0.044 / 1000; },                 [](double b) { return b / 0.044 * 1000; }},
    {"łuty",     [](double v) { return v * 0.044 * 288 / 1000; },           [](double b) { return b / 0.044 / 288 * 1000; }},
    {"funty",    [](double v) { return v * 0.044 * 288 * 32 / 1000; },      [](double b) { return b / 0.044 / 288 / 32 * 1000; }},
    {"kamienie", [](double v) { return v * 0.044 * 288 * 32 * 25 / 1000; }, [](double b) { return b / 0.044 / 288 / 32 / 25 * 1000; }},
    {"centnary", [](double v) { return v * 0.044 * 288 * 32 * 100 / 1000; }, [](double b) { return b / 0.044 / 288 / 32 / 100 * 1000; }},
};

constexpr Unit russianUnits[] = {
    {"dole",      [](double v) { return v * 0.044436 / 1000; },     [](double b) { return b / 0.044436 * 1000; }},
    {"zołotniki", [](double v) { return v * 4.265871 / 1000; },     [](double b) { return b / 4.265871 * 1000; }},
    {"łuty",      [](double v) { return v * 4.265871 * 3 / 1000; }, [](double b) { return b / 4.265871 / 3 * 1000; }},
    {"funty",     [](double v) { return v * 409.52363 / 1000; },    [](double b) { return b / 409.52363 * 1000; }},
    {"pudy",      [](double v) { return v * 16.380945; },           [](double b) { return b / 16.380945; }},
    {"berkowce",  [](double v) { return v * 163.80945; },           [](double b) { return b / 163.80945; }},
};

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

constexpr Unit russianApothecaryDirect[] = {
    {"grany",    [](double v) { return v; },                  [](double b) { return b; }},
    {"skrupuły", [](double v) { return v * 20; },             [](double b) { return b / 20; }},
    {"drachmy",  [](double v) { return v * 20 * 3; },         [](double b) { return b / 20 / 3; }},
    {"uncje",    [](double v) { return v * 20 * 3 * 8; },     [](double b) { return b / 20 / 3 / 8; }},
    {"funty",    [](double v) { return v * 20 * 3 * 8 * 12; }, [](double b) { return b / 20 / 3 / 8 / 12; }},
};
// clang-format on

constexpr SlotVisibility slots6And7Shown[] = {
    {6, true},
    {7, true}
};
constexpr SlotVisibility slot6ShownSlot7Hidden[] = {
    {6, true },
    {7, false}
};
constexpr SlotVisibility slots6And7Hidden[] = {
    {6, false},
    {7, false}
};

constexpr UnitSystem English{"angielskie", englishUnits, 7, slots6And7Shown};
constexpr UnitSystem Metric{"metryczne", metricUnits, 4, slot6ShownSlot7Hidden};
constexpr UnitSystem Polish{"polskie", polishUnits, 3, slots6And7Hidden};
constexpr UnitSystem Russian{"rosyjskie", russianUnits, 4, slot6ShownSlot7Hidden, russianDirect};
constexpr UnitSystem RussianApothecary{"ros. apteczne", russianApothecaryUnits, 5, slots6And7Hidden,
                                       russianApothecaryDirect};

constexpr const UnitSystem* listOrder[] = {&English, &Metric, &Polish, &Russian, &RussianApothecary};

enum Position { EnglishAt, MetricAt, PolishAt, RussianAt, RussianApothecaryAt };

} // namespace

Systems systems() { return listOrder; }

void Init(Panel& panel) {
    setCategoryCaption(panel, captionSuffix);
    appendSystems(panel, listOrder);
    panel.Combo1.setPosition(PolishAt);
    panel.Combo2.setPosition(MetricAt);
    clearTextBoxes(panel);
    hideAndDisable(panel, Side::Source, 8);
    hideAndDisable(panel, Side::Target, 8);
}

void FromSystemChanged(Panel& panel) { showSystemAtPosition(panel, Side::Source, listOrder); }
void ToSystemChanged(Panel& panel) { showSystemAtPosition(panel, Side::Target, listOrder); }

void ShowFromUnitsEnglish(Panel& panel) { showUnits(panel, Side::Source, English); }
void ShowFromUnitsMetric(Panel& panel) { showUnits(panel, Side::Source, Metric); }
void ShowFromUnitsPolish(Panel& panel) { showUnits(panel, Side::Source, Polish); }
void ShowFromUnitsRussian(Panel& panel) { showUnits(panel, Side::Source, Russian); }
void ShowFromUnitsRussianApothecary(Panel& panel) { showUnits(panel, Side::Source, RussianApothecary); }
void ShowToUnitsEnglish(Panel& panel) { showUnits(panel, Side::Target, English); }
void ShowToUnitsMetric(Panel& panel) { showUnits(panel, Side::Target, Metric); }
void ShowToUnitsPolish(Panel& panel) { showUnits(panel, Side::Target, Polish); }
void ShowToUnitsRussian(Panel& panel) { showUnits(panel, Side::Target, Russian); }
void ShowToUnitsRussianApothecary(Panel& panel) { showUnits(panel, Side::Target, RussianApothecary); }

void ReadFromEnglish(Panel& panel) { readFrom(panel, English.units); }
void ReadFromMetric(Panel& panel) { readFrom(panel, Metric.units); }
void ReadFromPolish(Panel& panel) { readFrom(panel, Polish.units); }
void ReadFromRussian(Panel& panel) { readFrom(panel, Russian.units); }
void ReadFromRussianApothecary(Panel& panel) { readFrom(panel, RussianApothecary.units); }
void WriteToEnglish(Panel& panel) { writeTo(panel, English.units); }
void WriteToMetric(Panel& panel) { writeTo(panel, Metric.units); }
void WriteToPolish(Panel& panel) { writeTo(panel, Polish.units); }
void WriteToRussian(Panel& panel) { writeTo(panel, Russian.units); }
void WriteToRussianApothecary(Panel& panel) { writeTo(panel, RussianApothecary.units); }

void DirectRussian(Panel& panel) { convertWithinSystem(panel, Russian.withinSystem); }

void DirectRussianApothecary(Panel& panel) { convertWithinSystem(panel, RussianApothecary.withinSystem); }

void Calculate(Panel& panel) {
    const int source = panel.Combo1.position();
    const int target = panel.Combo2.position();
    if (source == RussianApothecaryAt && target == RussianApothecaryAt) return DirectRussianApothecary(panel);
    if (source == RussianAt && target == RussianAt) return DirectRussian(panel);
    convertThroughBaseUnit(panel, listOrder);
}

} // namespace measures::Masa
