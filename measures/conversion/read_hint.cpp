// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_hint.h"

#include <algorithm>

namespace measures {
namespace {

// A read number longer than this is shown by its beginning: a hint is a line.
constexpr std::size_t shownReadLength = 40;

// Where reading stopped, in the text as the rule sees it (white space
// dropped): the characters read and the first one that was not.
struct Split {
    std::string read;
    std::string_view unread;
};

Split splitAtReading(std::string_view input, std::size_t readLength) {
    Split split;
    std::size_t kept = 0;
    std::size_t at = 0;
    for (; at < input.size() && kept < readLength; ++at) {
        const char c = input[at];
        if (droppedWhiteSpace.find(c) != std::string_view::npos) continue;
        if (kept < shownReadLength) split.read += c;
        ++kept;
    }
    if (readLength > shownReadLength) split.read += "…";
    const std::size_t next = input.find_first_not_of(droppedWhiteSpace, at);
    split.unread = next == std::string_view::npos ? std::string_view() : input.substr(next);
    return split;
}

// The look-alikes of the two characters that readers most often expect the
// rule to take: the decimal comma, and dashes pasted from typeset text.
std::string_view reasonFor(std::string_view unread) {
    if (unread.starts_with(",")) return " (separatorem dziesiętnym jest kropka)";
    for (std::string_view dash : {"\u2212", "\u2013", "\u2014"})
        if (unread.starts_with(dash)) return " (minusem jest tylko znak „-”)";
    return "";
}

} // namespace

std::string readCharacters(std::string_view input, std::size_t readLength) {
    std::string read;
    for (std::size_t at = 0; at < input.size() && read.size() < readLength; ++at)
        if (droppedWhiteSpace.find(input[at]) == std::string_view::npos) read += input[at];
    return read;
}

std::string partialReadHint(std::string_view input, const NumberReading& reading) {
    if (reading.readLength >= reading.keptLength) return {};
    const Split split = splitAtReading(input, reading.readLength);
    std::string hint =
        reading.readLength == 0 ? "Nie odczytano liczby, przyjęto 0" : "Odczytano: " + split.read;
    hint += reasonFor(split.unread);
    return hint;
}

} // namespace measures
