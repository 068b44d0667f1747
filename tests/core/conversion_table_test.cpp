// SPDX-License-Identifier: GPL-3.0-or-later
// Runs each category's table of conversions (ConversionTable, instantiated
// in the category's own test file) through the window's behaviour.
#include "form_driver.h"

#include <gtest/gtest.h>

#include <string>

// Every row gets a window of its own, so a conversion can't pass or fail because of lists, slots
// or boxes that an earlier row left.
TEST_P(ConversionTable, GivesTheTabledResult) {
    const CategoryConversion& row = GetParam();
    const ConversionCase& c = row.conversion;
    FormDriver d(row.category, c.separator);
    EXPECT_EQ(d.convert(c.sourceSystem, c.sourceSlot, c.targetSystem, c.targetSlot, c.input), c.expected)
        << c.name;
}

std::string conversionName(const testing::TestParamInfo<CategoryConversion>& info) {
    std::string name;
    bool wordStart = true;
    for (const char* at = info.param.conversion.name; *at; ++at) {
        const char c = *at;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || digit) {
            // Other characters are dropped and start no new word: "Polish sążnie to metry" becomes
            // PolishSnieToMetry. Names in one table must still differ after this, since gtest
            // refuses duplicates.
            name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            wordStart = false;
        } else if (c == ' ') {
            wordStart = true;
        }
    }
    return name;
}
