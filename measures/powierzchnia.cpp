// SPDX-License-Identifier: GPL-3.0-or-later
#include "powierzchnia.h"

namespace measures::powierzchnia {
namespace {

// clang-format off
constexpr Unit englishUnits[] = {
    {"cale kw.",      [](double v) { return v * 0.0929 / 144; },        [](double b) { return b / 0.0929 * 144; }},
    {"stopy kw.",     [](double v) { return v * 0.0929; },              [](double b) { return b / 0.0929; }},
    {"jardy kw.",     [](double v) { return v * 0.8361; },              [](double b) { return b / 0.8361; }},
    {"akry",          [](double v) { return v * 0.8361 * 4840; },       [](double b) { return b / 0.8361 / 4840; }},
    {"włóki",         [](double v) { return v * 0.8361 * 4840 * 30; },  [](double b) { return b / 0.8361 / 4840 / 30; }},
    {"hides of land", [](double v) { return v * 0.8361 * 4840 * 100; }, [](double b) { return b / 0.8361 / 4840 / 100; }},
    {"miles of land", [](double v) { return v * 0.8361 * 4840 * 600; }, [](double b) { return b / 0.8361 / 4840 / 600; }},
};

// The two smallest units are written with their own factors, not by
// dividing by the reading factor.
constexpr Unit metricUnits[] = {
    {"milimetry kw.",  [](double v) { return v * 0.000001; }, [](double b) { return b * 1000000; }},
    {"centymetry kw.", [](double v) { return v * 0.0001; },   [](double b) { return b * 10000; }},
    {"metry kw.",      [](double v) { return v; },            [](double b) { return b; }},
    {"ary",            [](double v) { return v * 100; },      [](double b) { return b / 100; }},
    {"hektary",        [](double v) { return v * 10000; },    [](double b) { return b / 10000; }},
    {"kilometry kw.",  [](double v) { return v * 1000000; },  [](double b) { return b / 1000000; }},
};

constexpr Unit polishUnits[] = {
    {"cale kw.",   [](double v) { return v * 0.000576; },              [](double b) { return b / 0.000576; }},
    {"stopy kw.",  [](double v) { return v * 0.331776 / 4; },          [](double b) { return b / 0.331776 * 4; }},
    {"łokcie kw.", [](double v) { return v * 0.331776; },              [](double b) { return b / 0.331776; }},
    {"pręty kw.",  [](double v) { return v * 18.6624; },               [](double b) { return b / 18.6624; }},
    {"morgi",      [](double v) { return v * 18.6624 * 300; },         [](double b) { return b / 18.6624 / 300; }},
    {"stajania",   [](double v) { return v * 0.331776 * 40500; },      [](double b) { return b / 0.331776 / 40500; }},
    {"włóki",      [](double v) { return v * 18.6624 * 300 * 30; },    [](double b) { return b / 18.6624 / 300 / 30; }},
    {"łany",       [](double v) { return v * 0.331776 * 40500 * 18; }, [](double b) { return b / 0.331776 / 40500 / 18; }},
};

constexpr Unit russianUnits[] = {
    {"cale kw.",          [](double v) { return v * 0.0929 / 144; },     [](double b) { return b / 0.0929 * 144; }},
    {"stopy kw.",         [](double v) { return v * 0.0929; },           [](double b) { return b / 0.0929; }},
    {"sążnie kw.",        [](double v) { return v * 4.5520861; },        [](double b) { return b / 4.5520861; }},
    {"czetwieriki",       [](double v) { return v * 4.5520861 * 200; },  [](double b) { return b / 4.5520861 / 200; }},
    {"osminniki",         [](double v) { return v * 4.5520861 * 800; },  [](double b) { return b / 4.5520861 / 800; }},
    {"dziesiatyny",       [](double v) { return v * 4.5520861 * 2400; }, [](double b) { return b / 4.5520861 / 2400; }},
    {"dziesiatyny ekon.", [](double v) { return v * 4.5520861 * 3200; }, [](double b) { return b / 4.5520861 / 3200; }},
};

constexpr SlotVisibility slot7ShownSlot8Hidden[] = {{7, true}, {8, false}};
constexpr SlotVisibility slots7And8Hidden[] = {{7, false}, {8, false}};
constexpr SlotVisibility slots7And8Shown[] = {{7, true}, {8, true}};
// clang-format on

// Polish shows slot 8 but writes captions 1 to 7: "łany" comes from Init.
constexpr int polishCaptions = 7;
constexpr int landSlot = 8;

constexpr UnitSystem English{"angielskie", englishUnits, 3, slot7ShownSlot8Hidden};
constexpr UnitSystem Metric{"metryczne", metricUnits, 3, slots7And8Hidden};
constexpr UnitSystem Polish{"polskie", polishUnits, 3, slots7And8Shown, {}, {}, polishCaptions};
constexpr UnitSystem Russian{"rosyjskie", russianUnits, 3, slot7ShownSlot8Hidden};

constexpr const UnitSystem* listOrder[] = {&English, &Metric, &Polish, &Russian};

enum Position { EnglishAt, MetricAt, PolishAt, RussianAt };

} // namespace

Systems systems() { return listOrder; }

void Init(Panel& panel) {
    setCategoryCaption(panel, captionSuffix);
    for (Side side : {Side::Source, Side::Target}) {
        showAndEnable(panel, side, landSlot);
        panel.slot(side, landSlot).caption = std::string(polishUnits[landSlot - 1].caption);
    }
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

// Every pair, within one system too, goes through the square metre.
void Calculate(Panel& panel) { convertThroughBaseUnit(panel, listOrder); }

} // namespace measures::powierzchnia
