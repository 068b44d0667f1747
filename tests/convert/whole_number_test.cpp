// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's reading of a field: a number only when the whole text
// is one, with the results' separator and thousands grouped by spaces.
#include "whole_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = convert::WholeReading::Kind;

// Each row gives one text and separator with the kind expected; the value counts only for
// Kind::Number, and the other rows just carry 0.
TEST(WholeNumber, ReadsOnlyWhatIsAllNumber) {
    struct Case {
        const char* text;
        const char* separator;
        Kind kind;
        double value;
    };
    const Case cases[] = {
        {"12,5",                ",", Kind::Number,     12.5     },
        {"12.5",                ",", Kind::Number,     12.5     },
        {"12,5",                ".", Kind::NotANumber, 0        },
        {" \t7 ",               ".", Kind::Number,     7        },
        {"",                    ".", Kind::Empty,      0        },
        {" \t ",                ",", Kind::Empty,      0        },
        {"1 000",               ".", Kind::Number,     1000     },
        {"-12 500,25",          ",", Kind::Number,     -12500.25},
        {"1\u00a0000\u202f000", ".", Kind::Number,     1e6      },
        {"1 00",                ".", Kind::NotANumber, 0        },
        {"1000 000",            ".", Kind::NotANumber, 0        },
        {"3 1/2",               ".", Kind::NotANumber, 0        },
        {"1,000 5",             ",", Kind::NotANumber, 0        },
        {"4\t2",                ".", Kind::NotANumber, 0        },
        {"- 5",                 ".", Kind::NotANumber, 0        },
        {"1.000,5",             ",", Kind::NotANumber, 0        },
        {"1.5E3",               ",", Kind::Number,     1500     },
        {"1,5E-3",              ",", Kind::Number,     0.0015   },
        {".5",                  ".", Kind::Number,     0.5      },
        {"&H1F",                ".", Kind::Number,     31       },
        {"2E",                  ".", Kind::NotANumber, 0        },
        {"\u22123",             ".", Kind::NotANumber, 0        },
        {"ok. 3",               ".", Kind::NotANumber, 0        },
        {"5\r",                 ".", Kind::NotANumber, 0        },
    };
    for (const Case& c : cases) {
        const convert::WholeReading reading = convert::readWhole(c.text, c.separator);
        EXPECT_EQ(reading.kind, c.kind) << c.text;
        // Compared exactly, without a tolerance: "1,5E-3" must give the very double that the
        // literal 0.0015 gives.
        if (c.kind == Kind::Number) { EXPECT_EQ(reading.value, c.value) << c.text; }
    }
    // Beyond the range of doubles is still a number: the conversion says
    // what becomes of it.
    EXPECT_TRUE(std::isinf(convert::readWhole("1E400", ".").value));
}

// The flag is narrower than NotANumber: a space between digits sets it, whereas the space after
// the letters in "ok. 3" and the tab in "4\t2" leave it false.
TEST(WholeNumber, NamesASpaceThatGroupsNothing) {
    EXPECT_TRUE(convert::readWhole("3 1/2", ".").strayingSpace);
    EXPECT_TRUE(convert::readWhole("1 00", ".").strayingSpace);
    EXPECT_FALSE(convert::readWhole("ok. 3", ".").strayingSpace);
    EXPECT_FALSE(convert::readWhole("4\t2", ".").strayingSpace);
}

} // namespace
