// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace convert {

// The longest record read whole, its line end not counted; a longer one is
// a fault of its own and goes on unconverted.
inline constexpr std::size_t recordBound = 1 << 20;

struct BatchOptions {
    // The field to convert, counted from 0; none: each line is one number.
    std::optional<std::size_t> field;
    char delimiter = ',';
    // The result goes after the last field instead of into its own.
    bool append = false;
    // The first record that is not empty is a header, kept; with `append` it
    // gains the target unit's caption as the new field's name.
    bool header = false;
    // With `asWindow`, a partial read and a result out of range are not
    // converted either: like any text not converted, they keep their bytes
    // and are faults. Without it, that is what every text not read whole
    // does already.
    bool strict = false;
    // Every text is read as the window's input box reads it: what begins
    // it, empty or unreadable text as 0, only the full stop a decimal point.
    bool asWindow = false;
    std::size_t bound = recordBound;
};

// Converts records one at a time with a window of its own: the record's
// text (or its field) through the calculation, every other byte as it came,
// its messages for standard error kept in order.
//
// By default a text is converted only when the whole of it, less the spaces
// at either end, is one number (see readWhole): an empty text stays empty,
// and any other text keeps its bytes, is reported and makes the stream a
// fault.
class RecordConverter {
  public:
    RecordConverter(const NamedUnit& from, const NamedUnit& to, const std::string& decimalSeparator,
                    const BatchOptions& options);

    // Appends the converted record and its line end to `out`. `line` is the
    // record's first line, counted from 1, for the messages; a header is
    // kept as it is.
    void convertRecord(std::string_view record, std::string_view lineEnd, std::size_t line, bool header,
                       std::string& out);
    // Converts the record that begins `bytes` when it is a plain line: plain
    // number bytes alone (see isPlainNumberByte), read whole, with a result
    // that is a number, and a line feed. Gives how many bytes it took, the
    // line feed included; 0 when the record is no such line, which is then
    // left untouched for convertRecord. Most records are plain lines, and
    // this costs one look at each byte.
    std::size_t convertPlainLine(std::string_view bytes, std::string& out);
    // One number given as the `ordinal`-th argument: its result, or the
    // argument itself when it is not converted.
    std::string_view convertArgument(std::string_view text, std::size_t ordinal);

    // A fault of the lines `first` to `last` found outside the conversion.
    void fault(std::size_t first, std::size_t last, std::string_view what);
    // A warning that is not a fault.
    void warn(std::size_t line, std::string_view what);

    std::vector<std::string> messages;
    // Some record was not converted as asked.
    bool faulty = false;

  private:
    // The result for `text`, its warnings and faults reported: none when
    // the text is not converted and keeps its bytes. Valid until the next
    // call.
    std::optional<std::string_view> resultFor(std::string_view text);
    std::optional<std::string_view> readWholeAndConvert(std::string_view text);
    std::optional<std::string_view> convertAsWindow(std::string_view text);
    // Not converted: the text keeps its bytes (with `append`, the new field
    // is empty), reported with the window's hint for it, if it has one.
    std::optional<std::string_view> notConverted(std::string_view what, std::string_view hint = {});
    // What a message adds for a text not converted: kept, or no result.
    std::string_view notConvertedNote() const;
    void report(std::string_view what, bool isFault);

    Conversion conversion_;
    const BatchOptions& options_;
    const std::string decimalSeparator_;
    std::string targetCaption_;
    std::string unquoted_;
    std::string valid_;
    std::size_t line_ = 0;
    std::size_t lastLine_ = 0;
    bool argument_ = false;
    // Plain lines can be converted by convertPlainLine: each line is one
    // number, read whole.
    bool plainLines_ = false;
};

} // namespace convert
