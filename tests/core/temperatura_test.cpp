// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using measures::Side;

namespace {

// Drives the temperature category through FormDriver, from the typed text to the shown result. A
// table holds the conversions with their rounded offsets, the separate tests hold the copy path,
// the set-up after another category and the list handlers. The scales sit in slots 1 to 5 on both
// sides and the system lists stay empty, so each conversion is chosen by its two slots alone.
constexpr int temperature = 5;
// The list position passed for both sides; it equals the position the empty lists report after the
// set-up.
constexpr int noList = -1;

// These are slot numbers, counted from 1 in the order of the captions checked further down.
// Another order here would make the table pick the wrong scales.
enum Scale { Celsius = 1, Kelvin, Fahrenheit, Rankine, Reaumur };

// clang-format off
const ConversionCase cases[] = {
    {"boiling water to Fahrenheit",               noList, Celsius,    noList, Fahrenheit, "100",   "212"              },
    {"boiling water back to Celsius",             noList, Fahrenheit, noList, Celsius,    "212",   "100"              },
    {"Kelvin offset is 273",                      noList, Kelvin,     noList, Celsius,    "0",     "-273"             },
    {"Rankine offset is 459 after 32",            noList, Celsius,    noList, Rankine,    "0",     "491"              },
    {"Rankine to Fahrenheit",                     noList, Rankine,    noList, Fahrenheit, "491",   "32"               },
    {"Reaumur divides by 0.8",                    noList, Reaumur,    noList, Celsius,    "80",    "100"              },
    {"Kelvin to itself is computed",              noList, Kelvin,     noList, Kelvin,     "0.1",   "0.100000000000023"},
    {"Fahrenheit to Celsius rounds to 15 digits", noList, Fahrenheit, noList, Celsius,    "1",     "-17.2222222222222"},
    {"empty input reads as 0 Fahrenheit",         noList, Fahrenheit, noList, Celsius,    "",      "-17.7777777777778"},
    {"Celsius to itself reads up to the comma",   noList, Celsius,    noList, Celsius,    "98,6",  "98"               },
    {"empty input to the same computed scale",    noList, Celsius,    noList, Celsius,    "",      "0"                },
    {"multiplying by 5 leaves the double range",  noList, Fahrenheit, noList, Celsius,    "1E308", "poza zakresem"    },
    {"Reaumur to itself is computed, not copied", noList, Reaumur,    noList, Reaumur,    "2,5",   "2"                },
    {"a computed result uses the separator",      noList, Kelvin,     noList, Kelvin,     "0.1",   "0,100000000000023", ","},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Temperatura, ConversionTable, testing::ValuesIn(tableOf(temperature, cases)),
                         conversionName);

// The inputs are ones that reading would change: "98,6" would come back as 98, "1.50" would lose
// its last zero and the empty text would become 0. Getting them back unchanged shows that no
// number was read, unlike Celsius to itself in the table.
TEST(Temperatura, FahrenheitAndRankineToThemselvesCopyTheText) {
    for (int scale : {Fahrenheit, Rankine}) {
        for (const char* input : {"", "98,6", "1.50"}) {
            FormDriver d(temperature);
            EXPECT_EQ(d.convert(noList, scale, noList, scale, input), input)
                << "scale " << scale << " input '" << input << "'";
            EXPECT_EQ(d.form.panel.inputHint, "") << "the copy path reads nothing";
        }
    }
}

// Comes from area with slot 8 selected on both sides, so Init must move the
// selection and hide what area showed.
TEST(Temperatura, InitSetsUpFiveScalesOnBothSides) {
    FormDriver d(3);
    switchFromUsedCategory(d, temperature);

    const measures::Panel& panel = d.form.panel;
    EXPECT_EQ(panel.caption, "Merotron - temperatura");
    EXPECT_EQ(panel.input.text(), "");
    EXPECT_EQ(panel.result.text(), "");
    EXPECT_TRUE(panel.sourceList.entries().empty());
    EXPECT_TRUE(panel.targetList.entries().empty());
    EXPECT_EQ(panel.sourceList.position(), -1);
    EXPECT_EQ(panel.targetList.position(), -1);

    const std::array<const char*, 5> captions{"stopnie Celsjusza", "Kelwiny", "stopnie Fahrenheita",
                                              "Rankiny", "stopnie Reaumura"};
    for (Side side : {Side::Source, Side::Target}) {
        // Goes through all eight slots, not just the five scales, because slots 6 to 8 are the
        // ones that could keep something from the category before.
        for (int k = 1; k <= 8; ++k) {
            const measures::UnitSlot& slot = panel.slot(side, k);
            const bool used = k <= 5;
            if (used) { EXPECT_EQ(slot.caption, captions[static_cast<std::size_t>(k - 1)]) << "slot " << k; }
            // Expected of every slot, so that a selection left on slot 8 fails as well as a
            // missing one on slot 1.
            EXPECT_EQ(slot.selected, k == 1) << "slot " << k;
            EXPECT_EQ(slot.visible, used) << "slot " << k;
            EXPECT_EQ(slot.enabled, used) << "slot " << k;
        }
    }
}

// Calls both list handlers after a calculation and checks that selections, result and lists are as
// before.
TEST(Temperatura, ListNotificationsDoNothing) {
    FormDriver d(temperature);
    // Both selections differ from slot 1, where the set-up puts them, so a handler that ran the
    // set-up again would show.
    d.form.panel.select(Side::Source, Rankine);
    d.form.panel.select(Side::Target, Reaumur);
    d.form.panel.input.setText("7");
    d.form.Command1_Click();
    // Kept as it is and not spelled out, since only a change matters here.
    const std::string result = d.form.panel.result.text();

    d.form.Combo1_Click();
    d.form.Combo2_Click();

    EXPECT_EQ(selectedSlot(d.form.panel, Side::Source), Rankine);
    EXPECT_EQ(selectedSlot(d.form.panel, Side::Target), Reaumur);
    // Slot 6 is the first one past the five scales, so it would show if a handler made further
    // units visible.
    EXPECT_EQ(d.slot(Side::Source, 6).visible, false);
    EXPECT_EQ(d.form.panel.result.text(), result);
    EXPECT_TRUE(d.form.panel.sourceList.entries().empty());
}

} // namespace
