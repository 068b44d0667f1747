// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_driver.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using measures::readNumberPart;

namespace {

// The value that reading the input box gives.
double readNumber(std::string_view text) { return measures::readNumberPart(text).value; }

constexpr int mass = 1;
constexpr int temperature = 5;
const std::string unicodeMinus = "\u2212";

struct PartCase {
    const char* name;
    std::string text;
    std::size_t readLength;
    std::size_t keptLength;
};

// How far the rule reads, and that measuring it changes no value.
TEST(ReadNumberPart, MeasuresWhatTheRuleRead) {
    const PartCase cases[] = {
        {"whole number",                   "1e5",               3, 3},
        {"comma ends the number",          "2,5",               1, 3},
        {"letter after an exponent",       "1.5E3x",            5, 6},
        {"exponent letter without digits", "2E",                1, 2},
        {"second point",                   "1.2.3",             3, 5},
        {"empty",                          "",                  0, 0},
        {"white space only",               " \t\n",             0, 0},
        {"white space is not counted",     " 1 000 ",           4, 4},
        {"white space inside the unread",  "2 , 5",             1, 3},
        {"pasted minus",                   "-40",               3, 3},
        {"typeset minus is no sign",       unicodeMinus + "40", 0, 5},
        {"lone sign reads no digit",       "-",                 0, 1},
        {"letters only",                   "abc",               0, 3},
        {"infinity is no number",          "inf",               0, 3},
        {"hexadecimal",                    "&HFFz",             4, 5},
        {"ampersand without digits",       "&H",                0, 2},
        {"beyond the range still read",    "1E999kg",           5, 7},
    };
    for (const PartCase& c : cases) {
        const measures::NumberReading reading = readNumberPart(c.text);
        EXPECT_EQ(reading.readLength, c.readLength) << c.name;
        EXPECT_EQ(reading.keptLength, c.keptLength) << c.name;
        const double value = readNumber(c.text);
        // Bit for bit, so that a sign of zero or a NaN would show too.
        EXPECT_EQ(std::signbit(reading.value), std::signbit(value)) << c.name;
        EXPECT_EQ(reading.value, value) << c.name;
    }
}

struct HintCase {
    const char* name;
    int category;
    std::string input;
    const char* result;
    const char* hint;
};

// A calculation gives the result it always gave; the input box then says
// what was read exactly when part of the input was left unread.
TEST(InputHint, NamesWhatACalculationRead) {
    const HintCase cases[] = {
        {"decimal comma",               mass,        "2,5",               "0,811008", "Odczytano: 2 (separatorem dziesiętnym jest kropka)"},
        {"letter after the exponent",   mass,        "1.5E3x",            "608,256",  "Odczytano: 1.5E3"                                   },
        {"the whole number",            mass,        "1e5",               "40550,4",  ""                                                   },
        {"empty box",                   mass,        "",                  "0",        ""                                                   },
        {"spaces between digits",       mass,        "1 000",             "405,504",  ""                                                   },
        {"pasted minus",                temperature, "-40",               "-40",      ""                                                   },
        {"typeset minus reads nothing", temperature, unicodeMinus + "40", "32",
         "Nie odczytano liczby, przyjęto 0 (minusem jest tylko znak „-”)"                                                             },
        {"no number at all",            mass,        "kg",                "0",        "Nie odczytano liczby, przyjęto 0"                  },
    };
    for (const HintCase& c : cases) {
        FormDriver d(c.category, ",");
        // Mass: Polish funty to kilograms; temperature: Celsius to Fahrenheit.
        const std::string result =
            c.category == mass ? d.convert(-1, 3, -1, 4, c.input) : d.convert(-1, 1, -1, 3, c.input);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(d.form.panel.inputHint, c.hint) << c.name;
    }
}

TEST(InputHint, LastsUntilTheInputChangesOrTheNextCalculation) {
    FormDriver d(mass, ",");
    d.convert(-1, 3, -1, 4, "2,5");
    ASSERT_FALSE(d.form.panel.inputHint.empty());
    // Another unit picked: the result and its hint stay, as they were.
    d.form.panel.select(measures::Side::Target, 2);
    EXPECT_FALSE(d.form.panel.inputHint.empty());
    d.form.panel.input.setText("2,");
    EXPECT_EQ(d.form.panel.inputHint, "");

    d.convert(-1, 3, -1, 4, "2,5");
    d.convert(-1, 3, -1, 4, "2.5");
    EXPECT_EQ(d.form.panel.inputHint, "");

    // The copy path (Fahrenheit on both sides) passes the text on unread:
    // there is nothing to hint.
    FormDriver same(temperature, ",");
    EXPECT_EQ(same.convert(-1, 3, -1, 3, "2,5"), "2,5");
    EXPECT_EQ(same.form.panel.inputHint, "");
}

TEST(InputHint, ShowsTheBeginningOfAVeryLongNumber) {
    FormDriver d(mass, ",");
    d.convert(-1, 3, -1, 4, std::string(100'000, '1') + ",5");
    EXPECT_EQ(d.form.panel.inputHint,
              "Odczytano: " + std::string(40, '1') + "… (separatorem dziesiętnym jest kropka)");
}

} // namespace
