// SPDX-License-Identifier: GPL-3.0-or-later
#include "objetosc.h"

namespace measures::objetosc {
namespace {

// "tony rejestrowe" reads × 100 × 1000 but writes ÷ 1000 ÷ 100, and
// "mililitry" reads × 0.001 but writes × 1000: each direction as tabled.
// clang-format off
constexpr Unit englishUnits[] = {
    {"stopy sześć.",    [](double v) { return v * 0.028315 * 1000; },       [](double b) { return b / 0.028315 / 1000; }},
    {"jardy sześć.",    [](double v) { return v * 0.7645 * 1000; },         [](double b) { return b / 0.7645 / 1000; }},
    {"galony",          [](double v) { return v * 4.5435; },                [](double b) { return b / 4.5435; }},
    {"tony rejestrowe", [](double v) { return v * 0.028315 * 100 * 1000; }, [](double b) { return b / 0.028315 / 1000 / 100; }},
    {"łaszty",          [](double v) { return v * 4.5435 * 640; },          [](double b) { return b / 4.5435 / 640; }},
    {"baryłki",         [](double v) { return v * 1.635 * 100; },           [](double b) { return b / 1.635 / 100; }},
};

constexpr Unit metricUnits[] = {
    {"mililitry (cm sześć.)", [](double v) { return v * 0.001; }, [](double b) { return b * 1000; }},
    {"litry (dm sześć.)",     [](double v) { return v; },         [](double b) { return b; }},
    {"hektolitry",            [](double v) { return v * 100; },   [](double b) { return b / 100; }},
    {"metry sześć.",          [](double v) { return v * 1000; },  [](double b) { return b / 1000; }},
};

constexpr Unit polishUnits[] = {
    {"kwaterki",      [](double v) { return v / 4; },                  [](double b) { return b * 4; }},
    {"kwarty",        [](double v) { return v; },                      [](double b) { return b; }},
    {"garnce",        [](double v) { return v * 4; },                  [](double b) { return b / 4; }},
    {"korce",         [](double v) { return v * 4 * 32; },             [](double b) { return b / 4 / 32; }},
    {"łokcie sześć.", [](double v) { return v * 0.1911 * 1000; },      [](double b) { return b / 0.1911 / 1000; }},
    {"sążnie sześć.", [](double v) { return v * 5.159780352 * 1000; }, [](double b) { return b / 5.159780352 / 1000; }},
};

constexpr Unit russianUnits[] = {
    {"czarki",      [](double v) { return v * 12.298939 / 100; }, [](double b) { return b / 12.298939 * 100; }},
    {"krużki",      [](double v) { return v * 12.298939 / 10; },  [](double b) { return b / 12.298939 * 10; }},
    {"wiadra",      [](double v) { return v * 12.298939; },       [](double b) { return b / 12.298939; }},
    {"czetweryki",  [](double v) { return v * 26.237737; },       [](double b) { return b / 26.237737; }},
    {"czetwiert'y", [](double v) { return v * 26.237737 * 8; },   [](double b) { return b / 26.237737 / 8; }},
    {"beczki",      [](double v) { return v * 12.298939 * 40; },  [](double b) { return b / 12.298939 / 40; }},
};

constexpr SlotVisibility slots5And6Shown[] = {{5, true}, {6, true}};
constexpr SlotVisibility slots5And6Hidden[] = {{5, false}, {6, false}};
// clang-format on

constexpr UnitSystem English{"angielskie", englishUnits, 3, slots5And6Shown};
constexpr UnitSystem Metric{"metryczne", metricUnits, 2, slots5And6Hidden};
constexpr UnitSystem Polish{"polskie", polishUnits, 2, slots5And6Shown};
constexpr UnitSystem Russian{"rosyjskie", russianUnits, 3, slots5And6Shown};

constexpr const UnitSystem* listOrder[] = {&English, &Metric, &Polish, &Russian};

enum Position { EnglishAt, MetricAt, PolishAt, RussianAt };

} // namespace

Systems systems() { return listOrder; }

void Init(Panel& panel) {
    setCategoryCaption(panel, captionSuffix);
    // No system has more than six units.
    hideAndDisable(panel, Side::Source, 8);
    hideAndDisable(panel, Side::Target, 8);
    hideAndDisable(panel, Side::Target, 7);
    hideAndDisable(panel, Side::Source, 7);
    appendSystems(panel, listOrder);
    panel.Combo1.setPosition(PolishAt);
    panel.Combo2.setPosition(MetricAt);
    clearTextBoxes(panel);
}

void FromSystemChanged(Panel& panel) { showSystemAtPosition(panel, Side::Source, listOrder); }
void ToSystemChanged(Panel& panel) { showSystemAtPosition(panel, Side::Target, listOrder); }

void ShowFromUnitsEnglish(Panel& panel) { showUnits(panel, Side::Source, English); }
void ShowFromUnitsMetric(Panel& panel) { showUnits(panel, Side::Source, Metric); }
void ShowFromUnitsPolish(Panel& panel) { showUnits(panel, Side::Source, Polish); }
void ShowFromUnitsRussian(Panel& panel) { showUnits(panel, Side::Source, Russian); }
void ShowToUnitsEnglish(Panel& panel) { showUnits(panel, Side::Target, English); }
void ShowToUnitsMetric(Panel& panel) { showUnits(panel, Side::Target, Metric); }
void ShowToUnitsPolish(Panel& panel) { showUnits(panel, Side::Target, Polish); }
void ShowToUnitsRussian(Panel& panel) { showUnits(panel, Side::Target, Russian); }

void ReadFromEnglish(Panel& panel) { readFrom(panel, English.units); }
void ReadFromMetric(Panel& panel) { readFrom(panel, Metric.units); }
void ReadFromPolish(Panel& panel) { readFrom(panel, Polish.units); }
void ReadFromRussian(Panel& panel) { readFrom(panel, Russian.units); }
void WriteToEnglish(Panel& panel) { writeTo(panel, English.units); }
void WriteToMetric(Panel& panel) { writeTo(panel, Metric.units); }
void WriteToPolish(Panel& panel) { writeTo(panel, Polish.units); }
void WriteToRussian(Panel& panel) { writeTo(panel, Russian.units); }

// Every pair, within one system too, goes through the litre.
void Calculate(Panel& panel) { convertThroughBaseUnit(panel, listOrder); }

} // namespace measures::objetosc
