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

// Two chains meet here. Morgi and włóki build on the pręt of 18.6624 square metres, stajania and
// łany on the łokieć of 0.331776, so a change to one factor leaves the other chain behind. One
// morga reads as 18.6624 * 300 = 5598.72, one łan as 0.331776 * 40500 * 18 = 241864.704.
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

// Cale and stopy use the same factors as the English table, so they convert to their English
// namesakes one to one. The larger units build on the sążeń: one dziesiatyna reads as 4.5520861 *
// 2400 = 10925.00664 square metres, which is 3 osminniki of 800.
constexpr Unit russianUnits[] = {
    {"cale kw.",          [](double v) { return v * 0.0929 / 144; },     [](double b) { return b / 0.0929 * 144; }},
    {"stopy kw.",         [](double v) { return v * 0.0929; },           [](double b) { return b / 0.0929; }},
    {"sążnie kw.",        [](double v) { return v * 4.5520861; },        [](double b) { return b / 4.5520861; }},
    {"czetwieriki",       [](double v) { return v * 4.5520861 * 200; },  [](double b) { return b / 4.5520861 / 200; }},
    {"osminniki",         [](double v) { return v * 4.5520861 * 800; },  [](double b) { return b / 4.5520861 / 800; }},
    {"dziesiatyny",       [](double v) { return v * 4.5520861 * 2400; }, [](double b) { return b / 4.5520861 / 2400; }},
    {"dziesiatyny ekon.", [](double v) { return v * 4.5520861 * 3200; }, [](double b) { return b / 4.5520861 / 3200; }},
};
// clang-format on

// Polish shows slot 8 but writes captions 1 to 7: "łany" comes from Init.
constexpr int polishCaptions = 7;
// Counted from 1 like the panel's slots, so the table index is one less: polishUnits[7], the last
// of the eight Polish units.
constexpr int landSlot = 8;

constexpr UnitSystem English{.listText = "angielskie", .units = englishUnits, .defaultSlot = 3};
constexpr UnitSystem Metric{.listText = "metryczne", .units = metricUnits, .defaultSlot = 3};
// All eight units stay in the table, so slot 8 has its factors even though captionCount stops at
// 7.
constexpr UnitSystem Polish{
    .listText = "polskie", .units = polishUnits, .defaultSlot = 3, .captionCount = polishCaptions};
constexpr UnitSystem Russian{.listText = "rosyjskie", .units = russianUnits, .defaultSlot = 3};

// Positions in both lists count from 0 in this order, so 2 is Polish.
constexpr const UnitSystem* listOrder[] = {&English, &Metric, &Polish, &Russian};

} // namespace

// Slot 8 is made ready before the systems are listed, because a list position set there raises
// onChange before the call returns, and the handler may then rely on the slot.
void Init(Panel& panel) {
    setCategoryCaption(panel, captionSuffix);
    // Both sides are prepared, as the Polish system can be chosen on either.
    for (Side side : {Side::Source, Side::Target}) {
        // Mass and volume hide and disable this slot in their own Init, so coming from them it has
        // to be brought back; until then Panel::selectByUser would refuse it.
        showAndEnable(panel, side, landSlot);
        // Replaces the design caption that the Panel constructor gave the slot. Without this, łany
        // would be offered under that other name. Taking the text from the table keeps caption and
        // factor in one place.
        panel.slot(side, landSlot).caption = std::string(polishUnits[landSlot - 1].caption);
    }
    listSystems(panel, listOrder, Polish, Metric);
    clearTextBoxes(panel);
}

// Every pair, within one system too, goes through the square metre.
void Calculate(Panel& panel) { convertThroughBaseUnit(panel, listOrder); }

Systems systems() { return listOrder; }

} // namespace measures::powierzchnia
