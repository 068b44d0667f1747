// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using measures::Side;

namespace {

constexpr int volume = 4;

enum Position { English, Metric, Polish, Russian };

TEST(Objetosc, ConvertsThroughTheLitre) {
    const ConversionCase cases[] = {
        {"kwarty are litres",                              Polish,  2, Metric,  2, "1", "1"               },
        {"kwaterki to mililitry",                          Polish,  1, Metric,  1, "1", "250"             },
        {"korce to hektolitry",                            Polish,  4, Metric,  3, "1", "1.28"            },
        {"korce to garnce",                                Polish,  4, Polish,  3, "1", "32"              },
        {"galony to litry",                                English, 3, Metric,  2, "1", "4.5435"          },
        {"łaszty to galony",                              English, 5, English, 3, "1", "640"             },
        {"tony rejestrowe to stopy sześć.",              English, 4, English, 1, "1", "100"             },
        {"stopy sześć. to tony rejestrowe",              English, 1, English, 4, "1", "0.01"            },
        {"jardy sześć. are not quite 27 stopy sześć.", English, 2, English, 1, "1", "26.999823415151" },
        {"sążnie sześć. to metry sześć.",            Polish,  6, Metric,  4, "1", "5.159780352"     },
        {"beczki to wiadra",                               Russian, 6, Russian, 3, "1", "40"              },
        {"Russian beczki to English baryłki",             Russian, 6, English, 6, "1", "3.00891474006116"},
        {"metry sześć. to mililitry",                    Metric,  4, Metric,  1, "1", "1000000"         },
        {"mililitry to metry sześć.",                    Metric,  1, Metric,  4, "1", "1E-06"           },
    };
    expectConversions(volume, cases);
}

TEST(Objetosc, EmptyAndOverflowingInputs) {
    FormDriver d(volume);
    EXPECT_EQ(d.convert(Russian, 5, English, 2, ""), "0");
    EXPECT_EQ(d.convert(Metric, 4, Metric, 1, "1E308"), "poza zakresem");
}

// sążnie sześć. and krużki come back one unit in the last place off 1.
TEST(Objetosc, EveryUnitToItselfGivesOne) {
    const std::array<int, 4> unitCounts{6, 4, 6, 6};
    FormDriver d(volume);
    for (int system = English; system <= Russian; ++system)
        for (int slot = 1; slot <= unitCounts[static_cast<std::size_t>(system)]; ++slot)
            EXPECT_EQ(d.convert(system, slot, system, slot, "1"), "1")
                << "system " << system << " slot " << slot;
}

void expectSide(const measures::Panel& panel, Side side, const std::vector<std::string>& captions,
                int selected) {
    const int shown = static_cast<int>(captions.size());
    for (int k = 1; k <= 8; ++k) {
        const measures::UnitSlot& slot = panel.slot(side, k);
        if (k <= shown) {
            EXPECT_EQ(slot.caption, captions[static_cast<std::size_t>(k - 1)]) << "slot " << k;
        }
        EXPECT_EQ(slot.selected, k == selected) << "slot " << k;
        EXPECT_EQ(slot.visible, k <= shown) << "slot " << k;
        EXPECT_EQ(slot.enabled, k <= 6) << "slot " << k;
    }
}

// Area leaves slot 8 selected on both sides; volume's defaults must move the
// selection onto a slot it uses.
TEST(Objetosc, InitShowsPolishAgainstMetric) {
    FormDriver d(3);
    d.form.panel.select(Side::Source, 8);
    d.form.panel.select(Side::Target, 8);
    d.form.panel.Text1.setText("5");
    d.form.Command1_Click();
    d.form.mnuMiaraM_Click(volume);

    const measures::Panel& panel = d.form.panel;
    EXPECT_EQ(panel.caption, "Merotron - objętość");
    EXPECT_EQ(panel.Text1.text(), "");
    EXPECT_EQ(panel.Text2.text(), "");
    const std::vector<std::string> lists{"angielskie", "metryczne", "polskie", "rosyjskie"};
    EXPECT_EQ(panel.Combo1.entries(), lists);
    EXPECT_EQ(panel.Combo2.entries(), lists);
    EXPECT_EQ(panel.Combo1.position(), Polish);
    EXPECT_EQ(panel.Combo2.position(), Metric);
    expectSide(panel, Side::Source,
               {"kwaterki", "kwarty", "garnce", "korce", "łokcie sześć.", "sążnie sześć."}, 2);
    expectSide(panel, Side::Target,
               {"mililitry (cm sześć.)", "litry (dm sześć.)", "hektolitry", "metry sześć."}, 2);
}

TEST(Objetosc, SystemPicksSetSlots5And6AndKeepTheResult) {
    struct Pick {
        int system;
        int selected;
        const char* selectedCaption;
        bool slots5And6Visible;
    };
    const Pick picks[] = {
        {Metric,  2, "litry (dm sześć.)", false},
        {Russian, 3, "wiadra",              true },
        {English, 3, "galony",              true },
        {Polish,  2, "kwarty",              true },
    };
    for (Side side : {Side::Source, Side::Target}) {
        FormDriver d(volume);
        EXPECT_EQ(d.convert(Polish, 6, Polish, 6, "2"), "2");
        for (const Pick& pick : picks) {
            d.form.panel.list(side).setPosition(pick.system);
            const std::string where = std::string(side == Side::Source ? "source" : "target") + " system " +
                                      std::to_string(pick.system);
            EXPECT_EQ(d.form.panel.selectedSlot(side), pick.selected) << where;
            EXPECT_EQ(d.slot(side, pick.selected).caption, pick.selectedCaption) << where;
            for (int k : {5, 6}) {
                EXPECT_EQ(d.slot(side, k).visible, pick.slots5And6Visible) << where << " slot " << k;
                EXPECT_TRUE(d.slot(side, k).enabled) << where << " slot " << k;
            }
            for (int k : {7, 8}) {
                EXPECT_FALSE(d.slot(side, k).visible) << where << " slot " << k;
                EXPECT_FALSE(d.slot(side, k).enabled) << where << " slot " << k;
            }
            if (pick.system == Russian) {
                EXPECT_EQ(d.slot(side, 5).caption, "czetwiert'y") << where;
                EXPECT_EQ(d.slot(side, 6).caption, "beczki") << where;
            }
            EXPECT_EQ(d.form.panel.Text2.text(), "2") << where;
        }
    }
}

} // namespace
