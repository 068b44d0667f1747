// SPDX-License-Identifier: GPL-3.0-or-later
#include "category.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every computation of every unit written down a second time, as text in the
// order of its unit table, and held bit for bit against the program's own:
// a computation reordered, with constants folded or a constant changed gives
// another double at some of the inputs below, though often not another
// displayed result.

namespace {

// Walks the registry's categories and systems, finds the written table for each by category
// number, list text and path, and pairs its rows with the program's by position. Each row's two
// texts go through a small evaluator, whose double is compared with the one the program's Chain
// returns for the same input. Tables found on the way are remembered, so that a written table
// nothing in the registry asked for also fails. A second test holds the evaluator itself against
// expressions compiled as C++.
struct RowText {
    std::string_view caption;
    // Turns an amount v of the unit into the table's base, as "v * 1000" does for tony with
    // kilogramy as the base.
    std::string_view source;
    // Goes from the base b back to the unit. It is written out and not derived from the source
    // text, because the steps need not mirror each other: the fathoms of the same-system table
    // multiply by 3 and by 2 one way but divide once by 6 the other way.
    std::string_view target;
};

// The tables of a category's system: the one through the base unit, or the
// one its same-system path uses. The one system of a category without lists
// has no list text.
struct TableText {
    // Together with the two fields below this forms the key findText searches by. The key must be
    // unique, since the first match wins and a second table with the same key would end up
    // reported as not in the program.
    int category;
    std::string_view system;
    // Tells apart two tables of the same system: for "rosyjskie" in category 1, zołotniki are "v *
    // 4.265871 / 1000" when this is false and "v * 96" when it is true.
    bool withinSystem;
    // Rows stand in slot order, row 0 for slot 1, because they are matched with the program's
    // units by index and not by caption.
    std::vector<RowText> rows;
};

// clang-format off
const TableText tableTexts[] = {
    {1, "angielskie", false, {
        {"grany", "v * 0.37324195 / 5760", "b / 0.37324195 * 5760"},
        {"penny weights", "v * 0.37324195 / 240", "b / 0.37324195 * 240"},
        {"uncje troy", "v * 0.37324195 / 12", "b / 0.37324195 * 12"},
        {"funty troy", "v * 0.37324195", "b / 0.37324195"},
        {"drams", "v * 0.45359265 / 256", "b / 0.45359265 * 256"},
        {"uncje", "v * 0.45359265 / 16", "b / 0.45359265 * 16"},
        {"funty (lbs)", "v * 0.45359265", "b / 0.45359265"},
    }},
    {1, "metryczne", false, {
        {"miligramy", "v / 1000 / 1000", "b * 1000 * 1000"},
        {"gramy", "v / 1000", "b * 1000"},
        {"dekagramy", "v / 100", "b * 100"},
        {"kilogramy", "v", "b"},
        {"centnary", "v * 100", "b / 100"},
        {"tony", "v * 1000", "b / 1000"},
    }},
    {1, "polskie", false, {
        {"grany", "v * 0.044 / 1000", "b / 0.044 * 1000"},
        {"łuty", "v * 0.044 * 288 / 1000", "b / 0.044 / 288 * 1000"},
        {"funty", "v * 0.044 * 288 * 32 / 1000", "b / 0.044 / 288 / 32 * 1000"},
        {"kamienie", "v * 0.044 * 288 * 32 * 25 / 1000", "b / 0.044 / 288 / 32 / 25 * 1000"},
        {"centnary", "v * 0.044 * 288 * 32 * 100 / 1000", "b / 0.044 / 288 / 32 / 100 * 1000"},
    }},
    {1, "rosyjskie", false, {
        {"dole", "v * 0.044436 / 1000", "b / 0.044436 * 1000"},
        {"zołotniki", "v * 4.265871 / 1000", "b / 4.265871 * 1000"},
        {"łuty", "v * 4.265871 * 3 / 1000", "b / 4.265871 / 3 * 1000"},
        {"funty", "v * 409.52363 / 1000", "b / 409.52363 * 1000"},
        {"pudy", "v * 16.380945", "b / 16.380945"},
        {"berkowce", "v * 163.80945", "b / 163.80945"},
    }},
    {1, "ros. apteczne", false, {
        {"grany", "v * 0.06221 / 1000", "b / 0.06221 * 1000"},
        {"skrupuły", "v * 1.24421 / 1000", "b / 1.24421 * 1000"},
        {"drachmy", "v * 3.73264 / 1000", "b / 3.73264 * 1000"},
        {"uncje", "v * 29.8611 / 1000", "b / 29.8611 * 1000"},
        {"funty", "v * 358.33318 / 1000", "b / 358.33318 * 1000"},
    }},
    {1, "rosyjskie", true, {
        {"dole", "v", "b"},
        {"zołotniki", "v * 96", "b / 96"},
        {"łuty", "v * 96 * 3", "b / 96 / 3"},
        {"funty", "v * 96 * 96", "b / 96 / 96"},
        {"pudy", "v * 96 * 96 * 40", "b / 96 / 96 / 40"},
        {"berkowce", "v * 96 * 96 * 400", "b / 96 / 96 / 400"},
    }},
    {1, "ros. apteczne", true, {
        {"grany", "v", "b"},
        {"skrupuły", "v * 20", "b / 20"},
        {"drachmy", "v * 20 * 3", "b / 20 / 3"},
        {"uncje", "v * 20 * 3 * 8", "b / 20 / 3 / 8"},
        {"funty", "v * 20 * 3 * 8 * 12", "b / 20 / 3 / 8 / 12"},
    }},
    {2, "drożne", false, {
        {"mile pocztowe (prus.)", "v * 7.4675 * 1000", "b / 7.4675 / 1000"},
        {"mile geograficzne (niem.)", "v * 7.4204 * 1000", "b / 7.4204 / 1000"},
        {"mile francuskie", "v * 4.4523 * 1000", "b / 4.4523 / 1000"},
        {"mile morskie (wł.)", "v / 100 * 2.539954 * 12 * 6080", "b * 100 / 2.539954 / 12 / 6080"},
        {"mile angielskie", "v / 100 * 2.539954 * 12 * 3 * 2 * 110 * 8", "b * 100 / 2.539954 / 12 / 3 / 2 / 110 / 8"},
        {"wiorsty rosyjskie", "v / 100 * 2.539954 * 12 * 7 * 500", "b * 100 / 2.539954 / 12 / 7 / 500"},
        {"mile polskie", "v * 8534.312", "b / 8534.312"},
    }},
    {2, "angielskie", false, {
        {"cale", "v / 100 * 2.539954", "b * 100 / 2.539954"},
        {"stopy", "v / 100 * 2.539954 * 12", "b * 100 / 2.539954 / 12"},
        {"jardy", "v / 100 * 2.539954 * 12 * 3", "b * 100 / 2.539954 / 12 / 3"},
        {"fathoms", "v / 100 * 2.539954 * 12 * 3 * 2", "b * 100 / 2.539954 / 12 / 3 / 2"},
        {"links", "v / 100 * 2.539954 * 7.92", "b * 100 / 2.539954 / 7.92"},
        {"chains", "v / 100 * 2.539954 * 792", "b * 100 / 2.539954 / 792"},
        {"furlongs", "v / 100 * 2.539954 * 12 * 3 * 2 * 110", "b * 100 / 2.539954 / 12 / 3 / 2 / 110"},
    }},
    {2, "angielskie", true, {
        {"cale", "v / 12", "b * 12"},
        {"stopy", "v", "b"},
        {"jardy", "v * 3", "b / 3"},
        {"fathoms", "v * 3 * 2", "b / 6"},
        {"links", "v / 12 * 792 / 100", "b * 12 / 792 * 100"},
        {"chains", "v / 12 * 792", "b * 12 / 792"},
        {"furlongs", "v * 3 * 2 * 110", "b / 6 / 110"},
    }},
    {2, "metryczne", false, {
        {"milimetry", "v / 1000", "b * 1000"},
        {"centymetry", "v / 100", "b * 100"},
        {"decymetry", "v / 10", "b * 10"},
        {"metry", "v", "b"},
        {"dekametry", "v * 10", "b / 10"},
        {"hektometry", "v * 100", "b / 100"},
        {"kilometry", "v * 1000", "b / 1000"},
    }},
    {2, "polskie", false, {
        {"linie", "v / 500", "b * 500"},
        {"cale", "v / 500 * 12", "b * 500 / 12"},
        {"stopy", "v / 500 * 12 * 12", "b * 500 / 12 / 12"},
        {"łokcie", "v / 500 * 12 * 12 * 2", "b * 500 / 12 / 12 / 2"},
        {"sążnie", "v / 500 * 12 * 12 * 2 * 3", "b * 500 / 12 / 12 / 2 / 3"},
        {"pręciki", "v / 500 * 12 * 12 * 1.5", "b * 500 / 12 / 12 / 1.5"},
        {"pręty", "v / 500 * 12 * 12 * 15", "b * 500 / 12 / 12 / 15"},
        {"sznury miernicze", "v / 500 * 12 * 12 * 15 * 10", "b * 500 / 12 / 12 / 15 / 10"},
    }},
    {2, "polskie", true, {
        {"linie", "v / 3 / 2 / 12 / 12", "b * 3 * 2 * 12 * 12"},
        {"cale", "v / 3 / 2 / 12", "b * 3 * 2 * 12"},
        {"stopy", "v / 3 / 2", "b * 3 * 2"},
        {"łokcie", "v / 3", "b * 3"},
        {"sążnie", "v", "b"},
        {"pręciki", "v / 3 / 2 * 15 / 10", "b * 3 * 2 / 15 * 10"},
        {"pręty", "v / 3 / 2 * 15", "b * 3 * 2 / 15"},
        {"sznury miernicze", "v / 3 / 2 * 15 * 10", "b * 3 * 2 / 15 / 10"},
    }},
    {2, "rosyjskie", false, {
        {"linie", "v / 100 * 2.539954 / 10", "b * 100 / 2.539954 * 10"},
        {"cale", "v / 100 * 2.539954", "b * 100 / 2.539954"},
        {"stopy", "v / 100 * 2.539954 * 12", "b * 100 / 2.539954 / 12"},
        {"sążnie", "v / 100 * 2.539954 * 12 * 7", "b * 100 / 2.539954 / 12 / 7"},
        {"werszki", "v / 100 * 2.539954 * 1.75", "b * 100 / 2.539954 / 1.75"},
        {"arszyny", "v / 100 * 2.539954 * 1.75 * 16", "b * 100 / 2.539954 / 1.75 / 16"},
    }},
    {2, "rosyjskie", true, {
        {"linie", "v / 120", "b * 120"},
        {"cale", "v / 12", "b * 12"},
        {"stopy", "v", "b"},
        {"sążnie", "v * 7", "b / 7"},
        {"werszki", "v / 12 * 7 / 4", "b * 12 / 7 * 4"},
        {"arszyny", "v / 12 * 7 / 4 * 16", "b * 12 / 7 * 4 / 16"},
    }},
    {3, "angielskie", false, {
        {"cale kw.", "v * 0.0929 / 144", "b / 0.0929 * 144"},
        {"stopy kw.", "v * 0.0929", "b / 0.0929"},
        {"jardy kw.", "v * 0.8361", "b / 0.8361"},
        {"akry", "v * 0.8361 * 4840", "b / 0.8361 / 4840"},
        {"włóki", "v * 0.8361 * 4840 * 30", "b / 0.8361 / 4840 / 30"},
        {"hides of land", "v * 0.8361 * 4840 * 100", "b / 0.8361 / 4840 / 100"},
        {"miles of land", "v * 0.8361 * 4840 * 600", "b / 0.8361 / 4840 / 600"},
    }},
    {3, "metryczne", false, {
        {"milimetry kw.", "v * 0.000001", "b * 1000000"},
        {"centymetry kw.", "v * 0.0001", "b * 10000"},
        {"metry kw.", "v", "b"},
        {"ary", "v * 100", "b / 100"},
        {"hektary", "v * 10000", "b / 10000"},
        {"kilometry kw.", "v * 1000000", "b / 1000000"},
    }},
    {3, "polskie", false, {
        {"cale kw.", "v * 0.000576", "b / 0.000576"},
        {"stopy kw.", "v * 0.331776 / 4", "b / 0.331776 * 4"},
        {"łokcie kw.", "v * 0.331776", "b / 0.331776"},
        {"pręty kw.", "v * 18.6624", "b / 18.6624"},
        {"morgi", "v * 18.6624 * 300", "b / 18.6624 / 300"},
        {"stajania", "v * 0.331776 * 40500", "b / 0.331776 / 40500"},
        {"włóki", "v * 18.6624 * 300 * 30", "b / 18.6624 / 300 / 30"},
        {"łany", "v * 0.331776 * 40500 * 18", "b / 0.331776 / 40500 / 18"},
    }},
    {3, "rosyjskie", false, {
        {"cale kw.", "v * 0.0929 / 144", "b / 0.0929 * 144"},
        {"stopy kw.", "v * 0.0929", "b / 0.0929"},
        {"sążnie kw.", "v * 4.5520861", "b / 4.5520861"},
        {"czetwieriki", "v * 4.5520861 * 200", "b / 4.5520861 / 200"},
        {"osminniki", "v * 4.5520861 * 800", "b / 4.5520861 / 800"},
        {"dziesiatyny", "v * 4.5520861 * 2400", "b / 4.5520861 / 2400"},
        {"dziesiatyny ekon.", "v * 4.5520861 * 3200", "b / 4.5520861 / 3200"},
    }},
    {4, "angielskie", false, {
        {"stopy sześć.", "v * 0.028315 * 1000", "b / 0.028315 / 1000"},
        {"jardy sześć.", "v * 0.7645 * 1000", "b / 0.7645 / 1000"},
        {"galony", "v * 4.5435", "b / 4.5435"},
        {"tony rejestrowe", "v * 0.028315 * 100 * 1000", "b / 0.028315 / 1000 / 100"},
        {"łaszty", "v * 4.5435 * 640", "b / 4.5435 / 640"},
        {"baryłki", "v * 1.635 * 100", "b / 1.635 / 100"},
    }},
    {4, "metryczne", false, {
        {"mililitry (cm sześć.)", "v * 0.001", "b * 1000"},
        {"litry (dm sześć.)", "v", "b"},
        {"hektolitry", "v * 100", "b / 100"},
        {"metry sześć.", "v * 1000", "b / 1000"},
    }},
    {4, "polskie", false, {
        {"kwaterki", "v / 4", "b * 4"},
        {"kwarty", "v", "b"},
        {"garnce", "v * 4", "b / 4"},
        {"korce", "v * 4 * 32", "b / 4 / 32"},
        {"łokcie sześć.", "v * 0.1911 * 1000", "b / 0.1911 / 1000"},
        {"sążnie sześć.", "v * 5.159780352 * 1000", "b / 5.159780352 / 1000"},
    }},
    {4, "rosyjskie", false, {
        {"czarki", "v * 12.298939 / 100", "b / 12.298939 * 100"},
        {"krużki", "v * 12.298939 / 10", "b / 12.298939 * 10"},
        {"wiadra", "v * 12.298939", "b / 12.298939"},
        {"czetweryki", "v * 26.237737", "b / 26.237737"},
        {"czetwiert'y", "v * 26.237737 * 8", "b / 26.237737 / 8"},
        {"beczki", "v * 12.298939 * 40", "b / 12.298939 / 40"},
    }},
    {5, "", false, {
        {"stopnie Celsjusza", "v", "b"},
        {"Kelwiny", "v - 273", "b + 273"},
        {"stopnie Fahrenheita", "(v - 32) * 5 / 9", "b / 5 * 9 + 32"},
        {"Rankiny", "(v - 459 - 32) * 5 / 9", "b / 5 * 9 + 32 + 459"},
        {"stopnie Reaumura", "v / 0.8", "b * 0.8"},
    }},
};
// clang-format on

// Inputs at which the order of operations shows in the last bits, the
// extremes of the double range among them; at 3e17 a step is 64, so that
// adding or subtracting 32 and 459 in the other order rounds differently.
constexpr double inputs[] = {28.81,  949.3,      1e-300, 1e300,   1,      0.1,   0.01, -7.25,
                             3.3e-5, 123456.789, 5e-324, 2.5e307, -1e300, 0.044, 96,   3e17};

// Computes text such as "v * 0.044 * 288 / 1000" or "(v - 32) * 5 / 9" one
// operation at a time from left to right, with x for its first letter. A
// bracket may only close the opening run of operations, which left to right
// computes first anyway. Nothing for text that is not of that form.
std::optional<double> evaluate(std::string_view text, double x) {
    // The tokens are views into text, split at single spaces, so "v * 0.8" becomes "v", "*" and
    // "0.8". Two spaces in a row would leave an empty token, which is then refused as an operation
    // or as a number.
    std::vector<std::string_view> tokens;
    for (std::size_t start = 0; start < text.size();) {
        // After the last space find returns npos, which min cuts down to the text's length. The
        // last token then ends with the text, and start moves past the end and stops the loop.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        tokens.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Must come before the calls to front() below, which are undefined on an empty vector.
    if (tokens.empty()) return std::nullopt;
    // Only a bracket at the very start is recognised. The flag changes no arithmetic; it just
    // makes sure that one opening bracket is met by exactly one closing bracket.
    bool open = tokens.front().starts_with('(');
    if (open) tokens.front().remove_prefix(1);
    if (tokens.front() != "v" && tokens.front() != "b") return std::nullopt;
    // A letter followed by pairs of operation and number makes an odd count. This also keeps
    // tokens[i + 1] in range in the loop below: "v *" has two tokens and stops here.
    if (tokens.size() % 2 == 0) return std::nullopt;
    double value = x;
    for (std::size_t i = 1; i < tokens.size(); i += 2) {
        std::string_view number = tokens[i + 1];
        // The closing bracket is attached to a number, as in "32)", and has to come off before
        // parsing. Clearing the flag makes a second closing bracket fail, as does one that was
        // never opened.
        if (number.ends_with(')')) {
            if (!open) return std::nullopt;
            open = false;
            number.remove_suffix(1);
        }
        double constant = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), constant);
        // from_chars reports success when only the front of the text is a number, so the end
        // pointer is checked too: "2e" reads as 2 and leaves the "e" over.
        if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
        const std::string_view operation = tokens[i];
        // Each step works on the result of the one before, with no precedence among operations.
        // For "(v - 32) * 5 / 9" at 212 the value goes 180, 900, 100.
        if (operation == "*")
            value = value * constant;
        else if (operation == "/")
            value = value / constant;
        else if (operation == "+")
            value = value + constant;
        else if (operation == "-")
            value = value - constant;
        else
            return std::nullopt;
    }
    // Still open here means the bracket was never closed, as in "(v * 2".
    if (open) return std::nullopt;
    return value;
}

