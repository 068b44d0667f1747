// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the conversions between UTF-8 and UTF-16 and the repair of broken bytes. One table of
// byte sequences goes through validation, decoding and repair, which must agree on what is valid;
// a second test converts text both ways and feeds in unpaired surrogates. Decoding refuses bad
// input by returning no value, whereas repair and encoding put U+FFFD in its place.
struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

// The overlong rows spell a character in more bytes than it needs; accepting them would give one
// character several spellings, so a comparison of bytes could miss it. The row truncated before
// ASCII is split into two literals because the hexadecimal escape would otherwise take in the 1.
const Utf8Case utf8Cases[] = {
    {"ASCII",                     "5.5E3",                true },
    {"Polish letters",            "\xC5\x82okcie",        true },
    {"a pair's worth",            "\xF0\x9F\x98\x80",     true },
    {"the highest code point",    "\xF4\x8F\xBF\xBF",     true },
    {"overlong digit one",        "\xC0\xB1",             false},
    {"overlong carriage return",  "\xC0\x8D",             false},
    {"overlong three bytes",      "\xE0\x80\xB1",         false},
    {"overlong four bytes",       "\xF0\x80\x80\xB1",     false},
    {"an encoded high surrogate", "\xED\xA0\x80",         false},
    {"an encoded low surrogate",  "\xED\xBF\xBF",         false},
    {"truncated at the end",      "1\xE2\x82",            false},
    {"truncated before ASCII",
     "\xE2\x82"
     "1",                                                 false},
    {"a stray continuation",      "\x80",                 false},
    {"beyond U+10FFFF",           "\xF4\x90\x80\x80",     false},
    {"a five-byte lead",          "\xF8\x88\x80\x80\x80", false},
    {"an invalid byte",           "\xFF",                 false},
};

// Strict reading: no invalid sequence becomes a character.
TEST(Utf, ReadsOnlyStrictUtf8) {
    for (const Utf8Case& c : utf8Cases) {
        EXPECT_EQ(measures::isValidUtf8(c.bytes), c.valid) << c.name;
        EXPECT_EQ(measures::utf16FromUtf8(c.bytes).has_value(), c.valid) << c.name;
        // Repair must give valid text for any row: the same bytes if they were valid, otherwise
        // text with at least one U+FFFD, whose UTF-8 form is EF BF BD.
        const std::string repaired = measures::validUtf8(c.bytes);
        EXPECT_TRUE(measures::isValidUtf8(repaired)) << c.name;
        if (c.valid)
            EXPECT_EQ(repaired, c.bytes) << c.name;
        else
            EXPECT_NE(repaired.find("\xEF\xBF\xBD"), std::string::npos) << c.name;
    }
}

TEST(Utf, RoundTripsAndReplacesLoneHalves) {
    // The sample mixes characters of one, two and four bytes; the last becomes a surrogate pair in
    // UTF-16.
    const std::string text = "1 \xC5\x82 \xF0\x9F\x98\x80";
    // If decoding failed, value() would throw and end the test here.
    const std::u16string wide = measures::utf16FromUtf8(text).value();
    EXPECT_EQ(wide, u"1 \u0142 \U0001F600");
    EXPECT_EQ(measures::utf8FromUtf16(wide), text);
    // A high half at the end and a low half at the start are both unpaired. Each becomes one
    // U+FFFD, and the digit beside it is kept.
    EXPECT_EQ(measures::utf8FromUtf16(u"1\xD83D"), "1\xEF\xBF\xBD");
    EXPECT_EQ(measures::utf8FromUtf16(u"\xDE00"
                                      u"2"),
              "\xEF\xBF\xBD"
              "2");
}

} // namespace
