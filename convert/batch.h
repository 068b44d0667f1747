// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_converter.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace convert {

// The longest record read whole, line end included; a longer one is a fault
// of its own and is not converted.
inline constexpr std::size_t recordBound = 1 << 20;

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
//
// Records are read in pieces of many; with more than one thread each piece
// is converted by a window of its own while the next are read, and the
// pieces are written, with their messages, in the order they were read.
// A record's result depends on its text alone, so the output is the same
// with any number of threads. Memory is bounded: a record, and a few pieces
// per thread.
class Batch {
  public:
    Batch(const NamedUnit& from, const NamedUnit& to, const std::string& decimalSeparator,
          BatchOptions options, Writer write, Warner warn, unsigned threads = 1);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Every record of `read`. False when a record was not converted as
    // asked (too long, no such field, a strict fault) or when reading or
    // writing failed.
    bool run(const Reader& read);

    // One number given as the `ordinal`-th argument, with a line feed.
    bool convertArgument(std::string_view text, std::size_t ordinal);
    bool flush();

  private:
    struct Piece;
    class Workers;

    void submit();
    void writeDone(Piece& piece);
    void drain();

    BatchOptions options_;
    Writer write_;
    Warner warn_;
    RecordConverter converter_;
    std::unique_ptr<Workers> workers_;
    std::unique_ptr<Piece> filling_;
    std::string out_;
    bool faulty_ = false;
    bool writeFailed_ = false;
};

} // namespace convert
