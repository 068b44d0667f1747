// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_number.h"

#include "number_text.h"

#include <array>
#include <string>

namespace convert {
namespace {

// What may stand between groups of three digits: a space, a no-break space
// and a narrow no-break space, as spreadsheets write thousands.
constexpr std::array<std::string_view, 3> groupingSpaces{" ", "\u00a0", "\u202f"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t groupingSpaceAt(std::string_view text, std::size_t at) {
    for (std::string_view space : groupingSpaces)
        if (text.substr(at).starts_with(space)) return space.size();
    return 0;
}

// Bytes that begin white space, a grouping space or the separator: where
// none is found, the text goes to the window's rule as it is.
bool needsRewriting(std::string_view text, std::string_view decimalSeparator) {
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\xc2' || c == '\xe2') return true;
        if (decimalSeparator != "." && !decimalSeparator.empty() && c == decimalSeparator.front())
            return true;
    }
    return false;
}

enum class Rewriting { Done, StrayingSpace, WhiteSpace };

// The text as the window's rule reads it: the grouping spaces of the integer
// digits gone and the decimal separator a full stop. Not done when a space
// does not group by three, or white space stands elsewhere.
Rewriting rewrite(std::string_view text, std::string_view decimalSeparator, std::string& out) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) out += text[at++];
    std::size_t groupDigits = 0;
    bool grouped = false;
    while (at < text.size()) {
        if (isDigit(text[at])) {
            out += text[at++];
            ++groupDigits;
            continue;
        }
        const std::size_t space = groupingSpaceAt(text, at);
        if (space == 0) break;
        // A space that does not stand between two digits groups nothing.
        if (groupDigits == 0 || at + space == text.size() || !isDigit(text[at + space]))
            return Rewriting::WhiteSpace;
        // The first group has one to three digits, every later one three.
        if (groupDigits > 3 || (grouped && groupDigits != 3)) return Rewriting::StrayingSpace;
        grouped = true;
        groupDigits = 0;
        at += space;
    }
    if (grouped && groupDigits != 3) return Rewriting::StrayingSpace;
    while (at < text.size()) {
        if (decimalSeparator != "." && !decimalSeparator.empty() &&
            text.substr(at).starts_with(decimalSeparator)) {
            out += '.';
            at += decimalSeparator.size();
            continue;
        }
        const char c = text[at];
        if (const std::size_t space = groupingSpaceAt(text, at); space > 0)
            return at > 0 && isDigit(text[at - 1]) && at + space < text.size() && isDigit(text[at + space])
                       ? Rewriting::StrayingSpace
                       : Rewriting::WhiteSpace;
        if (c == '\t' || c == '\n' || c == '\r') return Rewriting::WhiteSpace;
        out += c;
        ++at;
    }
    return Rewriting::Done;
}

WholeReading readByTheRule(std::string_view text) {
    const measures::NumberReading reading = measures::readNumberPart(text);
    if (reading.readLength == 0 || reading.readLength != text.size()) return {WholeReading::Kind::NotANumber};
    return {WholeReading::Kind::Number, reading.value};
}

} // namespace

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

WholeReading readWhole(std::string_view text, std::string_view decimalSeparator) {
    const std::string_view number = trimmed(text);
    if (number.empty()) return {};
    if (!needsRewriting(number, decimalSeparator)) return readByTheRule(number);
    std::string rule;
    rule.reserve(number.size());
    switch (rewrite(number, decimalSeparator, rule)) {
    case Rewriting::Done:
        return readByTheRule(rule);
    case Rewriting::StrayingSpace:
        return {WholeReading::Kind::NotANumber, 0, true};
    case Rewriting::WhiteSpace:
        break;
    }
    return {WholeReading::Kind::NotANumber};
}

} // namespace convert
