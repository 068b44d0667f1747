// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The fields of a record of delimited text as spreadsheets write it (RFC
// 4180; see RecordScanner for where records end): fields apart by a
// delimiter, a field in double quotes may hold the delimiter, line breaks
// and quotes doubled. A quote that does not open a field is an ordinary
// character, and what follows a field's closing quote up to the delimiter
// belongs to the field: such text is kept, not refused.
namespace convert {

// Where the line end that ends the first record of `text` begins, or npos
// when `text` does not hold its end yet. With `quoting` false every line
// end ends a record.
std::size_t recordEnd(std::string_view text, char delimiter, bool quoting);

// A field of a record (its line end excluded), as it stands in the record.
struct FieldSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool quoted = false;
    // A quoted field's quote closes before the record ends.
    bool closed = true;
};

// Field `index`, counted from 0, or nothing when the record has fewer.
std::optional<FieldSpan> findField(std::string_view record, char delimiter, std::size_t index);

// The text a field holds: its quotes removed and doubled quotes single.
std::string fieldText(std::string_view field);

// Appends `text` as a field: in quotes, its quotes doubled, when `quoted` is
// asked for or when it holds the delimiter, a quote or a line break.
void appendField(std::string& out, std::string_view text, char delimiter, bool quoted);

} // namespace convert
