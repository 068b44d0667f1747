// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using measures::formatNumber;

namespace {

// The value that reading the input box gives.
double readNumber(std::string_view text) { return measures::readNumberPart(text).value; }

// One row of the writing test. The name appears only in failure messages, and the separator is a
// string, not a char, so that it can hold a multi-byte character.
struct FormatCase {
    const char* name;
    double value;
    const char* separator;
    const char* expected;
};

TEST(FormatNumber, FollowsTheWritingRule) {
    // Numbers are written with at most 15 significant digits and no trailing zeros. The plain form
    // covers magnitudes from 1E-4 to below 1E15, and the exponent form has a sign and at least two
    // exponent digits. The form is chosen after rounding: 999999999999999.6 is below 1E15 but
    // rounds to 1000000000000000, which has 16 digits, so it becomes 1E+15. The sum 0.1 + 0.2 is
    // stored as slightly more than 0.3, and the excess lies beyond the 15th digit.
    const FormatCase cases[] = {
        {"a third has 15 digits",                      1.0 / 3,                 ".",  "0.333333333333333"    },
        {"two thirds round up",                        2.0 / 3,                 ".",  "0.666666666666667"    },
        {"0.1 + 0.2 shows 0.3",                        0.1 + 0.2,               ".",  "0.3"                  },
        {"1E-4 is still plain",                        0.0001,                  ".",  "0.0001"               },
        {"1E-5 takes an exponent",                     0.00001,                 ".",  "1E-05"                },
        {"1E14 is plain",                              1E14,                    ".",  "100000000000000"      },
        {"1E15 takes an exponent",                     1E15,                    ".",  "1E+15"                },
        {"rounding up crosses into the exponent form", 999999999999999.6,       ".",  "1E+15"                },
        {"long integer keeps 15 digits",               123456789012345678.0,    ".",  "1.23456789012346E+17" },
        {"Polish separator",                           0.405504,                ",",  "0,405504"             },
        {"separator in the exponent form",             1.5E-05,                 ",",  "1,5E-05"              },
        {"negative zero is 0",                         -0.0,                    ",",  "0"                    },
        {"zero",                                       0.0,                     ",",  "0"                    },
        {"negative plain",                             -273.5,                  ".",  "-273.5"               },
        {"negative exponent form",                     -1.25E20,                ".",  "-1.25E+20"            },
        {"negative small exponent form",               -2E-7,                   ",",  "-2E-07"               },
        {"three-digit exponent",                       1E300,                   ".",  "1E+300"               },
        {"smallest subnormal",                         4.9406564584124654e-324, ".",  "4.94065645841247E-324"},
        {"whole number has no separator",              1000000000.0,            ",",  "1000000000"           },
        {"digits of an exact double, rounded once",    7000.000037509181,       ".",  "7000.00003750918"     },
        {"multi-byte separator",                       2.5,                     "٫", "2٫5"                 },
    };
    // Compares whole texts, so a superfluous zero, a missing exponent sign or a minus before zero
    // fails the row.
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.separator), c.expected) << c.name;
}

// The three non-finite values share one text without a sign, so the result box does not tell an
// overflow to minus infinity from one to plus infinity.
TEST(FormatNumber, ShowsOutOfRangeForNonFiniteValues) {
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity(), ","), "poza zakresem");
    EXPECT_EQ(formatNumber(-std::numeric_limits<double>::infinity(), ","), "poza zakresem");
    // NaN compares false with any bound, so a plain range check would not catch it. This line pins
    // that it gets the same text.
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), ","), "poza zakresem");
}

// One row of the reading test. The expected value is a double even for whole numbers, because
// reading yields a double for decimal, hexadecimal and octal input alike.
struct ReadCase {
    const char* name;
    const char* text;
    double expected;
};

