// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields.h"

#include <cstring>

namespace convert {
namespace {

// Finds records and fields in delimited text, and takes off or puts on their quotes. walkField is
// the one scanner: recordEnd runs it field after field until a line feed outside quotes, and
// findField runs it up to the wanted index, so both agree on where a field ends. No state is kept
// between calls, so recordEnd scans from the start of its text each time.
constexpr char quote = '"';

// Walks a record's fields from `from`, a field's start: the end of the
// field (the delimiter after it, a line feed, or the end of the text), and
// whether the text ended inside quotes, where more text could still
// change what the field is.
struct FieldWalk {
    std::size_t end;
    bool open;
};

FieldWalk walkField(std::string_view text, std::size_t from, char delimiter) {
    std::size_t at = from;
    if (at < text.size() && text[at] == quote) {
        // Skips doubled quotes in pairs. In "a""b", the quote at 2 is followed by one at 3, so the
        // search resumes at 4 and finds the closing quote at 5. A quote that is the text's last
        // byte counts as open, since the next byte could double it.
        for (++at;; ++at) {
            at = text.find(quote, at);
            if (at == std::string_view::npos || at + 1 == text.size()) return {text.size(), true};
            if (text[at + 1] != quote) break;
            ++at;
        }
        ++at;
    }
    for (; at < text.size(); ++at)
        if (text[at] == delimiter || text[at] == '\n') break;
    return {at, false};
}

} // namespace

std::size_t recordEnd(std::string_view text, char delimiter, bool quoting) {
    const void* found = std::memchr(text.data(), '\n', text.size());
    const std::size_t line = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                                   : std::string_view::npos;
    // With no quote before the first line feed, no quoted field can contain it, and the walk is
    // spared.
    if (!quoting || !std::memchr(text.data(), quote, found ? line : text.size())) return line;
    for (std::size_t at = 0;;) {
        const FieldWalk field = walkField(text, at, delimiter);
        if (field.open || field.end == text.size()) return std::string_view::npos;
        if (text[field.end] == '\n') return field.end;
        at = field.end + 1;
    }
}

std::optional<FieldSpan> findField(std::string_view record, char delimiter, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t field = 0;; ++field) {
        const FieldWalk walk = walkField(record, at, delimiter);
        if (field == index) return FieldSpan{at, walk.end, at < record.size() && record[at] == quote};
        // Tested after the index, so a trailing delimiter still gives an empty last field: "a,"
        // has field 1 at 2 to 2.
        if (walk.end >= record.size()) return std::nullopt;
        at = walk.end + 1;
    }
}

std::string fieldText(std::string_view field) {
    if (field.empty() || field[0] != quote) return std::string(field);
    std::string text;
    std::size_t at = 1;
    for (; at < field.size(); ++at) {
        if (field[at] != quote) {
            text += field[at];
        } else if (at + 1 < field.size() && field[at + 1] == quote) {
            text += quote;
            ++at;
        } else {
            break;
        }
    }
    // Text after the closing quote is kept: "ab"c gives abc.
    if (at < field.size()) text.append(field.substr(at + 1));
    return text;
}

// With a comma as delimiter, 3,5 is written as "3,5" even when quotes were not asked for.
void appendField(std::string& out, std::string_view text, char delimiter, bool quoted) {
    const bool needsQuotes =
        text.find_first_of(std::string{delimiter, quote, '\r', '\n'}) != std::string_view::npos;
    if (!quoted && !needsQuotes) {
        out.append(text);
        return;
    }
    out += quote;
    for (char c : text) {
        if (c == quote) out += quote;
        out += c;
    }
    out += quote;
}

} // namespace convert
