// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using measures::Side;

namespace {

// The category number of area. The tests for mass and volume write it as a plain 3 when they start
// from area.
constexpr int area = 3;

// Matches the order of the list texts, so a value can be passed to setPosition as it is. In the
// table it comes before a slot counted from 1: Polish 8 to Polish 6 is łany to stajania, and 1
// gives 18.
enum Position { English, Metric, Polish, Russian };

// clang-format off
const ConversionCase cases[] = {
        {"Polish łokcie kw. to metry kw.",      Polish,  3, Metric,  3, "1",     "0.331776"         },
        {"English akry to ary",                  English, 4, Metric,  4, "1",     "40.46724"         },
        {"Russian dziesiatyny to hektary",       Russian, 6, Metric,  5, "1",     "1.092500664"      },
        {"dziesiatyny ekon. to dziesiatyny",     Russian, 7, Russian, 6, "1",     "1.33333333333333" },
        {"łany to stajania",                    Polish,  8, Polish,  6, "1",     "18"               },
        {"Polish włóki to morgi",              Polish,  7, Polish,  5, "1",     "30"               },
        {"Polish cale kw. to English cale kw.",  Polish,  1, English, 1, "1",     "0.892831001076426"},
        {"English cale kw. to Russian cale kw.", English, 1, Russian, 1, "1",     "1"                },
        {"English włóki to Polish włóki",    English, 5, Polish,  7, "1",     "0.722794495884774"},
        {"kilometry kw. to milimetry kw.",       Metric,  6, Metric,  1, "1",     "1000000000000"    },
        {"milimetry kw. to kilometry kw.",       Metric,  1, Metric,  6, "1",     "1E-12"            },
        {"empty input converts as 0",            English, 7, Polish,  8, "",      "0"                },
        {"the result leaves the double range",   Metric,  6, Metric,  1, "1E308", "poza zakresem"    },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Powierzchnia, ConversionTable, testing::ValuesIn(tableOf(area, cases)),
                         conversionName);

// Mass leaves slot 8 hidden, disabled and captioned "sznury miernicze"; area
// must show, enable and caption it itself.
TEST(Powierzchnia, InitShowsPolishAgainstMetric) {
    FormDriver d(1);
    // Puts text into the boxes while mass is still current, so that finding them empty later shows
    // that choosing area cleared them.
    d.form.panel.input.setText("5");
    d.form.Command1_Click();
    d.form.mnuMiaraM_Click(area);

    const measures::Panel& panel = d.form.panel;
    EXPECT_EQ(panel.caption, "Merotron - powierzchnia");
    EXPECT_EQ(panel.input.text(), "");
    EXPECT_EQ(panel.result.text(), "");
    const std::vector<std::string> lists{"angielskie", "metryczne", "polskie", "rosyjskie"};
    EXPECT_EQ(panel.sourceList.entries(), lists);
    EXPECT_EQ(panel.targetList.entries(), lists);
    EXPECT_EQ(panel.sourceList.position(), Polish);
    EXPECT_EQ(panel.targetList.position(), Metric);
    // Polish area names eight units and fills the whole side, so all captions are compared and
    // none may remain from mass.
    EXPECT_EQ(sideCaptions(panel, Side::Source),
              (std::vector<std::string>{"cale kw.", "stopy kw.", "łokcie kw.", "pręty kw.", "morgi",
                                        "stajania", "włóki", "łany"}));
    // Metric area names six units, so the captions of target slots 7 and 8 are left out of the
    // comparison.
    EXPECT_EQ(sideCaptions(panel, Side::Target, 6),
              (std::vector<std::string>{"milimetry kw.", "centymetry kw.", "metry kw.", "ary", "hektary",
                                        "kilometry kw."}));
    for (Side side : {Side::Source, Side::Target}) {
        EXPECT_EQ(selectedSlot(panel, side), 3);
        // Slot 8 is needed only where eight units are listed, which here is the Polish source
        // side. The Metric target side keeps it hidden, yet it is enabled on both sides, so a
        // later pick of Polish only has to show it.
        EXPECT_EQ(panel.slot(side, 8).visible, side == Side::Source);
        EXPECT_TRUE(panel.slot(side, 8).enabled);
    }
}

TEST(Powierzchnia, SystemPicksSetSlots7And8AndKeepTheResult) {
    // There is no field for the selected slot, because all four area systems select slot 3. Its
    // caption tells them apart instead.
    struct Pick {
        int system;
        const char* slot3Caption;
        bool slot7Visible;
        bool slot8Visible;
    };
    // English must hide slot 8, Metric must hide slot 7 too, Russian brings back slot 7 alone and
    // Polish both. Polish has to stay last, because the caption checks after the loop depend on
    // it.
    const Pick picks[] = {
        {English, "jardy kw.",    true,  false},
        {Metric,  "metry kw.",    false, false},
        {Russian, "sążnie kw.", true,  false},
        {Polish,  "łokcie kw.",  true,  true },
    };
    for (Side side : {Side::Source, Side::Target}) {
        FormDriver d(area);
        EXPECT_EQ(d.convert(Polish, 8, Polish, 8, "2"), "2");
        d.form.panel.list(side).setPosition(Polish);
        // Slot 8 exists for Polish alone, so the first pick, English, has to hide the selected
        // slot and move the selection to slot 3. For the later picks the selection is already
        // there and must simply end up there again.
        d.form.panel.select(side, 8);
        for (const Pick& pick : picks) {
            d.form.panel.list(side).setPosition(pick.system);
            const std::string where = std::string(side == Side::Source ? "source" : "target") + " system " +
                                      std::to_string(pick.system);
            EXPECT_EQ(selectedSlot(d.form.panel, side), 3) << where;
            EXPECT_EQ(d.slot(side, 3).caption, pick.slot3Caption) << where;
            EXPECT_EQ(d.slot(side, 7).visible, pick.slot7Visible) << where;
            EXPECT_EQ(d.slot(side, 8).visible, pick.slot8Visible) << where;
            // Hidden or not, slot 8 stays enabled for every area system, unlike in mass and
            // volume, where it is disabled.
            EXPECT_TRUE(d.slot(side, 8).enabled) << where;
            EXPECT_EQ(d.form.panel.result.text(), "2") << where;
        }
        // Russian used slot 7 for a unit of its own just before, so Polish must have written
        // "włóki" there again. Visibility alone would not show that.
        EXPECT_EQ(d.slot(side, 7).caption, "włóki");
        EXPECT_EQ(d.slot(side, 8).caption, "łany");
    }
}

} // namespace
