// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_driver.h"
#include "panel.h"
#include "text_edit.h"

#include <gtest/gtest.h>

#include <string>

using measures::Insertion;
using measures::textBoxMaxLength;
using measures::TextRange;

namespace measures {
// Checks the rules for putting text into a box: whether it fits, where a range may start and end,
// the verdict that joins both, and the key filter as the form applies it. Lengths and positions
// are UTF-16 units, so a character outside the basic plane takes two of them, and the cases keep
// asking what happens at the middle of such a pair. This printer stands in the namespace of
// TextRange because GoogleTest finds it by argument-dependent lookup; a failure then shows a range
// as [1, 4) and not as raw bytes.
void PrintTo(const TextRange& range, std::ostream* out) {
    *out << '[' << range.start << ", " << range.end << ')';
}
} // namespace measures

namespace {

constexpr std::size_t bound = textBoxMaxLength;
const std::u16string grin = u"\U0001F600"; // one character, two units

// The bound counts what is left after the replaced units go.
TEST(TextEdit, AnInsertionFitsOrIsRefusedWhole) {
    struct Case {
        const char* name;
        std::size_t length, replaced, inserted;
        bool fits;
    };
    // Taking 3 units from a full box leaves 32,764, so 3 fit again and 4 are one too many.
    // Replacing 99 of 5 units must count as leaving none, since a plain unsigned 5 - 99 would wrap
    // to a huge length. In the last row the sum of both sizes is beyond size_t, and the answer
    // must still be no.
    const Case cases[] = {
        {"into an empty box, exactly the bound", 0,        0,  bound,     true },
        {"one more than the bound",              0,        0,  bound + 1, false},
        {"a full box takes nothing more",        bound,    0,  1,         false},
        {"a full box takes a replacement",       bound,    3,  3,         true },
        {"a replacement one longer",             bound,    3,  4,         false},
        {"a huge text replacing everything",     10,       10, 1u << 30,  false},
        {"nothing into a full box",              bound,    0,  0,         true },
        {"replaced more than the text holds",    5,        99, bound,     true },
        {"the largest sizes do not wrap",        SIZE_MAX, 0,  SIZE_MAX,  false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(measures::insertionFits(c.length, c.replaced, c.inserted), c.fits) << c.name;
}

// Positions and ranges inside a pair move to whole characters.
TEST(TextEdit, NoPositionOrRangeSplitsAPair) {
    // The pair takes units 1 and 2 and the text is 4 units long, so position 2 is the only one
    // inside a character.
    const std::u16string text = u"1" + grin + u"2"; // 1, high, low, 2
    struct Case {
        const char* name;
        TextRange asked, replaced;
    };
    // A range widens outwards to take the whole pair, but a caret at 2 moves to 1 and stays empty:
    // widened to [1, 3) it would delete the character on an insertion. Reversed ends are put in
    // order first, so {4, 2} becomes [2, 4) and then [1, 4).
    const Case cases[] = {
        {"before the pair",           {1, 1},   {1, 1}},
        {"caret inside moves before", {2, 2},   {1, 1}},
        {"start inside widens back",  {2, 4},   {1, 4}},
        {"end inside widens forward", {0, 2},   {0, 3}},
        {"reversed ends are swapped", {4, 2},   {1, 4}},
        {"clipped to the text",       {2, 99},  {1, 4}},
        {"wholly past the end",       {50, 60}, {4, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(measures::wholeCharacters(text, c.asked), c.replaced) << c.name;
    // A single position moves back to the start of its character, and one past the end stops at
    // the text's length.
    EXPECT_EQ(measures::characterBoundary(text, 2), 1u);
    EXPECT_EQ(measures::characterBoundary(text, 3), 3u);
    EXPECT_EQ(measures::characterBoundary(text, 99), 4u);
}

TEST(TextEdit, ACutToALengthKeepsWholeCharacters) {
    const std::u16string text = u"12" + grin;
    // Three units would end between the halves of the pair, so the cut falls back to two.
    EXPECT_EQ(measures::wholeCharacterPrefix(text, 3), u"12");
    EXPECT_EQ(measures::wholeCharacterPrefix(text, 4), text);
    EXPECT_EQ(measures::wholeCharacterPrefix(text, 99), text);
    EXPECT_EQ(measures::wholeCharacterPrefix(text, 1), u"1");
}

// At the bound, as an assistive tool's insert meets it: 32,765 units and a
// pair fit; at 32,766 the pair is refused whole, never cut to its half.
TEST(TextEdit, TheDecisionAtTheBound) {
    struct Case {
        const char* name;
        std::size_t length;
        TextRange asked;
        std::u16string inserted;
        TextRange replaced;
        Insertion outcome;
    };
    // The halves go into an empty box, so their refusal cannot come from the length. The last two
    // rows start from 32,760 units: replacing 10 with 10 keeps that length and fits, while a range
    // wholly past the end shrinks to an empty one at 32,760, removes nothing, and 10 more units
    // would make 32,770.
    const Case cases[] = {
        {"a pair into 32,765 units",
         bound - 2,
         {bound - 2, bound - 2},
         grin,                                                                {bound - 2, bound - 2},
         Insertion::Fits                                                                                                      },
        {"a pair into 32,766 units",
         bound - 1,
         {bound - 1, bound - 1},
         grin,                                                                {bound - 1, bound - 1},
         Insertion::TooLong                                                                                                   },
        {"a lone high half",               0,         {0, 0},  u"1\xD83D",    {0, 0},                 Insertion::HalfCharacter},
        {"a lone low half",                0,         {0, 0},  u"\xDE00",     {0, 0},                 Insertion::HalfCharacter},
        {"replacement clipped to the end", bound - 7, {0, 10}, u"1234567890", {0, 10},                Insertion::Fits         },
        {"replacement start past the end",
         bound - 7,
         {bound, bound + 10},
         u"1234567890",                                                       {bound - 7, bound - 7},
         Insertion::TooLong                                                                                                   },
    };
    for (const Case& c : cases) {
        // Every character here is one unit, so a range can change by clipping only, never by
        // widening.
        const std::u16string text(c.length, u'1');
        const measures::InsertionVerdict verdict = measures::judgeInsertion(text, c.asked, c.inserted);
        EXPECT_EQ(verdict.replaced, c.replaced) << c.name;
        EXPECT_EQ(verdict.outcome, c.outcome) << c.name;
    }
}

// Typed text goes through the key filter one character at a time, for
// every view alike.
TEST(TextEdit, TypedTextKeepsWhatTheFilterPasses) {
    struct Case {
        const char* name;
        std::u16string typed, kept;
        std::string result;
    };
    // The result column is empty except for Enter, which shows that the other keys start no
    // calculation.
    const Case cases[] = {
        {"digits and separators",          u"1.5,2E3",  u"1.5,2E3", ""        },
        {"letters and small e dropped",    u"1a2e3",    u"123",     ""        },
        {"composed capital E dropped",     u"\u00C9",   u"",        ""        },
        {"a pair is one character",        grin + u"1", u"1",       ""        },
        {"a lone half is dropped",
         u"\xD83D"
         u"1",                                          u"1",       ""        },
        {"Enter calculates and stays out", u"\r",       u"",        "0.405504"},
    };
    for (const Case& c : cases) {
        // A new form for each case, so that no row sees a result another one left behind.
        FormDriver d(1);
        // Gives Enter a number to convert: the 0.405504 in the table is the result for 1 with the
        // units selected at the start.
        d.form.panel.input.setText("1");
        EXPECT_EQ(d.form.filterTyped(c.typed), c.kept) << c.name;
        EXPECT_EQ(d.form.panel.result.text(), c.result) << c.name;
    }
}

// Both views say the same when they refuse, with the bound the core holds.
TEST(TextEdit, TheNoticeNamesTheBoundInPolish) {
    // The space inside the number is a no-break one, U+00A0; an ordinary space would fail the
    // comparison.
    EXPECT_EQ(measures::tooLongNotice(),
              "Tekst jest za długi i nie został wstawiony: to pole mieści najwyżej 32\u00a0767 znaków.");
}

} // namespace