// Stricter than ==, which takes 0.0 and -0.0 for equal. Results that overflow to infinity match if
// their signs agree. NaNs are accepted as equal whatever their bits, since a NaN's payload carries
// no result.
bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. That return ends only
// this computation; the caller goes on with the next one.
void expectComputation(const measures::Chain& computation, std::string_view text, const std::string& where) {
    for (double x : inputs) {
        const std::optional<double> expected = evaluate(text, x);
        // Guards the dereferences of expected below. A text the evaluator refuses is a mistake in
        // the written table, so the message quotes it.
        ASSERT_TRUE(expected) << where << ": cannot read \"" << text << '"';
        const double actual = computation(x);
        // EXPECT and not ASSERT, so that the failure output lists each input at which the two
        // differ, not just the first.
        EXPECT_TRUE(sameBits(actual, *expected)) << where << ": \"" << text << "\" at " << x << " gives "
                                                 << *expected << ", the program " << actual;
    }
}

// The result points into tableTexts itself, so it stays valid for the whole run and the caller can
// use the address as the table's identity.
const TableText* findText(int category, std::string_view system, bool withinSystem) {
    // The loop variable has to be a reference: the address of a copy would dangle once the
    // function returned.
    for (const TableText& table : tableTexts)
        if (table.category == category && table.system == system && table.withinSystem == withinSystem)
            return &table;
    // Null is an ordinary answer, as the caller asks for both paths of a system even where there
    // is no same-system table.
    return nullptr;
}

