// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_page.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Splits at line feeds only, so a carriage return stays at the end of its line. A last line
// without a line feed still counts, and a final line feed adds no empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A backward search from position 0 can match only at the start, so the rest of the text is never
// scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The quoted captions after the copied-units prefix.
std::vector<std::string> quotedAfter(const std::string& line, const PageLanguage& language) {
    std::vector<std::string> captions;
    // Starts behind the prefix, so quotation marks inside the prefix itself are not taken for a
    // caption. The caller has already checked that the line begins with it.
    std::size_t at = language.copiedPrefix.size();
    while ((at = line.find(language.openQuote, at)) != std::string::npos) {
        const std::size_t start = at + language.openQuote.size();
        const std::size_t end = line.find(language.closeQuote, start);
        if (end == std::string::npos) throw std::runtime_error("unclosed quotation: " + line);
        captions.push_back(line.substr(start, end - start));
        // Steps over the closing mark too: where a language opens and closes with the same mark,
        // it would otherwise open the next caption.
        at = end + language.closeQuote.size();
    }
    return captions;
}

// "polskie (Polish)" is headed with a gloss in English; the list text is
// what stands before it.
std::string listTextOf(const std::string& heading) {
    // The last " (" counts, so "a (b) (c)" gives "a (b)" and only the final parenthesis goes.
    const std::size_t gloss = heading.rfind(" (");
    return gloss != std::string::npos && heading.back() == ')' ? heading.substr(0, gloss) : heading;
}

// A table or a copied line before any system heading belongs to the one
// unnamed system of a category without lists.
PageSystem& currentSystem(std::vector<PageCategory>& page) {
    if (page.empty()) throw std::runtime_error("a table before the first category");
    if (page.back().systems.empty()) page.back().systems.push_back({});
    // The reference points into vectors that grow with the page, so it holds only until the next
    // category or system is added.
    return page.back().systems.back();
}

std::string unescapeMarkdown(const std::string& cell) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // The character after a backslash is taken as it is: "a\|b" gives "a|b" and a doubled
        // backslash gives one. A lone backslash at the very end stays.
        if (cell[i] == '\\' && i + 1 < cell.size()) ++i;
        text += cell[i];
    }
    return text;
}

std::vector<std::string> markdownCells(const std::string& line) {
    std::vector<std::string> cells;
    // Cuts two characters from each end unchecked, so a row must begin with "| " and end with "
    // |".
    std::string inner = line.substr(2, line.size() - 4); // "| a | b |" -> "a | b"
    for (std::size_t start = 0;;) {
        // Splits before unescaping: in "a \| b" the backslash stands between the space and the
        // bar, so the cell stays whole.
        const std::size_t bar = inner.find(" | ", start);
        cells.push_back(unescapeMarkdown(inner.substr(start, bar - start)));
        if (bar == std::string::npos) break;
        start = bar + 3;
    }
    return cells;
}

std::string unescapeRoff(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        // Consumes the escape's second character whatever it is; one not named below leaves
        // nothing in the text.
        const char escape = text[++i];
        if (escape == '-') plain += '-';
        if (escape == 'e') plain += '\\';
        // "\&" is an empty character.
    }
    return plain;
}

std::vector<std::string> roffCells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    // An empty cell between two tabs is kept, but one after the last tab is not: "a\t" gives a
    // single cell.
    for (std::string cell; std::getline(in, cell, '\t');)
        cells.push_back(unescapeRoff(cell));
    return cells;
}

} // namespace

std::vector<PageCategory> readMarkdownPage(const std::string& text, const PageLanguage& language) {
    std::vector<PageCategory> page;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (startsWith(line, "## ")) {
            page.push_back({line.substr(3), {}});
        } else if (startsWith(line, "### ")) {
            if (page.empty()) throw std::runtime_error("a system before the first category");
            page.back().systems.push_back({listTextOf(line.substr(4)), {}, {}});
        } else if (startsWith(line, "| ")) {
            auto& table = currentSystem(page).tables.emplace_back();
            // The inner loop moves the outer index. It stops on the first line that is no row, and
            // the outer step then passes that line unread, so a table needs a blank line after it.
            for (i += 2; i < lines.size() && startsWith(lines[i], "| "); ++i) // past heading and alignment
                table.push_back(markdownCells(lines[i]));
        } else if (startsWith(line, language.copiedPrefix)) {
            currentSystem(page).copied = quotedAfter(line, language);
        }
    }
    return page;
}

std::vector<PageCategory> readManualSection(const std::string& text, const PageLanguage& language) {
    std::vector<PageCategory> page;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (startsWith(line, ".SS ")) {
            page.push_back({unescapeRoff(line.substr(4)), {}});
        } else if (startsWith(line, ".B ")) {
            if (page.empty()) throw std::runtime_error("a system before the first category");
            page.back().systems.push_back({listTextOf(unescapeRoff(line.substr(3))), {}, {}});
        } else if (line == ".TS") {
            auto& table = currentSystem(page).tables.emplace_back();
            // Past two format lines, the heading row and its rule.
            for (i += 5; i < lines.size() && lines[i] != ".TE"; ++i)
                table.push_back(roffCells(lines[i]));
        } else if (startsWith(unescapeRoff(line), language.copiedPrefix)) {
            // The prefix is compared and the captions are read on unescaped text, since a roff
            // line can write a hyphen as "\-" or start with "\&".
            currentSystem(page).copied = quotedAfter(unescapeRoff(line), language);
        }
    }
    return page;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    // An empty file sets the stream's fail bit here, yet str() still returns an empty string, so
    // only a file that cannot be opened throws.
    text << file.rdbuf();
    return text.str();
}
