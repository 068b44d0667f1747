// SPDX-License-Identifier: GPL-3.0-or-later
#include "category_setup.h"
#include "converter.h"
#include "form_driver.h"
#include "masa.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using measures::Panel;
using measures::Side;
namespace masa = measures::masa;

namespace {

// FormDriver's constructor and mnuMiaraM_Click both take this number, so one constant serves to
// start in the category and to switch to it.
constexpr int mass = 1;

// The order carries meaning: each value is a position in both unit system lists, an index into
// masa::category.systems and an index into listTexts. The enum is unscoped so that its values
// convert to the int fields of the case tables without a cast.
enum Position { English, Metric, Polish, Russian, RussianApothecary };

// Must stay in the order of Position, because the tests below index it with a system number to
// label their failures. It is also the exact content expected of both lists.
const std::vector<std::string> listTexts{"angielskie", "metryczne", "polskie", "rosyjskie", "ros. apteczne"};

const char* sideName(Side side) { return side == Side::Source ? "source" : "target"; }

// clang-format off
const ConversionCase cases[] = {
        {"Polish funty to kilogramy",                 Polish,            3, Metric,            4, "1",        "0.405504"        },
        {"five Polish funty to kilogramy",            Polish,            3, Metric,            4, "5",        "2.02752"         },
        {"kilogramy to funty (lbs)",                  Metric,            4, English,           7, "1",        "2.20462126094856"},
        {"tony to miligramy within metric",           Metric,            6, Metric,            1, "1",        "1000000000"      },
        {"Russian funty to zołotniki directly",       Russian,           4, Russian,           2, "1",        "96"              },
        {"Russian funty to dole directly",            Russian,           4, Russian,           1, "1",        "9216"            },
        {"pudy to Russian funty directly",            Russian,           5, Russian,           4, "1",        "40"              },
        {"berkowce to dole directly",                 Russian,           6, Russian,           1, "1",        "3686400"         },
        {"apothecary funty to grany directly",        RussianApothecary, 5, RussianApothecary, 1, "1",        "5760"            },
        {"apothecary uncje to drachmy directly",      RussianApothecary, 4, RussianApothecary, 3, "1",        "8"               },
        {"funty (lbs) to grany go through kilograms", English,           7, English,           1, "1",        "7000.00003750918"},
        {"Russian łuty to Polish łuty",               Russian,           3, Polish,            2, "1",        "1.00991264204545"},
        {"kilogramy to Polish funty divide in order", Metric,            4, Polish,            3, "20.85714", "51.4351029829545"},
        {"two Russian systems go through kilograms",  Russian,           4, RussianApothecary, 5, "1",        "1.142857130897"  },
        {"a comma ends the number",                   Polish,            3, Metric,            4, "5,9",      "2.02752"         },
        {"empty input converts as 0",                 English,           1, Polish,            5, "",         "0"               },
        {"the result leaves the double range",        Metric,            6, Metric,            1, "1E308",    "poza zakresem"   },
        {"the input lies beyond the double range",    Metric,            4, Metric,            4, "1E999",    "poza zakresem"   },
        {"the direct path leaves the double range",   Russian,           6, Russian,           1, "1E306",    "poza zakresem"   },
        {"the regional separator",                    Polish,            3, Metric,            4, "1",        "0,405504",        ","},
        {"five Polish funty with the separator",      Polish,            3, Metric,            4, "5",        "2,02752",         ","},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Masa, ConversionTable, testing::ValuesIn(tableOf(mass, cases)), conversionName);

// The stored Russian factors are not exact multiples of one another, so the
// direct path and the path through kilograms give different results.
TEST(Masa, RussianPairSkipsTheKilogram) {
    FormDriver d(mass);
    EXPECT_EQ(d.convert(Russian, 4, Russian, 2, "1"), "96");
    // The Position value picks the system straight from the category, so that the stored factors
    // can be used without the form and its choice of path.
    const measures::UnitSystem& russian = *masa::category.systems[static_cast<std::size_t>(Russian)];
    // Units count from 0 while slots count from 1, so units[3] is slot 4 (funty) and units[1] is
    // slot 2 (zołotniki). The inner call turns 1 funt into kilograms and the outer one turns those
    // into zołotniki. The result is 96.000003281862 where the form gives 96, so the form cannot
    // have taken this path.
    const double throughKilograms = russian.units[1].target(russian.units[3].source(1));
    EXPECT_EQ(measures::formatNumber(throughKilograms, "."), "96.000003281862");
}

// Starts once from the window's creation state and once from area, which
// leaves slot 8 selected and captioned, boxes filled and other captions.
TEST(Masa, InitSetsUpPolishAgainstMetric) {
    for (bool fromArea : {false, true}) {
        FormDriver d(fromArea ? 3 : mass);
        Panel& panel = d.form.panel;
        // Read before the switch, because the captions of slots that mass does not use are
        // expected to survive it. They form the tail of the expected lists further down.
        const std::vector<std::string> sourceBefore = sideCaptions(panel, Side::Source);
        const std::vector<std::string> targetBefore = sideCaptions(panel, Side::Target);
        if (fromArea) {
            switchFromUsedCategory(d, mass);
        } else {
            // Fills the input and runs a conversion first. Without this the boxes could be empty
            // from the start, and the checks for empty text would pass even if choosing mass
            // cleared nothing. Mass is already the current category here, so the click must set it
            // up again in full.
            panel.input.setText("5");
            d.form.Command1_Click();
            d.form.mnuMiaraM_Click(mass);
        }

        const char* start = fromArea ? "after area" : "after mass";
        EXPECT_EQ(panel.caption, "Merotron - masa") << start;
        EXPECT_EQ(panel.sourceList.entries(), listTexts) << start;
        EXPECT_EQ(panel.targetList.entries(), listTexts) << start;
        EXPECT_EQ(panel.sourceList.position(), Polish) << start;
        EXPECT_EQ(panel.targetList.position(), Metric) << start;
        EXPECT_EQ(panel.input.text(), "") << start;
        EXPECT_EQ(panel.result.text(), "") << start;

        std::vector<std::string> source{"grany", "łuty", "funty", "kamienie", "centnary"};
        // Polish mass names five units, so only slots 1 to 5 get new captions. begin() + 5 is the
        // old caption of slot 6, and slots 6 to 8 must still hold what they held before.
        source.insert(source.end(), sourceBefore.begin() + 5, sourceBefore.end());
        std::vector<std::string> target{"miligramy", "gramy", "dekagramy", "kilogramy", "centnary", "tony"};
        // Metric names six units, which leaves just slots 7 and 8 with their old captions.
        target.insert(target.end(), targetBefore.begin() + 6, targetBefore.end());
        EXPECT_EQ(sideCaptions(panel, Side::Source), source) << start;
        EXPECT_EQ(sideCaptions(panel, Side::Target), target) << start;

        // Visibility and enabling follow different rules. Polish shows five slots and Metric six,
        // yet slots 1 to 7 are enabled on both sides, so source slots 6 and 7 are hidden but
        // enabled. Only slot 8 is both hidden and disabled.
        for (int k = 1; k <= 8; ++k) {
            const measures::UnitSlot& from = panel.slot(Side::Source, k);
            const measures::UnitSlot& to = panel.slot(Side::Target, k);
            EXPECT_EQ(from.selected, k == 3) << start << " source slot " << k;
            EXPECT_EQ(from.visible, k <= 5) << start << " source slot " << k;
            EXPECT_EQ(from.enabled, k <= 7) << start << " source slot " << k;
            EXPECT_EQ(to.selected, k == 4) << start << " target slot " << k;
            EXPECT_EQ(to.visible, k <= 6) << start << " target slot " << k;
            EXPECT_EQ(to.enabled, k <= 7) << start << " target slot " << k;
        }
    }
}

// With no earlier category to leave captions behind, unused slots still carry those the window was
// created with. Polish leaves slots 6 to 8 alone and Metric slots 7 and 8, so "Option6" shows up
// on the source side while the target side has "tony" there.
TEST(Masa, InitAtStartUpKeepsTheCreationCaptionsOfUnusedSlots) {
    FormDriver d(mass);
    EXPECT_EQ(sideCaptions(d.form.panel, Side::Source),
              (std::vector<std::string>{"grany", "łuty", "funty", "kamienie", "centnary", "Option6",
                                        "Option7", "sznury miernicze"}));
    EXPECT_EQ(sideCaptions(d.form.panel, Side::Target),
              (std::vector<std::string>{"miligramy", "gramy", "dekagramy", "kilogramy", "centnary", "tony",
                                        "Option15", "sznury miernicze"}));
}

// What one unit system must look like on either side. The system field is a Position, defaultSlot
// counts from 1, and the length of captions tells how many slots get a new text. Slots 6 and 7
// have flags of their own because they are the ones whose visibility differs between the mass
// systems.
struct ShowCase {
    int system;
    int defaultSlot;
    bool slot6Visible;
    bool slot7Visible;
    std::vector<std::string> captions;
};

// clang-format off
const ShowCase showCases[] = {
    {English,           7, true,  true,  {"grany", "penny weights", "uncje troy", "funty troy", "drams", "uncje", "funty (lbs)"}},
    {Metric,            4, true,  false, {"miligramy", "gramy", "dekagramy", "kilogramy", "centnary", "tony"}},
    {Polish,            3, false, false, {"grany", "łuty", "funty", "kamienie", "centnary"}},
    {Russian,           4, true,  false, {"dole", "zołotniki", "łuty", "funty", "pudy", "berkowce"}},
    {RussianApothecary, 5, false, false, {"grany", "skrupuły", "drachmy", "uncje", "funty"}},
};
// clang-format on

// Leaves every slot of the side in the opposite of what the Show procedure
// must produce: a stale caption, slot 8 selected, slots 6 and 7 flipped.
void spoil(Panel& panel, Side side, const ShowCase& c) {
    for (int k = 1; k <= 8; ++k)
        panel.slot(side, k).caption = "stale";
    // No row of showCases has slot 8 as its default (they use 7, 4, 3, 4 and 5), so a correct
    // selection afterwards cannot be left over from before.
    panel.select(side, 8);
    panel.slot(side, 6).visible = !c.slot6Visible;
    panel.slot(side, 7).visible = !c.slot7Visible;
}

// Expects the state that spoil prepared, overwritten by the system in c. It therefore only makes
// sense after spoil has run on the same side with the same case.
void expectShown(const Panel& panel, Side side, const ShowCase& c, const std::string& where) {
    const int n = static_cast<int>(c.captions.size());
    for (int k = 1; k <= 8; ++k) {
        const measures::UnitSlot& slot = panel.slot(side, k);
        // Slots past the last caption must keep the text set by spoil. For Polish n is 5, so slots
        // 6 to 8 stay "stale"; for English n is 7 and only slot 8 does.
        const std::string expected = k <= n ? c.captions[static_cast<std::size_t>(k - 1)] : "stale";
        EXPECT_EQ(slot.caption, expected) << where << " slot " << k;
        EXPECT_EQ(slot.selected, k == c.defaultSlot) << where << " slot " << k;
        // Slots 1 to 5 are visible in every mass system and slot 8 in none, which leaves slots 6
        // and 7 to the flags of the case.
        const bool visible = k <= 5 || (k == 6 && c.slot6Visible) || (k == 7 && c.slot7Visible);
        EXPECT_EQ(slot.visible, visible) << where << " slot " << k;
        // Hiding does not disable: slots 6 and 7 stay enabled even for Polish, which shows
        // neither. Since spoil leaves this flag alone, the check also shows that changing the
        // system does not disturb it.
        EXPECT_EQ(slot.enabled, k < 8) << where << " slot " << k;
    }
}

// Calls showUnits directly instead of going through the list, so each system is tested apart from
// the handling of list picks. The side that was not named must keep its captions and its
// selection.
TEST(Masa, EachShowProcedureSetsItsSide) {
    for (Side side : {Side::Source, Side::Target}) {
        const Side other = side == Side::Source ? Side::Target : Side::Source;
        for (const ShowCase& c : showCases) {
            // A new form for every case, so nothing set by the previous system can help the next
            // one pass.
            FormDriver d(mass);
            Panel& panel = d.form.panel;
            const std::vector<std::string> otherCaptions = sideCaptions(panel, other);
            const int otherSelected = selectedSlot(panel, other);
            const std::string where =
                std::string(sideName(side)) + " " + listTexts[static_cast<std::size_t>(c.system)];
            spoil(panel, side, c);
            measures::showUnits(panel, side, *masa::category.systems[static_cast<std::size_t>(c.system)],
                                masa::category.systems);
            expectShown(panel, side, c, where);
            EXPECT_EQ(sideCaptions(panel, other), otherCaptions) << where;
            EXPECT_EQ(selectedSlot(panel, other), otherSelected) << where;
        }
    }
}

// Picking the systems in list order changes the position at every step, so
// every pick runs the Show procedure of the system at the new position.
TEST(Masa, ListPicksRunTheShowProcedureOfTheirPosition) {
    for (Side side : {Side::Source, Side::Target}) {
        FormDriver d(mass);
        Panel& panel = d.form.panel;
        for (const ShowCase& c : showCases) {
            // One form serves all five picks, so the side is spoiled again before each. Otherwise
            // a caption shared by neighbours, such as "uncje" in slot 4 of the last system or
            // "funty" in slot 4 of Russian, could be mistaken for a fresh one.
            spoil(panel, side, c);
            panel.list(side).setPosition(c.system);
            expectShown(panel, side, c,
                        std::string(sideName(side)) + " " + listTexts[static_cast<std::size_t>(c.system)]);
        }
    }
}

// English selects slot 7 by default, but Polish keeps that slot hidden. Coming from Polish, the
// pick must both select the slot and show it; going back must move the selection to slot 3, so
// that it does not stay on a hidden slot. The second round starts from captions that English has
// already written.
TEST(Masa, EnglishSelectsSlot7StillHiddenFromPolish) {
    for (Side side : {Side::Source, Side::Target}) {
        FormDriver d(mass);
        Panel& panel = d.form.panel;
        panel.list(side).setPosition(Polish);
        // An ASSERT, because the rest proves nothing if slot 7 is visible before English is
        // picked.
        ASSERT_FALSE(panel.slot(side, 7).visible) << sideName(side);

        panel.list(side).setPosition(English);
        EXPECT_EQ(selectedSlot(panel, side), 7) << sideName(side);
        EXPECT_TRUE(panel.slot(side, 6).visible) << sideName(side);
        EXPECT_TRUE(panel.slot(side, 7).visible) << sideName(side);

        panel.list(side).setPosition(Polish);
        EXPECT_EQ(selectedSlot(panel, side), 3) << sideName(side);
        EXPECT_FALSE(panel.slot(side, 6).visible) << sideName(side);
        EXPECT_FALSE(panel.slot(side, 7).visible) << sideName(side);
        // Polish writes five captions only, so the text that English put into slot 7 stays there
        // unseen.
        EXPECT_EQ(panel.slot(side, 7).caption, "funty (lbs)") << "hiding keeps the caption";

        panel.list(side).setPosition(English);
        EXPECT_EQ(selectedSlot(panel, side), 7) << sideName(side);
        EXPECT_TRUE(panel.slot(side, 7).visible) << sideName(side);
    }
}

// Picking a system neither clears nor recalculates. The result 2.02752, worked out for 5 Polish
// funty in kilogramy, stays in its box even when the selected units no longer match it, until
// another action changes it.
TEST(Masa, SystemPickKeepsInputAndResult) {
    for (Side side : {Side::Source, Side::Target}) {
        FormDriver d(mass);
        Panel& panel = d.form.panel;
        const std::string result = d.convert(Polish, 3, Metric, 4, "5");
        // Each system differs from the one before it, and English differs from both the Polish and
        // the Metric that the conversion leaves in the lists. Every step is thus a real change of
        // position.
        for (int system : {English, RussianApothecary, Russian, Metric, Polish}) {
            panel.list(side).setPosition(system);
            const std::string where =
                std::string(sideName(side)) + " " + listTexts[static_cast<std::size_t>(system)];
            EXPECT_EQ(panel.input.text(), "5") << where;
            EXPECT_EQ(panel.result.text(), result) << where;
        }
    }
}

} // namespace