TEST(ReadNumber, FollowsTheReadingRule) {
    // Reading drops spaces, tabs and line feeds, takes the longest number at the start and ignores
    // the rest; with no number there it gives 0. An exponent counts only if a digit follows, so 2E
    // and 3E- read as 2 and 3. After an ampersand, H means hexadecimal, and O or no letter means
    // octal: &17 is 1 * 8 + 7 = 15, and &O78 stops before the 8. A minus before the ampersand ends
    // the number at once, so -&H10 gives 0. The largest 64-bit number is not exact as a double;
    // input and literal both round to 2 to the power of 64.
    const ReadCase cases[] = {
        {"empty reads as 0",                                    "",                   0                     },
        {"comma ends the number",                               "1,5",                1                     },
        {"exponent",                                            "1.5E3",              1500                  },
        {"exponent letter without digits ends the number",      "2E",                 2                     },
        {"exponent alone is no number",                         "E5",                 0                     },
        {"leading point",                                       ".5",                 0.5                   },
        {"second point ends the number",                        "1.2.3",              1.2                   },
        {"pasted minus",                                        "-3",                 -3                    },
        {"spaces are dropped",                                  "1 000",              1000                  },
        {"tabs and line feeds are dropped",                     "1\t2\n3",            123                   },
        {"plus sign",                                           "+5",                 5                     },
        {"trailing point",                                      "1.",                 1                     },
        {"negative leading point",                              "-.5",                -0.5                  },
        {"small exponent letter with sign",                     "1e+3",               1000                  },
        {"exponent sign without digits ends before the letter", "3E-",                3                     },
        {"underflow rounds to zero",                            "1E-400",             0                     },
        {"underflow keeps a subnormal",                         "1E-310",             1E-310                },
        {"letters end the number",                              "12abc",              12                    },
        {"lone sign",                                           "-",                  0                     },
        {"carriage return is not dropped",                      "1\r2",               1                     },
        {"non-ASCII minus is no sign",
         "\xe2\x88\x92"
         "3",                                                                         0                     },
        {"hexadecimal",                                         "&HFF",               255                   },
        {"hexadecimal, small letters",                          "&hff",               255                   },
        {"octal",                                               "&O17",               15                    },
        {"ampersand alone is octal",                            "&17",                15                    },
        {"octal stops at 8",                                    "&O78",               7                     },
        {"largest unsigned 64-bit number",                      "&HFFFFFFFFFFFFFFFF", 18446744073709551615.0},
        {"no hexadecimal digit reads 0",                        "&H",                 0                     },
        {"whole numbers are never negative",                    "-&H10",              0                     },
    };
    // The comparison is exact, with no tolerance, so decimal input must round to the same double
    // as the literal in the source. It does not tell -0 from 0, so the rows expecting 0 leave the
    // sign of the zero open.
    for (const ReadCase& c : cases)
        EXPECT_EQ(readNumber(c.text), c.expected) << c.name;
}

TEST(ReadNumber, ReadsNumbersBeyondTheRangeAsInfinity) {
    EXPECT_EQ(readNumber("1E999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(readNumber("-1E999"), -std::numeric_limits<double>::infinity());
    // Mantissa and exponent count together: 0.001E312 is 1E309, just above the largest double of
    // about 1.8E308.
    EXPECT_EQ(readNumber("0.001E312"), std::numeric_limits<double>::infinity());
    // The exponent has more digits than a 64-bit integer can hold, so it must not wrap around to a
    // small or negative number while being read.
    EXPECT_EQ(readNumber("1E99999999999999999999999"), std::numeric_limits<double>::infinity());
    // The value would still fit a double. It reads as infinity because hexadecimal input is
    // limited to 64 bits, which is 16 digits of F.
    EXPECT_EQ(readNumber("&HFFFFFFFFFFFFFFFFFFFF"), std::numeric_limits<double>::infinity());
    // A zero mantissa wins over an exponent of whatever size, so the exponent alone must not
    // decide that the number is out of range.
    EXPECT_EQ(readNumber("0E99999"), 0);
    // Overflow without an exponent: 400 nines are almost 1E400, so the count of digits alone
    // leaves the range.
    EXPECT_EQ(readNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
}

// Writing uses the separator it is given, while reading accepts only the point. Making the two
// symmetric would change what users get from typed or pasted commas.
TEST(NumberRules, DoNotMirrorEachOther) {
    // A result with a comma, pasted back, reads only up to the comma.
    EXPECT_EQ(readNumber(formatNumber(2.5, ",")), 2);
    // With a point the text 2.5 reads back whole. That holds here because the number needs fewer
    // than 15 digits; longer ones lose their tail when written.
    EXPECT_EQ(readNumber(formatNumber(2.5, ".")), 2.5);
}

} // namespace
