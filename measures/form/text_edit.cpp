// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_edit.h"

#include "panel.h"
#include "utf.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace measures {
namespace {

// Whether `position` falls between the two halves of a pair.
bool splitsPair(std::u16string_view text, std::size_t position) {
    return position > 0 && position < text.size() && isHighSurrogate(text[position - 1]) &&
           isLowSurrogate(text[position]);
}

} // namespace

bool insertionFits(std::size_t length, std::size_t replaced, std::size_t inserted) {
    // Clamping `replaced` to `length` keeps the unsigned subtraction from wrapping round to a huge
    // count.
    const std::size_t kept = length - std::min(replaced, length);
    // The bound on `inserted` is tested first so that the subtraction after it cannot wrap; a sum
    // of the two counts could overflow instead.
    return inserted <= static_cast<std::size_t>(textBoxMaxLength) &&
           kept <= static_cast<std::size_t>(textBoxMaxLength) - inserted;
}

std::size_t characterBoundary(std::u16string_view text, std::size_t position) {
    position = std::min(position, text.size());
    return splitsPair(text, position) ? position - 1 : position;
}

TextRange wholeCharacters(std::u16string_view text, TextRange range) {
    if (range.start > range.end) std::swap(range.start, range.end);
    // An empty range is a place to insert at: it replaces nothing.
    if (range.start == range.end)
        return {characterBoundary(text, range.start), characterBoundary(text, range.end)};
    // The start moves down and the end moves up, so a half touched at either side takes its
    // partner along: with a pair at units 1 and 2, the range 2 to 3 becomes 1 to 3, and 0 to 2
    // becomes 0 to 3.
    range.start = characterBoundary(text, range.start);
    range.end = std::min(range.end, text.size());
    if (splitsPair(text, range.end)) ++range.end;
    return range;
}

std::u16string_view wholeCharacterPrefix(std::u16string_view text, std::size_t length) {
    length = std::min(length, text.size());
    return text.substr(0, splitsPair(text, length) ? length - 1 : length);
}

bool hasLoneSurrogate(std::u16string_view text) {
    for (std::size_t index = 0; index < text.size();) {
        const char32_t code = nextCharacter(text, index);
        // Complete pairs come back joined, as code points from 0x10000 up, so a surrogate value
        // here can only be a lone half.
        if (isHighSurrogate(code) || isLowSurrogate(code)) return true;
    }
    return false;
}

InsertionVerdict judgeInsertion(std::u16string_view text, TextRange replaced, std::u16string_view inserted) {
    InsertionVerdict verdict{wholeCharacters(text, replaced)};
    // The length counted is that of the widened range, not of the one passed in. Text both too
    // long and malformed is reported as TooLong.
    if (!insertionFits(text.size(), verdict.replaced.length(), inserted.size()))
        verdict.outcome = Insertion::TooLong;
    else if (hasLoneSurrogate(inserted))
        verdict.outcome = Insertion::HalfCharacter;
    return verdict;
}

std::string tooLongNotice() {
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, textBoxMaxLength);
    // Grouping goes from right to left, so a separator put in never shifts the places still to
    // come: 1234567 gets one at 4, then one at 1.
    std::string number(digits, end);
    // Polish groups the digits of numbers from five digits on.
    if (number.size() > 4)
        for (std::size_t at = number.size(); at > 3; at -= 3)
            number.insert(at - 3, "\u00a0");
    return "Tekst jest za długi i nie został wstawiony: to pole mieści najwyżej " + number + " znaków.";
}

} // namespace measures
