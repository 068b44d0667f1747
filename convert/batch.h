// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace convert {

// The longest record read whole, line end included; a longer one is a fault
// of its own and is not converted. Reading holds no more than this at once.
inline constexpr std::size_t recordBound = 1 << 20;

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

// Reads up to `size` bytes into `buffer`: how many, 0 at the end, negative
// on an error.
using Reader = std::function<std::ptrdiff_t(char* buffer, std::size_t size)>;
// Writes every byte given, or returns false.
using Writer = std::function<bool(std::string_view bytes)>;
// Takes one message for standard error, without its line end.
using Warner = std::function<void(std::string_view message)>;

// Converts a stream record by record: each line (or field) through the
// window's calculation, every other byte as it came. Each input line gives
// one output line; a record ends as it ended in the input (line feed,
// carriage return and line feed, or nothing at the very end).
class Batch {
  public:
    Batch(Conversion& conversion, BatchOptions options, std::string targetCaption, Writer write, Warner warn);

    // Every record of `read`. False when a record was not converted as
    // asked (too long, no such field, a strict fault) or when reading or
    // writing failed.
    bool run(const Reader& read);

    // One number given as the `ordinal`-th argument, with a line feed.
    bool convertArgument(std::string_view text, std::size_t ordinal);
    bool flush();

  private:
    void convertRecord(std::string_view record, std::string_view lineEnd);
    // The result of the window's calculation on `text`, with its warnings
    // and faults reported; empty on a fault. Valid until the next call.
    std::string_view resultFor(std::string_view text);
    void fault(std::string_view what);
    void warning(std::string_view what);
    void tooLong();
    // "wiersz 3" or "argument 3": where a message belongs.
    std::string lineName() const;

    Conversion& conversion_;
    BatchOptions options_;
    std::string targetCaption_;
    Writer write_;
    Warner warn_;
    std::string out_;
    std::string unquoted_;
    std::string valid_;
    // The first line of the record under way, or the argument's ordinal.
    std::size_t line_ = 1;
    bool arguments_ = false;
    std::size_t records_ = 0;
    bool faulty_ = false;
    bool writeFailed_ = false;
};

} // namespace convert
