// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using measures::Side;

namespace {

// Checks the length category through the window's panel, from choosing the category to the text in
// the result box. The table of cases goes to the shared ConversionTable test, while the tests
// below look at what the conversions don't show: captions, default units, hidden slots and the
// copying of input. They rest on two facts about the panel: a list acts only when its position
// changes, and hiding a slot neither disables it nor clears its caption. Each test builds its own
// driver, so no panel state passes between tests.
constexpr int length = 2;

// The values are list positions, passed to setPosition and used as indexes into listTexts, so the
// two must keep the same order.
enum Position { Road, English, Metric, Polish, Russian };

const std::vector<std::string> listTexts{"drożne", "angielskie", "metryczne", "polskie", "rosyjskie"};

// The one system here with eight units, and so the only one that shows slot 8.
const std::vector<std::string> polishCaptions{"linie",  "cale",    "stopy", "łokcie",
                                              "sążnie", "pręciki", "pręty", "sznury miernicze"};
// Seven units, so slot 8 stays hidden and keeps whatever caption was last written there.
const std::vector<std::string> metricCaptions{"milimetry", "centymetry", "decymetry", "metry",
                                              "dekametry", "hektometry", "kilometry"};

// clang-format off
const ConversionCase cases[] = {
        {"Polish sążnie to metry",                         Polish,  5, Metric,  4, "1",      "1.728"            },
        {"Polish pręciki to metry",                        Polish,  6, Metric,  4, "1",      "0.432"            },
        {"mile polskie to kilometry",                      Road,    7, Metric,  7, "1",      "8.534312"         },
        {"mile angielskie to metry",                       Road,    5, Metric,  4, "1",      "1609.3148544"     },
        {"wiorsty rosyjskie to metry",                     Road,    6, Metric,  4, "1",      "1066.78068"       },
        {"mile morskie (wł.) to metry",                    Road,    4, Metric,  4, "1",      "1853.1504384"     },
        {"arszyny to centymetry",                          Russian, 6, Metric,  2, "1",      "71.118712"        },
        {"metry to arszyny",                               Metric,  4, Russian, 6, "1",      "1.40609970551773" },
        {"English cale to Russian cale",                   English, 1, Russian, 2, "1",      "1"                },
        {"Polish cale to English cale",                    Polish,  2, English, 1, "1",      "0.944899002107912"},
        {"furlongs to chains",                             English, 7, English, 6, "1",      "10"               },
        {"chains to links",                                English, 6, English, 5, "1",      "100"              },
        {"sznury miernicze to linie",                      Polish,  8, Polish,  1, "1",      "21600"            },
        {"Russian sążnie to werszki",                      Russian, 4, Russian, 5, "1",      "48"               },
        {"arszyny to stopy",                               Russian, 6, Russian, 3, "1",      "2.33333333333333" },
        {"mile pocztowe to mile geograficzne",             Road,    1, Road,    2, "1",      "1.00634736671878" },
        {"mile polskie to wiorsty rosyjskie",              Road,    7, Road,    6, "1",      "8.00006239333093" },
        {"metric within itself goes through the metre",    Metric,  7, Metric,  1, "1",      "1000000"          },
        // Through the metre these three give a last digit one higher or lower.
        {"English fathoms to links count feet",            English, 4, English, 5, "7",      "63.6363636363636" },
        {"Russian linie to werszki count feet",            Russian, 1, Russian, 5, "11",     "0.628571428571428"},
        {"Polish linie to cale count sążnie",              Polish,  1, Polish,  2, "118",    "9.83333333333334" },
        {"a comma ends the number outside the copy paths", Road,    1, Road,    2, "1,5",    "1.00634736671878" },
        {"arszyny to werszki reads the number",            Russian, 6, Russian, 5, "1,5",    "16"               },
        {"werszki to arszyny reads the number",            Russian, 5, Russian, 6, "1.50",   "0.09375"          },
        {"empty input is 0",                               Polish,  8, Road,    1, "",       "0"                },
        {"overflow in the source computation",             Road,    7, Metric,  1, "1E308",  "poza zakresem"    },
        {"negative overflow",                              Road,    7, Metric,  1, "-1E308", "poza zakresem"    },
        {"overflow in the target computation",             Metric,  4, Metric,  1, "1E306",  "poza zakresem"    },
        {"the regional separator",                         Polish,  5, Metric,  4, "1",      "1,728",            ","},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Dlugosc, ConversionTable, testing::ValuesIn(tableOf(length, cases)), conversionName);

// The driver has already chosen length once. The test then spoils the panel and chooses length
// again, so the checks show that Init itself rewrites this state.
TEST(Dlugosc, InitSetsUpThePanel) {
    FormDriver d(length);
    measures::MainForm& form = d.form;
    // What another category may leave behind in the slot 8 captions and the boxes.
    form.panel.Option(8).caption = "left over";
    // Options 9 to 16 are target slots 1 to 8, so this is target slot 8. It is hidden under the
    // metric system, yet its caption must be replaced as well, because a later pick of the Polish
    // system shows it.
    form.panel.Option(16).caption = "left over";
    form.panel.input.setText("5");
    // Filled after the input, because a change of the input empties the result. In the other order
    // the box would be empty before Init ran.
    form.panel.result.setText("7");
    form.mnuMiaraM_Click(length);

    EXPECT_EQ(form.panel.caption, "Merotron - długość");
    EXPECT_EQ(form.panel.sourceList.entries(), listTexts);
    EXPECT_EQ(form.panel.targetList.entries(), listTexts);
    EXPECT_EQ(form.panel.sourceList.position(), Polish);
    EXPECT_EQ(form.panel.targetList.position(), Metric);

    EXPECT_EQ(sideCaptions(d.form.panel, Side::Source, 8), polishCaptions);
    EXPECT_EQ(selectedSlot(form.panel, Side::Source), 5);
    // The metric units fill slots 1 to 7; the eighth caption is the Polish one that Init writes on
    // both sides.
    std::vector<std::string> targetCaptions = metricCaptions;
    targetCaptions.push_back("sznury miernicze");
    EXPECT_EQ(sideCaptions(d.form.panel, Side::Target, 8), targetCaptions);
    EXPECT_EQ(selectedSlot(form.panel, Side::Target), 4);

    for (int number = 1; number <= 16; ++number) {
        // The source side shows Polish with all eight slots, the target side metric with seven, so
        // Option 16 alone is hidden.
        EXPECT_EQ(form.panel.Option(number).visible, number != 16) << "Option" << number;
        EXPECT_TRUE(form.panel.Option(number).enabled) << "Option" << number;
    }
    EXPECT_EQ(form.panel.input.text(), "");
    EXPECT_EQ(form.panel.result.text(), "");
}

// The captions are those of the system's own units. Slots after them are checked for visibility
// only, since they may hold another system's text.
struct ShowCase {
    int system;
    std::vector<std::string> captions;
    int defaultSlot;
    bool slot7Visible;
    bool slot8Visible;
};

TEST(Dlugosc, EachSystemShowsItsUnits) {
    const ShowCase cases[] = {
        {Road,
         {"mile pocztowe (prus.)", "mile geograficzne (niem.)", "mile francuskie", "mile morskie (wł.)",
          "mile angielskie", "wiorsty rosyjskie", "mile polskie"},
         4,                                                                                true,
         false                                                                                         },
        {English, {"cale", "stopy", "jardy", "fathoms", "links", "chains", "furlongs"}, 2, true,  false},
        {Metric,  metricCaptions,                                                       4, true,  false},
        {Polish,  polishCaptions,                                                       5, true,  true },
        {Russian, {"linie", "cale", "stopy", "sążnie", "werszki", "arszyny"},         3, false, false},
    };
    for (Side side : {Side::Source, Side::Target}) {
        FormDriver d(length);
        // Picking the systems in list order changes the position every time.
        for (const ShowCase& c : cases) {
            // No system here has slot 1 as its default, so the selection checked below must come
            // from the list pick and can't be left from before.
            d.form.panel.select(side, 1);
            d.form.panel.list(side).setPosition(c.system);
            const std::string row = listTexts[static_cast<std::size_t>(c.system)];
            // Compares only as many slots as the system has units: six for Russian, eight for
            // Polish.
            EXPECT_EQ(sideCaptions(d.form.panel, side, static_cast<int>(c.captions.size())), c.captions)
                << row;
            EXPECT_EQ(selectedSlot(d.form.panel, side), c.defaultSlot) << row;
            for (int slot = 1; slot <= 6; ++slot)
                EXPECT_TRUE(d.slot(side, slot).visible) << row << " slot " << slot;
            EXPECT_EQ(d.slot(side, 7).visible, c.slot7Visible) << row;
            EXPECT_EQ(d.slot(side, 8).visible, c.slot8Visible) << row;
            // Slots out of use are hidden but stay enabled, so visibility alone keeps the user
            // from picking them.
            for (int slot = 1; slot <= 8; ++slot)
                EXPECT_TRUE(d.slot(side, slot).enabled) << row << " slot " << slot;
        }
    }
}

// Walks one side from eight units to seven, then six, and back to eight, while the other side
// stays on Polish.
TEST(Dlugosc, SlotsSevenAndEightFollowTheSystem) {
    for (Side side : {Side::Source, Side::Target}) {
        FormDriver d(length);
        measures::Panel& panel = d.form.panel;
        // Leaves both lists on Polish with slot 8 selected, and keeps the result to compare at the
        // end.
        const std::string result = d.convert(Polish, 8, Polish, 8, "1");
        panel.list(side).setPosition(Polish);
        panel.select(side, 8);

        panel.list(side).setPosition(English);
        // The selected slot 8 has just been hidden, so the selection must move to the default,
        // stopy; otherwise a hidden slot would stay selected.
        EXPECT_EQ(selectedSlot(panel, side), 2);
        EXPECT_TRUE(d.slot(side, 7).visible);
        EXPECT_FALSE(d.slot(side, 8).visible);

        panel.list(side).setPosition(Russian);
        EXPECT_EQ(selectedSlot(panel, side), 3);
        EXPECT_FALSE(d.slot(side, 7).visible);
        EXPECT_FALSE(d.slot(side, 8).visible);
        // The Russian system writes six captions, so hidden slot 7 keeps the English one from the
        // step before.
        EXPECT_EQ(d.slot(side, 7).caption, "furlongs");

        // Shown again, slot 8 still carries the caption that Init wrote.
        panel.list(side).setPosition(Polish);
        EXPECT_TRUE(d.slot(side, 7).visible);
        EXPECT_TRUE(d.slot(side, 8).visible);
        EXPECT_TRUE(d.slot(side, 8).enabled);
        EXPECT_EQ(d.slot(side, 8).caption, "sznury miernicze");
        // Picking a system changes units only. The result stays until the input changes, a
        // calculation runs or a category is chosen.
        EXPECT_EQ(panel.result.text(), result);
    }
}

// On these pairs the text is copied, not converted and written anew: "" stays empty where the
// table above expects 0, "1.50" keeps its last zero, and "1,5" keeps its comma although the
// separator is a point.
TEST(Dlugosc, SameUnitCopiesTheInputUnread) {
    struct CopyPair {
        int system;
        int slot;
    };
    std::vector<CopyPair> pairs;
    // Road has seven units, and each one copies when it stands on both sides.
    for (int slot = 1; slot <= 7; ++slot)
        pairs.push_back({Road, slot});
    // Slot 6 of the Russian system is arszyny, the copying pair that reads the number first.
    pairs.push_back({Russian, 6});
    for (const CopyPair& pair : pairs)
        for (const char* input : {"", "1,5", "1.50"}) {
            FormDriver d(length);
            const std::string where = listTexts[static_cast<std::size_t>(pair.system)] + " slot " +
                                      std::to_string(pair.slot) + " input \"" + input + '"';
            EXPECT_EQ(d.convert(pair.system, pair.slot, pair.system, pair.slot, input), input) << where;
            // The road path reads nothing; the Russian one has read the number
            // before copying, and says so of a partial reading.
            const bool partial = std::string_view(input) == "1,5";
            // With a point as separator, "1,5" is read only up to the comma, so the Russian pair
            // must leave a hint although the whole text is copied. "1.50" reads whole and "" holds
            // nothing to read in part, so neither gives a hint.
            EXPECT_EQ(d.form.panel.inputHint.empty(), pair.system == Road || !partial) << where;
        }
}

} // namespace
