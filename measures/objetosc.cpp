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

// The litre is the base, so its factor is 1 both ways: 250 mililitry read as 0.25, which written
// as hektolitry is 0.0025.
constexpr Unit metricUnits[] = {
    {"mililitry (cm sześć.)", [](double v) { return v * 0.001; }, [](double b) { return b * 1000; }},
    {"litry (dm sześć.)",     [](double v) { return v; },         [](double b) { return b; }},
    {"hektolitry",            [](double v) { return v * 100; },   [](double b) { return b / 100; }},
    {"metry sześć.",          [](double v) { return v * 1000; },  [](double b) { return b / 1000; }},
};

// A kwarta equals the litre here, so kwaterki, garnce and korce are plain multiples of the base:
// one korzec reads as 4 * 32 = 128. The two cubic units have factors of their own, given in cubic
// metres and brought to litres by 1000. The łokieć is rounded to four digits, so one sążeń comes
// out as about 27.0004 łokcie, not 27.
constexpr Unit polishUnits[] = {
    {"kwaterki",      [](double v) { return v / 4; },                  [](double b) { return b * 4; }},
    {"kwarty",        [](double v) { return v; },                      [](double b) { return b; }},
    {"garnce",        [](double v) { return v * 4; },                  [](double b) { return b / 4; }},
    {"korce",         [](double v) { return v * 4 * 32; },             [](double b) { return b / 4 / 32; }},
    {"łokcie sześć.", [](double v) { return v * 0.1911 * 1000; },      [](double b) { return b / 0.1911 / 1000; }},
    {"sążnie sześć.", [](double v) { return v * 5.159780352 * 1000; }, [](double b) { return b / 5.159780352 / 1000; }},
};

// Two separate roots: the wiadro of 12.298939 litres carries czarki, krużki and beczki, the
// czetweryk of 26.237737 carries czetwiert'y. A corrected root has to be changed in each unit
// built on it, in both directions. One beczka reads as 12.298939 * 40 = 491.95756 litres.
constexpr Unit russianUnits[] = {
    {"czarki",      [](double v) { return v * 12.298939 / 100; }, [](double b) { return b / 12.298939 * 100; }},
    {"krużki",      [](double v) { return v * 12.298939 / 10; },  [](double b) { return b / 12.298939 * 10; }},
    {"wiadra",      [](double v) { return v * 12.298939; },       [](double b) { return b / 12.298939; }},
    {"czetweryki",  [](double v) { return v * 26.237737; },       [](double b) { return b / 26.237737; }},
    {"czetwiert'y", [](double v) { return v * 26.237737 * 8; },   [](double b) { return b / 26.237737 / 8; }},
    {"beczki",      [](double v) { return v * 12.298939 * 40; },  [](double b) { return b / 12.298939 / 40; }},
};
// clang-format on

constexpr UnitSystem English{.listText = "angielskie", .units = englishUnits, .defaultSlot = 3};
constexpr UnitSystem Metric{.listText = "metryczne", .units = metricUnits, .defaultSlot = 2};
constexpr UnitSystem Polish{.listText = "polskie", .units = polishUnits, .defaultSlot = 2};
// Sets no withinSystem, unlike the Russian systems of mass, since Calculate here has no direct
// path.
constexpr UnitSystem Russian{.listText = "rosyjskie", .units = russianUnits, .defaultSlot = 3};

// The index in this array is the position in both lists, counted from 0.
constexpr const UnitSystem* listOrder[] = {&English, &Metric, &Polish, &Russian};

} // namespace

// The unused slots are hidden before the systems are listed: a list position set while listing
// raises onChange at once, so its handler already finds slots 7 and 8 out of use.
void Init(Panel& panel) {
    setCategoryCaption(panel, captionSuffix);
    // No system has more than six units.
    hideAndDisable(panel, Side::Source, 8);
    hideAndDisable(panel, Side::Target, 8);
    hideAndDisable(panel, Side::Target, 7);
    hideAndDisable(panel, Side::Source, 7);
    listSystems(panel, listOrder, Polish, Metric);
    clearTextBoxes(panel);
}

// Every pair, within one system too, goes through the litre.
void Calculate(Panel& panel) { convertThroughBaseUnit(panel, listOrder); }

Systems systems() { return listOrder; }

} // namespace measures::objetosc
