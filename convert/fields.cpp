// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields.h"

#include "record_scanner.h"

#include <algorithm>

namespace convert {
namespace {

// Finds fields and record ends in delimited text, takes a field's text out of its quotes and
// writes it back. findField walks from the record's start, one span after another, since quotes in
// earlier fields decide where a later one begins. A span holds offsets with the quotes included,
// the form fieldText expects; appendField does the reverse.
constexpr char quote = '"';

// The field that begins at `from`: it ends at the delimiter after it, or at
// the end of the record. A quoted field runs to its closing quote first.
FieldSpan fieldFrom(std::string_view record, std::size_t from, char delimiter) {
    FieldSpan span{from, record.size(), from < record.size() && record[from] == quote};
    std::size_t at = from;
    if (span.quoted) {
        // Steps over doubled quotes two at a time: in "a""b";c the pair at 2 and 3 is skipped and
        // the quote at 5 closes the field.
        for (at = record.find(quote, at + 1); at != std::string_view::npos; at = record.find(quote, at + 2))
            if (at + 1 == record.size() || record[at + 1] != quote) break;
        span.closed = at != std::string_view::npos;
        if (!span.closed) return span;
    }
    // Searches from the closing quote, so a delimiter inside the quotes does not count.
    span.end = std::min(record.find(delimiter, at), record.size());
    return span;
}

} // namespace

std::size_t recordEnd(std::string_view text, char delimiter, bool quoting) {
    RecordScanner scanner(delimiter, quoting);
    if (scanner.take(text) == std::string_view::npos) return std::string_view::npos;
    return scanner.contentLength();
}

std::optional<FieldSpan> findField(std::string_view record, char delimiter, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t field = 0;; ++field) {
        const FieldSpan span = fieldFrom(record, at, delimiter);
        if (field == index) return span;
        // A delimiter at the very end still opens a last, empty field: "a;" has two.
        if (span.end >= record.size()) return std::nullopt;
        at = span.end + 1;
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
    // Text after the closing quote is kept: "a"b gives ab. Without a closing quote nothing is left
    // to add.
    if (at < field.size()) text.append(field.substr(at + 1));
    return text;
}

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
