// SPDX-License-Identifier: GPL-3.0-or-later
// Units named on the command line, the splitter's RFC 4180 cases, and the
// command line's usage errors.
#include "fields.h"
#include "stream_driver.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using convert::resolveUnit;

// Pointers are compared, not names, so resolveUnit must return the very element that allUnits
// holds. The folded spelling has to reach the same element, so folding may not make two full names
// equal.
TEST(Naming, EveryUnitByItsFullNameAlone) {
    std::set<std::string> names;
    for (const convert::NamedUnit& unit : convert::allUnits()) {
        EXPECT_EQ(resolveUnit(unit.name()).unit, &unit) << unit.name();
        EXPECT_EQ(resolveUnit(convert::folded(unit.name())).unit, &unit) << unit.name();
        names.insert(unit.name());
    }
    // The set drops duplicates, so equal sizes show that no two units share a full name.
    EXPECT_EQ(names.size(), convert::allUnits().size());
    // Every unit has its English name in the list (or is English already).
    EXPECT_NO_THROW(convert::unitList());
}

TEST(Naming, FoldedShortenedAmbiguousUnknown) {
    struct Case {
        const char* name;
        const char* named; // the unit's full name, or "" when none
        // Filled only for an ambiguous name: it is 0 both when one unit is found and when none is.
        std::size_t candidates;
    };
    // A system before the colon narrows the search: "stopy" fits three units, "polskie:stopy" just
    // one. A caption may lose its bracketed ending, as "litry" does, but it is no mere prefix
    // match, since "POLSKIE:LOKCIE" is not confused with "łokcie kw.".
    const Case cases[] = {
        {"POLSKIE:LOKCIE",   "polskie:łokcie",               0},
        {"lokcie kw.",       "polskie:łokcie kw.",           0},
        {"korce",            "polskie:korce",                 0},
        {"litry",            "metryczne:litry (dm sześć.)", 0},
        {"angielskie:funty", "angielskie:funty (lbs)",        0},
        {"kelwiny",          "Kelwiny",                       0},
        {"funty",            "",                              4},
        {"polskie:stopy",    "polskie:stopy",                 0},
        {"stopy",            "",                              3},
        {"polskie:xyz",      "",                              0},
    };
    for (const Case& c : cases) {
        const convert::Resolution found = resolveUnit(c.name);
        EXPECT_EQ(found.unit ? found.unit->name() : "", c.named) << c.name;
        EXPECT_EQ(found.candidates.size(), c.candidates) << c.name;
    }
    // An unknown caption in a known system offers that system's units.
    EXPECT_FALSE(resolveUnit("polskie:xyz").similar.empty());
}

// choosePair returns either the pair or a message. For an ambiguous name the message lists
// candidates with system and category, enough for the user to pick one.
TEST(Naming, PairsOfOneCategoryOnly) {
    EXPECT_TRUE(std::holds_alternative<convert::UnitPair>(convert::choosePair("korce", "litry")));
    const auto mixed = convert::choosePair("korce", "kilogramy");
    ASSERT_TRUE(std::holds_alternative<std::string>(mixed));
    EXPECT_NE(std::get<std::string>(mixed).find("różnych kategorii"), std::string::npos);
    const auto ambiguous = convert::choosePair("funty", "kilogramy");
    ASSERT_TRUE(std::holds_alternative<std::string>(ambiguous));
    EXPECT_NE(std::get<std::string>(ambiguous).find("ros. apteczne:funty (masa)"), std::string::npos);
}

