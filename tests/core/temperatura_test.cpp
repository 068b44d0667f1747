// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using measures::Side;

namespace {

// Checks the temperature category, which has five scales in slots 1 to 5 and no systems to choose
// from. Most pairs of scales are computed by way of Celsius, but Fahrenheit or Rankine to itself
// hands the input text over untouched, so the tests treat these two paths apart. The remaining
// tests check the panel after a switch from another category and after notifications from the
// empty lists.
constexpr int temperature = 5;
// An empty list has position -1, so this is what the conversions pass for both systems.
constexpr int noList = -1;

// Starts at 1 because the values serve directly as slot numbers.
enum Scale { Celsius = 1, Kelvin, Fahrenheit, Rankine, Reaumur };

struct ScaleCase {
    const char* name;
    int source;
    int target;
    const char* input;
    const char* expected;
};

TEST(Temperatura, ConvertsThroughCelsius) {
    // Some rows show the order of the steps. Celsius 0 becomes 32 and then 32 + 459 = 491 Rankine.
    // Fahrenheit is multiplied by 5 before the division by 9, so 1E308 overflows although the
    // final value would fit. Kelvin 0.1 goes to -272.9 and back, and the lost low digits show as
    // 0.100000000000023.
    const ScaleCase cases[] = {
        {"boiling water to Fahrenheit",               Celsius,    Fahrenheit, "100",   "212"              },
        {"boiling water back to Celsius",             Fahrenheit, Celsius,    "212",   "100"              },
        {"Kelvin offset is 273",                      Kelvin,     Celsius,    "0",     "-273"             },
        {"Rankine offset is 459 after 32",            Celsius,    Rankine,    "0",     "491"              },
        {"Rankine to Fahrenheit",                     Rankine,    Fahrenheit, "491",   "32"               },
        {"Reaumur divides by 0.8",                    Reaumur,    Celsius,    "80",    "100"              },
        {"Kelvin to itself is computed",              Kelvin,     Kelvin,     "0.1",   "0.100000000000023"},
        {"Fahrenheit to Celsius rounds to 15 digits", Fahrenheit, Celsius,    "1",     "-17.2222222222222"},
        {"empty input reads as 0 Fahrenheit",         Fahrenheit, Celsius,    "",      "-17.7777777777778"},
        {"Celsius to itself reads up to the comma",   Celsius,    Celsius,    "98,6",  "98"               },
        {"empty input to the same computed scale",    Celsius,    Celsius,    "",      "0"                },
        {"multiplying by 5 leaves the double range",  Fahrenheit, Celsius,    "1E308", "poza zakresem"    },
        {"Reaumur to itself is computed, not copied", Reaumur,    Reaumur,    "2,5",   "2"                },
    };
    for (const ScaleCase& c : cases) {
        FormDriver d(temperature);
        EXPECT_EQ(d.convert(noList, c.source, noList, c.target, c.input), c.expected) << c.name;
    }
}

TEST(Temperatura, ComputedResultUsesTheRegionalSeparator) {
    FormDriver d(temperature, ",");
    // The separator affects the computed output alone: the input still uses a point.
    EXPECT_EQ(d.convert(noList, Kelvin, noList, Kelvin, "0.1"), "0,100000000000023");
}

TEST(Temperatura, FahrenheitAndRankineToThemselvesCopyTheText) {
    for (int scale : {Fahrenheit, Rankine}) {
        // These inputs would change if they were computed: the empty text would become a number,
        // "98,6" would be cut at the comma and "1.50" would lose its last zero.
        for (const char* input : {"", "98,6", "1.50"}) {
            FormDriver d(temperature);
            // A marker value: any calculation that stored its base value here would replace the
            // 42.
            d.form.panel.baseValue = 42;
            EXPECT_EQ(d.convert(noList, scale, noList, scale, input), input)
                << "scale " << scale << " input '" << input << "'";
            EXPECT_EQ(d.form.panel.baseValue, 42) << "the copy path reads nothing";
        }
    }
}

// Comes from area with slot 8 selected on both sides, so Init must move the
// selection and hide what area showed.
TEST(Temperatura, InitSetsUpFiveScalesOnBothSides) {
    FormDriver d(3);
    // Slot 8 lies beyond the five scales, so a selection left there would point at a hidden unit.
    d.form.panel.select(Side::Source, 8);
    d.form.panel.select(Side::Target, 8);
    d.form.panel.Text1.setText("5");
    d.form.Command1_Click();
    d.form.mnuMiaraM_Click(temperature);

    const measures::Panel& panel = d.form.panel;
    EXPECT_EQ(panel.caption, "Merotron - temperatura");
    EXPECT_EQ(panel.Text1.text(), "");
    EXPECT_EQ(panel.Text2.text(), "");
    EXPECT_TRUE(panel.Combo1.entries().empty());
    EXPECT_TRUE(panel.Combo2.entries().empty());
    // With no entries there is nothing to choose, so the positions must go back to -1 and not keep
    // the ones area had set.
    EXPECT_EQ(panel.Combo1.position(), -1);
    EXPECT_EQ(panel.Combo2.position(), -1);

    const std::array<const char*, 5> captions{"stopnie Celsjusza", "Kelwiny", "stopnie Fahrenheita",
                                              "Rankiny", "stopnie Reaumura"};
    for (Side side : {Side::Source, Side::Target}) {
        for (int k = 1; k <= 8; ++k) {
            const measures::UnitSlot& slot = panel.slot(side, k);
            const bool used = k <= 5;
            // Captions are compared for used slots alone. The array has five entries, so the
            // condition also keeps k = 6 to 8 from indexing past its end.
            if (used) { EXPECT_EQ(slot.caption, captions[static_cast<std::size_t>(k - 1)]) << "slot " << k; }
            EXPECT_EQ(slot.selected, k == 1) << "slot " << k;
            EXPECT_EQ(slot.visible, used) << "slot " << k;
            // Unlike area, which leaves a hidden slot 8 enabled, this category both hides and
            // disables slots 6 to 8.
            EXPECT_EQ(slot.enabled, used) << "slot " << k;
        }
    }
}

TEST(Temperatura, ListNotificationsDoNothing) {
    FormDriver d(temperature);
    // Both selections differ from the starting slot 1, so a handler that reset the units would be
    // noticed.
    d.form.panel.select(Side::Source, Rankine);
    d.form.panel.select(Side::Target, Reaumur);
    d.form.panel.Text1.setText("7");
    d.form.Command1_Click();
    const std::string result = d.form.panel.Text2.text();

    // The handlers are called directly, as the empty lists offer no entry to pick.
    d.form.Combo1_Click();
    d.form.Combo2_Click();

    EXPECT_EQ(selectedSlot(d.form.panel, Side::Source), Rankine);
    EXPECT_EQ(selectedSlot(d.form.panel, Side::Target), Reaumur);
    EXPECT_EQ(d.slot(Side::Source, 6).visible, false);
    EXPECT_EQ(d.form.panel.Text2.text(), result);
    EXPECT_TRUE(d.form.panel.Combo1.entries().empty());
}

} // namespace
