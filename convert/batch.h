// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_converter.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace convert {

// Reads up to `size` bytes into `buffer`: how many, 0 at the end, or minus
// the number (errno) of the error that stopped it.
using Reader = std::function<std::ptrdiff_t(char* buffer, std::size_t size)>;
// Writes every byte given: 0, or the number (errno) of the error that
// stopped it.
using Writer = std::function<int(std::string_view bytes)>;
// Takes one message for standard error, without its line end.
using Warner = std::function<void(std::string_view message)>;

// Converts a stream record by record: each line (or field) through the
// window's calculation, every other byte as it came. Each input line gives
// one output line; a record ends as it ended in the input (line feed,
// carriage return and line feed, carriage return, or nothing at the very
// end). A byte order mark at the start is kept, and input in UTF-16 is
// refused whole. A record longer than the bound goes on unconverted; a
// quote that never closes is taken for a stray one, and the lines from it
// on are records of their own.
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

    // Every record of `read`. False when a text was not converted, when a
    // record was too long or lacked the field, or when reading or writing
    // failed (said as a message, but for a reader that has gone).
    bool run(const Reader& read);
    // The input was refused whole, before anything was written: it is
    // UTF-16, not UTF-8.
    bool refused() const { return refused_; }

    // One number given as the `ordinal`-th argument, with a line feed.
    bool convertArgument(std::string_view text, std::size_t ordinal);
    bool flush();

  private:
    struct Piece;
    class Workers;

    bool write(std::string_view bytes);
    void submit();
    void writeDone(Piece& piece);
    void drain();
    void addRecord(std::string_view record, std::size_t line, bool header);
    // Each line of `text`, the first at `line`, as a record of its own.
    void addLines(std::string_view text, std::size_t line, bool header);
    // Passes the messages of the batch's own converter on.
    void report();

    BatchOptions options_;
    Writer write_;
    Warner warn_;
    RecordConverter converter_;
    std::unique_ptr<Workers> workers_;
    std::unique_ptr<Piece> filling_;
    std::string out_;
    bool faulty_ = false;
    bool writeFailed_ = false;
    bool refused_ = false;
    // After a quote that never closed: every line is a record of its own.
    bool lineByLine_ = false;
};

} // namespace convert
