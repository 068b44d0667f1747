// SPDX-License-Identifier: GPL-3.0-or-later
#include "document.h"

#include "number_text.h"

#include <stdexcept>

namespace reference {
namespace {

// Lays out the unit reference as a sequence of headings, paragraphs and tables without knowing the
// page format. writeReference walks the categories and their systems and hands each block to the
// Markup, which appends it to its text, so the order of the calls is the order on the page. The
// helpers turn the rows' numbers into text and fill the patterns of the chosen language, so one
// layout serves each language and format.
std::string numberText(double value, const Texts& texts) {
    return measures::formatNumber(value, texts.decimalSeparator);
}

// Fills the symbol first, then the number: "{number} on the scale in {symbol}" with "X" and "100"
// gives "100 on the scale in X". A pattern without {number} is unaffected by the empty default.
std::string withSymbol(std::string_view pattern, std::string_view symbol, std::string_view number = "") {
    return fill(fill(pattern, "{symbol}", symbol), "{number}", number);
}

// Each row is the caption followed by the values from index first up to first + count. A unit with
// fewer values gets a shorter row instead of a read past the end.
std::vector<Row> rowsOf(const std::vector<UnitRow>& units, const Texts& texts, std::size_t first = 0,
                        std::size_t count = 2) {
    std::vector<Row> rows;
    for (const UnitRow& unit : units) {
        Row row{unit.caption};
        for (std::size_t i = first; i < first + count && i < unit.values.size(); ++i)
            row.push_back(numberText(unit.values[i], texts));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Two columns per table keep a manual page within 80 characters: each unit
// in the base unit and the base unit in each unit; for the scales, their 0
// and 100 in the base unit, then 0 and 100 of the base unit on each.
void writeUnits(const CategoryReference& category, const SystemReference& system, const Texts& texts,
                Markup& markup) {
    const std::string_view symbol = texts.category(category.number).symbol;
    if (!category.scales) {
        markup.table({std::string(texts.unitColumn), withSymbol(texts.unitInBase, symbol),
                      withSymbol(texts.baseInUnit, symbol)},
                     rowsOf(system.units, texts));
        return;
    }
    // A scale's row holds four values; this table takes indexes 0 and 1, the next one 2 and 3, so
    // the order set in scaleRow must match.
    markup.table({std::string(texts.scaleColumn), withSymbol(texts.scalePointInBase, symbol, "0"),
                  withSymbol(texts.scalePointInBase, symbol, "100")},
                 rowsOf(system.units, texts, 0));
    markup.table({std::string(texts.scaleColumn), withSymbol(texts.basePointOnScale, symbol, "0"),
                  withSymbol(texts.basePointOnScale, symbol, "100")},
                 rowsOf(system.units, texts, 2));
}

void writeWithinSystem(const SystemReference& system, const CategoryTexts& category, const Texts& texts,
                       Markup& markup) {
    // An empty countedIn is the sign that the system has no path of its own.
    if (system.countedIn.empty()) {
        markup.paragraph(fill(texts.throughBaseLine, "{base}", category.baseUnit));
        return;
    }
    const std::string counted = texts.quoted(system.countedIn);
    markup.paragraph(fill(texts.ownPathLine, "{unit}", counted));
    // These rows carry a single value, hence the count of 1 to match the two headings.
    markup.table({std::string(texts.unitColumn), fill(texts.countedColumn, "{unit}", counted)},
                 rowsOf(system.withinSystem, texts, 0, 1));
}

void writeCopied(const SystemReference& system, const Texts& texts, Markup& markup) {
    if (system.copied.empty()) return;
    std::string line(texts.copiedLine);
    // The first caption follows the line's colon after a space, later ones after a comma, and the
    // full stop comes last.
    for (std::size_t i = 0; i < system.copied.size(); ++i)
        line += (i == 0 ? " " : ", ") + texts.quoted(system.copied[i]);
    markup.paragraph(line + ".");
}

void writeGlosses(const SystemReference& system, const Texts& texts, Markup& markup) {
    // An empty pattern turns the glosses off for a language, as in the Polish texts.
    if (texts.glossLine.empty()) return;
    std::string glosses;
    for (const UnitRow& unit : system.units)
        if (!unit.englishName.empty())
            glosses += (glosses.empty() ? "" : "; ") + unit.caption + " — " + unit.englishName;
    // Units without an English name are skipped, so a system may leave nothing to say.
    if (!glosses.empty()) markup.paragraph(fill(texts.glossLine, "{glosses}", glosses));
}

} // namespace

void writeReference(const std::vector<CategoryReference>& categories, const Texts& texts, Markup& markup) {
    markup.opening(texts);
    for (const CategoryReference& category : categories) {
        const CategoryTexts words = texts.category(category.number);
        markup.category(words.name);
        markup.paragraph(fill(fill(texts.baseUnitLine, "{base}", words.baseUnit), "{symbol}", words.symbol));
        if (category.scales) markup.paragraph(texts.scalesNote);
        for (const SystemReference& system : category.systems) {
            // A category without lists has one system without a name.
            if (!system.listText.empty()) markup.system(texts.systemHeading(system.listText));
            writeGlosses(system, texts, markup);
            writeUnits(category, system, texts, markup);
            // Scales get no such line, whether or not the system has a path of its own.
            if (!category.scales) writeWithinSystem(system, words, texts, markup);
            writeCopied(system, texts, markup);
        }
    }
}

} // namespace reference
