// SPDX-License-Identifier: GPL-3.0-or-later
// The unit tables' chains as the compiler reads them: each constant the
// double nearest to its decimal, and the steps strictly left to right.
#include "chain.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string_view>

namespace {

double nearest(std::string_view decimal) {
    double value = 0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    return value;
}

struct ConstantCase {
    measures::Chain chain;
    std::string_view decimal;
};

// Constants of the tables and some whose nearest double is hard to hit.
constexpr ConstantCase constants[] = {
    {"v * 0.37324195",               "0.37324195"              },
    {"v * 5.159780352",              "5.159780352"             },
    {"v * 0.000001",                 "0.000001"                },
    {"v * 0.1",                      "0.1"                     },
    {"v * 2.539954",                 "2.539954"                },
    {"v * 9007199254740991",         "9007199254740991"        },
    {"v * 0.9007199254740991",       "0.9007199254740991"      },
    {"v * 123456.789012345",         "123456.789012345"        },
    {"v * 8534.312",                 "8534.312"                },
    {"v * 0.0000000000000000000001", "0.0000000000000000000001"},
};

TEST(Chain, EachConstantIsTheNearestDouble) {
    for (const ConstantCase& c : constants) {
        ASSERT_EQ(c.chain.steps().size(), 1u) << c.chain.text();
        EXPECT_EQ(c.chain.steps()[0].constant, nearest(c.decimal)) << c.chain.text();
    }
}

TEST(Chain, StepsRunLeftToRight) {
    constexpr measures::Chain fahrenheit("(v - 459 - 32) * 5 / 9");
    constexpr measures::Chain pounds("v * 0.044 * 288 * 32 / 1000");
    constexpr measures::Chain grains("b / 0.37324195 * 5760");
    constexpr measures::Chain identity("b");
    const double v = 28.81;
    EXPECT_EQ(fahrenheit(v), (v - 459 - 32) * 5 / 9);
    EXPECT_EQ(pounds(v), v * 0.044 * 288 * 32 / 1000);
    EXPECT_EQ(grains(v), v / 0.37324195 * 5760);
    EXPECT_NE(grains(v), v * 5760 / 0.37324195);
    EXPECT_EQ(identity(v), v);
    EXPECT_EQ(fahrenheit.steps().size(), 4u);
    EXPECT_EQ(fahrenheit.text(), "(v - 459 - 32) * 5 / 9");
}

} // namespace
