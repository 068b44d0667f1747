// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using measures::Side;

namespace {

// The category number of volume, given to FormDriver and switchFromUsedCategory alike.
constexpr int volume = 4;

// The values follow the order of the texts in both lists, and volume has four systems where mass
// has five. A row of the table pairs such a value with a slot counted from 1: Russian 6 to Russian
// 3 is beczki to wiadra, and 1 gives 40.
enum Position { English, Metric, Polish, Russian };

// clang-format off
const ConversionCase cases[] = {
        {"kwarty are litres",                              Polish,  2, Metric,  2, "1",     "1"               },
        {"kwaterki to mililitry",                          Polish,  1, Metric,  1, "1",     "250"             },
        {"korce to hektolitry",                            Polish,  4, Metric,  3, "1",     "1.28"            },
        {"korce to garnce",                                Polish,  4, Polish,  3, "1",     "32"              },
        {"galony to litry",                                English, 3, Metric,  2, "1",     "4.5435"          },
        {"łaszty to galony",                              English, 5, English, 3, "1",     "640"             },
        {"tony rejestrowe to stopy sześć.",              English, 4, English, 1, "1",     "100"             },
        {"stopy sześć. to tony rejestrowe",              English, 1, English, 4, "1",     "0.01"            },
        {"jardy sześć. are not quite 27 stopy sześć.", English, 2, English, 1, "1",     "26.999823415151" },
        {"sążnie sześć. to metry sześć.",            Polish,  6, Metric,  4, "1",     "5.159780352"     },
        {"beczki to wiadra",                               Russian, 6, Russian, 3, "1",     "40"              },
        {"Russian beczki to English baryłki",             Russian, 6, English, 6, "1",     "3.00891474006116"},
        {"metry sześć. to mililitry",                    Metric,  4, Metric,  1, "1",     "1000000"         },
        {"mililitry to metry sześć.",                    Metric,  1, Metric,  4, "1",     "1E-06"           },
        {"empty input converts as 0",                      Russian, 5, English, 2, "",      "0"               },
        {"the result leaves the double range",             Metric,  4, Metric,  1, "1E308", "poza zakresem"   },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Objetosc, ConversionTable, testing::ValuesIn(tableOf(volume, cases)),
                         conversionName);

// Area leaves slot 8 selected on both sides; volume's defaults must move the
// selection onto a slot it uses.
TEST(Objetosc, InitShowsPolishAgainstMetric) {
    FormDriver d(3);
    // Only a category that has been used leaves text in the boxes, which is what gives the checks
    // for empty input and result their force.
    switchFromUsedCategory(d, volume);

    const measures::Panel& panel = d.form.panel;
    EXPECT_EQ(panel.caption, "Merotron - objętość");
    EXPECT_EQ(panel.input.text(), "");
    EXPECT_EQ(panel.result.text(), "");
    const std::vector<std::string> lists{"angielskie", "metryczne", "polskie", "rosyjskie"};
    EXPECT_EQ(panel.sourceList.entries(), lists);
    EXPECT_EQ(panel.targetList.entries(), lists);
    EXPECT_EQ(panel.sourceList.position(), Polish);
    EXPECT_EQ(panel.targetList.position(), Metric);
    // Limited to the first six captions, as Polish volume names six units. What slots 7 and 8
    // still carry from area is not part of this check.
    EXPECT_EQ(sideCaptions(panel, Side::Source, 6),
              (std::vector<std::string>{"kwaterki", "kwarty", "garnce", "korce", "łokcie sześć.",
                                        "sążnie sześć."}));
    // Metric names just four units here, so the comparison stops at slot 4.
    EXPECT_EQ(sideCaptions(panel, Side::Target, 4),
              (std::vector<std::string>{"mililitry (cm sześć.)", "litry (dm sześć.)", "hektolitry",
                                        "metry sześć."}));
    // Slot 2 on both sides means kwarty against litry, a pair that converts 1 to 1.
    EXPECT_EQ(selectedSlot(panel, Side::Source), 2);
    EXPECT_EQ(selectedSlot(panel, Side::Target), 2);
}

// Metric has four volume units and the other systems six, so slots 5 and 6 must disappear and come
// back as the system changes, while the result box stays as it was.
TEST(Objetosc, SystemPicksSetSlots5And6AndKeepTheResult) {
    struct Pick {
        int system;
        int selected;
        const char* selectedCaption;
        bool slots5And6Visible;
    };
    // The order matters. Metric comes first to hide slots 5 and 6, then Russian has to show them
    // again, and English and Polish must keep them visible.
    const Pick picks[] = {
        {Metric,  2, "litry (dm sześć.)", false},
        {Russian, 3, "wiadra",              true },
        {English, 3, "galony",              true },
        {Polish,  2, "kwarty",              true },
    };
    for (Side side : {Side::Source, Side::Target}) {
        FormDriver d(volume);
        // Converting a unit to itself gives a known result, 2, and leaves both lists on Polish
        // with slot 6 selected. The first pick, Metric, is therefore a change on either side, and
        // it has to move the selection from a slot it hides to slot 2.
        EXPECT_EQ(d.convert(Polish, 6, Polish, 6, "2"), "2");
        for (const Pick& pick : picks) {
            d.form.panel.list(side).setPosition(pick.system);
            const std::string where = std::string(side == Side::Source ? "source" : "target") + " system " +
                                      std::to_string(pick.system);
            EXPECT_EQ(selectedSlot(d.form.panel, side), pick.selected) << where;
            EXPECT_EQ(d.slot(side, pick.selected).caption, pick.selectedCaption) << where;
            // These two slots are only hidden for Metric and stay enabled throughout, so showing
            // them again is enough to make them usable.
            for (int k : {5, 6}) {
                EXPECT_EQ(d.slot(side, k).visible, pick.slots5And6Visible) << where << " slot " << k;
                EXPECT_TRUE(d.slot(side, k).enabled) << where << " slot " << k;
            }
            // No volume system reaches slots 7 and 8. Unlike slots 5 and 6 under Metric, they are
            // disabled as well as hidden, whichever system is picked.
            for (int k : {7, 8}) {
                EXPECT_FALSE(d.slot(side, k).visible) << where << " slot " << k;
                EXPECT_FALSE(d.slot(side, k).enabled) << where << " slot " << k;
            }
            // Russian follows Metric, which has no texts for slots 5 and 6, so Russian must write
            // its own before they show. Otherwise the Polish captions from before would reappear.
            if (pick.system == Russian) {
                EXPECT_EQ(d.slot(side, 5).caption, "czetwiert'y") << where;
                EXPECT_EQ(d.slot(side, 6).caption, "beczki") << where;
            }
            // The box still shows the 2 from the conversion before the loop; a pick changes the
            // units but does not recalculate.
            EXPECT_EQ(d.form.panel.result.text(), "2") << where;
        }
    }
}

} // namespace