// A template because both the units and the withinSystem rows of a system are passed here; a row
// type needs only caption, source and target.
template <typename Row>
void expectTable(std::span<const Row> units, const TableText& text, const std::string& where) {
    // Has to stop the function on a mismatch, since the loop indexes text.rows with the size of
    // units. It also catches a unit added on one side only.
    ASSERT_EQ(units.size(), text.rows.size()) << where;
    for (std::size_t row = 0; row < units.size(); ++row) {
        const std::string unit = where + " slot " + std::to_string(row + 1);
        // Pairing is by position, so two swapped rows show up here by name, and the computations
        // are still compared afterwards.
        EXPECT_EQ(units[row].caption, text.rows[row].caption) << unit;
        expectComputation(units[row].source, text.rows[row].source, unit + " source");
        expectComputation(units[row].target, text.rows[row].target, unit + " target");
    }
}

// Checks both directions: tables in the program need a written text, and written texts need a
// table in the program.
TEST(ComputationOrder, EveryTableComputesInTheOrderItIsWritten) {
    // Holds addresses of elements of tableTexts, not copies, which is what the closing loop looks
    // up.
    std::set<const TableText*> matched;
    for (const measures::Category& category : measures::categories())
        for (const measures::UnitSystem* system : category.systems)
            for (bool within : {false, true}) {
                // Zero rows is normal for withinSystem, where a system has no separate path for
                // conversions within itself.
                const std::size_t rows = within ? system->withinSystem.size() : system->units.size();
                const TableText* text = findText(category.number, system->listText, within);
                const std::string where = "category " + std::to_string(category.number) + " system \"" +
                                          std::string(system->listText) + (within ? "\" within" : "\"");
                // Skips only when both sides have nothing. A written table for a system with no
                // rows goes on and fails on the row count in expectTable.
                if (rows == 0 && !text) continue;
                // In the test body this ends the whole test, so the systems after it and the
                // closing loop are not checked until the missing table is written.
                ASSERT_TRUE(text) << where << " has no written table";
                // Recorded before the comparison, so a table that differs is reported for its
                // difference only and not also as absent from the program.
                matched.insert(text);
                if (within)
                    expectTable(system->withinSystem, *text, where);
                else
                    expectTable(system->units, *text, where);
            }
    // Finds written tables that no lookup reached, for example after a system is renamed or
    // removed in the registry, which the loops above would pass over in silence.
    for (const TableText& text : tableTexts)
        EXPECT_TRUE(matched.contains(&text)) << "category " << text.category << " system \"" << text.system
                                             << "\" is written but not in the program";
}

