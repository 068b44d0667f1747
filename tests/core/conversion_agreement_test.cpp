// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion call is the window's calculation: for every pair of units
// of every category and a table of inputs, with either separator, it gives
// the text, the hint and the out-of-range verdict that the window shows
// after Enter.
#include "category.h"
#include "converter.h"
#include "main_form.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using measures::Converted;
using measures::Reading;
using measures::Result;
using measures::Side;
using measures::UnitPlace;

namespace {

// Whole and partial reads, nothing read, white space, out of range both
// ways, whole numbers after "&", and texts that the copy path shows as they
// are (the out-of-range text among them).
const std::vector<std::string> inputs = {
    "5",
    "7.5",
    "",
    "2,5",
    "1.5.3",
    "\u22123",
    "12.50",
    "1E400",
    "-1E308",
    "abc",
    " 4 2",
    "&H1F",
    "-0",
    "0.000012345",
    "1e5x",
    "1E308",
    "  ",
    "2E",
    ".5",
    "1,5E3",
    "1 000,5",
    "\t-3",
    "999999999999999.6",
    "poza zakresem",
    "1E-320",
};

struct Pair {
    UnitPlace from;
    UnitPlace to;
};

// Every unit of a category as a place: each system in list order, each row.
std::vector<UnitPlace> placesOf(const measures::Category& category) {
    std::vector<UnitPlace> places;
    for (std::size_t system = 0; system < category.systems.size(); ++system)
        for (std::size_t row = 0; row < category.systems[system]->units.size(); ++row)
            places.push_back({static_cast<int>(system), static_cast<int>(row) + 1});
    return places;
}

std::string nameOf(const measures::Category& category, UnitPlace place) {
    const measures::UnitSystem& system = *category.systems[static_cast<std::size_t>(place.system)];
    return std::string(system.listText) + ":" +
           std::string(system.units[static_cast<std::size_t>(place.slot - 1)].caption);
}

// The window set up as a user sets it: the category chosen, each side's
// system picked in its list, each unit clicked.
struct Window {
    measures::MainForm form;

    Window(const measures::Category& category, Pair pair, const std::string& separator) {
        form.panel.decimalSeparator = separator;
        form.Form_Load();
        form.mnuMiaraM_Click(category.number);
        const bool listed = !form.panel.sourceList.entries().empty();
        if (listed) form.panel.sourceList.setPosition(pair.from.system);
        if (listed) form.panel.targetList.setPosition(pair.to.system);
        EXPECT_TRUE(form.panel.selectByUser(measures::Panel::firstOption(Side::Source) + pair.from.slot - 1));
        EXPECT_TRUE(form.panel.selectByUser(measures::Panel::firstOption(Side::Target) + pair.to.slot - 1));
    }

    void enter(const std::string& input) {
        form.panel.input.setText(input);
        int enterKey = 13;
        form.Text1_KeyPress(enterKey);
    }
};

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(ConversionCall, AgreesWithTheWindowOnEveryPairAndInput) {
    std::size_t copied = 0, outOfRange = 0, partial = 0;
    for (const measures::Category& category : measures::categories()) {
        const std::vector<UnitPlace> places = placesOf(category);
        for (const std::string separator : {".", ","})
            for (UnitPlace from : places)
                for (UnitPlace to : places) {
                    const std::string pair =
                        nameOf(category, from) + " -> " + nameOf(category, to) + " (" + separator + ")";
                    Window window(category, {from, to}, separator);
                    const measures::Converter converter(category, from, to);
                    for (const std::string& input : inputs) {
                        window.enter(input);
                        const std::string& shown = window.form.panel.result.text();
                        const Converted call = converter(input, separator);
                        SCOPED_TRACE(pair + ", input \"" + input + "\"");
                        EXPECT_EQ(call.text, shown);
                        EXPECT_EQ(call.hint, window.form.panel.inputHint);
                        // The window tells out of range by its text, which a copy may show too.
                        EXPECT_EQ(call.result == Result::OutOfRange,
                                  shown == measures::outOfRangeText && input != shown);
                        copied += call.result == Result::Copied ? 1 : 0;
                        outOfRange += call.result == Result::OutOfRange ? 1 : 0;
                        partial += call.reading == Reading::Part ? 1 : 0;
                    }
                }
    }
    // The table reached the copy path, the double range's end and partial reads.
    EXPECT_GT(copied, 0u);
    EXPECT_GT(outOfRange, 0u);
    EXPECT_GT(partial, 0u);
}

// The second form takes a number already read: it gives what the text form
// gives for a text that reads whole as that number, and on the copy path
// the number itself.
TEST(ConversionCall, ANumberConvertsAsTheTextThatReadsAsIt) {
    const std::vector<std::pair<std::string, double>> numbers = {
        {"5",           5                                      },
        {"7.5",         7.5                                    },
        {"12.5",        12.5                                   },
        {"-0",          -0.0                                   },
        {"1E400",       std::numeric_limits<double>::infinity()},
        {"0.000012345", 0.000012345                            }
    };
    for (const measures::Category& category : measures::categories()) {
        const std::vector<UnitPlace> places = placesOf(category);
        for (UnitPlace from : places)
            for (UnitPlace to : places) {
                const measures::Converter converter(category, from, to);
                for (const auto& [text, number] : numbers) {
                    SCOPED_TRACE(nameOf(category, from) + " -> " + nameOf(category, to) + ", " + text);
                    const Converted read = converter(text, ",");
                    const Converted given = converter(number, ",");
                    EXPECT_EQ(given.reading, Reading::Whole);
                    EXPECT_EQ(given.hint, "");
                    // Appended, the text alone: only when it is a number.
                    std::string appended = "x";
                    const bool isNumber = converter.appendResult(number, ",", appended);
                    EXPECT_EQ(isNumber, given.result == Result::Number || given.result == Result::Copied);
                    EXPECT_EQ(appended, isNumber ? "x" + given.text : "x");
                    if (read.result == Result::Copied) {
                        EXPECT_TRUE(given.result == Result::Copied || given.result == Result::OutOfRange);
                        // The number itself, written as the window writes results.
                        if (given.result == Result::Copied) {
                            EXPECT_TRUE(sameBits(given.value, number));
                            EXPECT_EQ(given.text, measures::formatNumber(number, ","));
                        }
                        continue;
                    }
                    EXPECT_EQ(given.result, read.result);
                    EXPECT_EQ(given.text, read.text);
                    if (read.result == Result::Number) { EXPECT_TRUE(sameBits(given.value, read.value)); }
                }
            }
    }
}

// How the text was read, and what was read of it.
TEST(ConversionCall, SaysHowTheTextWasRead) {
    struct Case {
        const char* input;
        Reading reading;
        const char* readPart;
    };
    const Case cases[] = {
        {"5",       Reading::Whole,   ""    },
        {" 1 000",  Reading::Whole,   ""    },
        {"2,5",     Reading::Part,    "2"   },
        {"1 2.5.3", Reading::Part,    "12.5"},
        {"2E",      Reading::Part,    "2"   },
        {"abc",     Reading::Nothing, ""    },
        {"",        Reading::Empty,   ""    },
        {" \t\n",   Reading::Empty,   ""    },
    };
    const measures::Category& mass = measures::categories().front();
    const measures::Converter converter(mass, {2, 3}, {1, 4});
    for (const Case& c : cases) {
        const Converted call = converter(c.input, ".");
        EXPECT_EQ(call.reading, c.reading) << '"' << c.input << '"';
        EXPECT_EQ(call.readPart, c.readPart) << '"' << c.input << '"';
    }
}

} // namespace