TEST(CommandLine, OptionsNumbersAndUsageErrors) {
    // The views point into string literals, so they outlive the argument vector, which is gone
    // when the call returns.
    const auto parse = [](std::vector<std::string_view> arguments) {
        return convert::parseCommandLine(arguments);
    };
    const auto good = parse({"--field=3", "--delimiter", "tab", "--strict", "a", "b"});
    ASSERT_TRUE(std::holds_alternative<convert::CommandLine>(good));
    const convert::CommandLine& line = std::get<convert::CommandLine>(good);
    // Fields count from 1 on the command line and from 0 inside, so 3 becomes 2.
    EXPECT_EQ(line.batch.field, 2u);
    EXPECT_EQ(line.batch.delimiter, '\t');
    EXPECT_TRUE(line.batch.strict);

    // A dash before a number does not make an option. After "--" nothing is read as an option, so
    // "--7" is kept as text and the "--" itself is dropped.
    const auto numbers = parse({"a", "b", "-5", "-.5", "--separator=,", "--", "--7"});
    ASSERT_TRUE(std::holds_alternative<convert::CommandLine>(numbers));
    EXPECT_EQ(std::get<convert::CommandLine>(numbers).numbers,
              (std::vector<std::string>{"-5", "-.5", "--7"}));
    EXPECT_EQ(std::get<convert::CommandLine>(numbers).separator, ",");

    // Among these, field 0 lies below the first field, --append comes without a field, a number is
    // given together with a field, and --strict takes no value.
    const std::vector<std::vector<std::string_view>> wrong = {
        {"a"             },
        {    "--bogus", "a", "b"},
        {                "--field", "0", "a", "b"},
        {             "--separator=;",                      "a", "b"},
        { "--append", "a", "b"},
        { "--field=1",                      "a", "b", "5"},
        { "--strict=1","a", "b"},
        {"--delimiter=\"",             "a", "b"},
    };
    for (const auto& arguments : wrong)
        EXPECT_TRUE(std::holds_alternative<std::string>(parse(arguments))) << arguments.front();
}

TEST(Fields, RecordsAndFieldsAsRfc4180WritesThem) {
    using convert::recordEnd;
    constexpr auto none = std::string_view::npos;
    // The result is the offset of the line feed that ends the record, not the one after it. The
    // last argument says whether a quoted field may span lines: the same text ends at 7 with it
    // and at 4 without.
    EXPECT_EQ(recordEnd("a,b\nc", ',', true), 3u);
    EXPECT_EQ(recordEnd("a,\"b\nc\"\nd", ',', true), 7u);
    EXPECT_EQ(recordEnd("a,\"b\nc\"\nd", ',', false), 4u);
    EXPECT_EQ(recordEnd("a,\"b\"\"\n\"\n", ',', true), 8u);
    // Not yet known: the quoted field, or a closing quote that may be doubled.
    EXPECT_EQ(recordEnd("a,\"b\n", ',', true), none);
    // The next byte could be a second quote, which would continue the field, so the end stays open
    // until more input comes.
    EXPECT_EQ(recordEnd("a,\"b\"", ',', true), none);
    // A quote inside an unquoted field is a character.
    EXPECT_EQ(recordEnd("a\"b,c\nd", ',', true), 5u);

    struct Case {
        const char* record;
        std::size_t index;
        const char* text; // nullptr: no such field
    };
    // Indexes count from 0. A quote left open runs to the end of the record, and text after a
    // closing quote joins the field, giving "qtail".
    const Case cases[] = {
        {"a,b,c",       1, "b"    },
        {"a,\"b,c\",d", 1, "b,c"  },
        {"a,\"b,c\",d", 2, "d"    },
        {"\"x\"\"y\"",  0, "x\"y" },
        {"\"x\ny\",z",  1, "z"    },
        {"a,,c",        1, ""     },
        {"a,b",         2, nullptr},
        {"\"open",      0, "open" },
        {"\"q\"tail,b", 0, "qtail"},
    };
    for (const Case& c : cases) {
        const auto span = convert::findField(c.record, ',', c.index);
        ASSERT_EQ(span.has_value(), c.text != nullptr) << c.record;
        if (!span) continue;
        // The span holds offsets into the record and still includes the quotes, which fieldText
        // then removes.
        const std::string_view record = c.record;
        EXPECT_EQ(convert::fieldText(record.substr(span->begin, span->end - span->begin)), c.text)
            << c.record;
    }

    // appendField writes no delimiter, so the four results run together. The first is quoted for
    // its comma, the second for its inner quote, which is doubled, and the third only because the
    // flag asks for it.
    std::string out;
    convert::appendField(out, "2,5", ',', false);
    convert::appendField(out, "a\"b", ';', false);
    convert::appendField(out, "7", ',', true);
    convert::appendField(out, "7", ',', false);
    EXPECT_EQ(out, "\"2,5\"\"a\"\"b\"\"7\"7");
}

} // namespace