// The evaluator itself: left to right, one rounding per operation.
TEST(ComputationOrder, EvaluatorComputesLeftToRight) {
    // The expected value sits beside the text as a real C++ expression. C++ also groups these
    // operators from left to right, so both sides should round at the same steps.
    struct Case {
        std::string_view text;
        double x;
        double expected;
    };
    const double v = 28.81;
    const Case cases[] = {
        {"v",                           v,      v                          },
        {"v * 0.044 * 288 * 32 / 1000", v,      v * 0.044 * 288 * 32 / 1000},
        {"b / 0.37324195 * 5760",       v,      v / 0.37324195 * 5760      },
        {"(v - 459 - 32) * 5 / 9",      v,      (v - 459 - 32) * 5 / 9     },
        {"b / 5 * 9 + 32 + 459",        v,      v / 5 * 9 + 32 + 459       },
        {"v / 0.8",                     1e-300, 1e-300 / 0.8               },
    };
    for (const Case& c : cases) {
        const std::optional<double> value = evaluate(c.text, c.x);
        // Must precede the dereference on the next line, as evaluate returns nothing for text it
        // cannot read.
        ASSERT_TRUE(value) << c.text;
        EXPECT_TRUE(sameBits(*value, c.expected)) << c.text;
    }
    // Shows that the comparison can see a change of order: the same two constants applied the
    // other way round give a different double at 28.81. If these were equal, the bitwise check
    // would prove little about order.
    EXPECT_FALSE(sameBits(*evaluate("b / 0.37324195 * 5760", v), *evaluate("b * 5760 / 0.37324195", v)));
    // The texts cover the evaluator's separate refusals, in turn: no tokens, a wrong first letter,
    // an operation without a number, a bracket closed but never opened, an unknown operation, a
    // number with characters left over, a bracket never closed, and an even count of tokens. A new
    // refusal in evaluate needs a text here.
    for (std::string_view malformed : {"", "x * 2", "v *", "v * 2)", "v ^ 2", "v * 2e", "(v * 2", "v * 2 (3"})
        EXPECT_FALSE(evaluate(malformed, 1)) << '"' << malformed << '"';
}

} // namespace
