// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace convert {

struct BatchOptions {
    // The field to convert, counted from 0; none: each line is one number.
    std::optional<std::size_t> field;
    char delimiter = ',';
    // The result goes after the last field instead of into its own.
    bool append = false;
    // The first record is a header, kept; with `append` it gains the
    // target unit's caption as the new field's name.
    bool header = false;
    // Partial reads and results out of range are faults: no result.
    bool strict = false;
};

// Converts records one at a time with a window of its own: the record's
// text (or its field) through the calculation, every other byte as it came,
// its messages for standard error kept in order.
class RecordConverter {
  public:
    RecordConverter(const NamedUnit& from, const NamedUnit& to, const std::string& decimalSeparator,
                    const BatchOptions& options);

    // Appends the converted record and its line end to `out`. `line` is the
    // record's first line, counted from 1, for the messages.
    void convertRecord(std::string_view record, std::string_view lineEnd, std::size_t line, std::string& out);
    // One number given as the `ordinal`-th argument: its result.
    std::string_view convertArgument(std::string_view text, std::size_t ordinal);

    // A fault of the record at `line` found outside the conversion.
    void fault(std::size_t line, std::string_view what);

    std::vector<std::string> messages;
    // Some record was not converted as asked.
    bool faulty = false;

  private:
    // The window's result for `text`, its warnings and faults reported;
    // empty on a fault. Valid until the next call.
    std::string_view resultFor(std::string_view text);
    void report(std::string_view what, bool isFault);

    Conversion conversion_;
    const BatchOptions& options_;
    std::string targetCaption_;
    std::string unquoted_;
    std::string valid_;
    std::size_t line_ = 0;
    bool argument_ = false;
};

} // namespace convert
