// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "category.h"

#include <string>
#include <string_view>

// The words of the unit reference in one language. Templates name what they
// take in braces: {symbol}, {base}, {unit}, {number}, {digits}.
namespace reference {

// A category's words, from its registry row.
struct CategoryTexts {
    std::string_view name;
    // The base unit in words (after "through" for the within-system line).
    std::string_view baseUnit;
    std::string_view symbol;
};

struct Texts {
    std::string_view code;
    std::string_view decimalSeparator;
    std::string_view openQuote;
    std::string_view closeQuote;

    std::string_view generatedNote;
    std::string_view title;
    std::string_view manualSection;
    std::string_view intro;
    std::string_view scalesNote;

    std::string_view baseUnitLine;
    std::string_view unitColumn;
    std::string_view unitInBase;
    std::string_view baseInUnit;
    std::string_view scaleColumn;
    std::string_view scalePointInBase;
    std::string_view basePointOnScale;

    std::string_view throughBaseLine;
    std::string_view ownPathLine;
    std::string_view countedColumn;
    std::string_view copiedLine;
    // Before a system's tables, each Polish caption with its English name:
    // {glosses}. Empty in the program's own language.
    std::string_view glossLine;

    // Which of a registry row's names are in this language.
    measures::ReferenceNames measures::Category::*categoryNames;

    // How a system is headed: its list text, glossed where the language is
    // not the program's own.
    std::string systemHeading(std::string_view listText) const;
    // The intro with the number of significant digits of a result.
    std::string introduction() const;
    std::string quoted(std::string_view text) const;
    CategoryTexts category(int number) const;
};

const Texts& polishTexts();
const Texts& englishTexts();

// The template with each {name} replaced by its value.
std::string fill(std::string_view pattern, std::string_view name, std::string_view value);

} // namespace reference
