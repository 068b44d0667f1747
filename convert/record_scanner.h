// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// Where the records of a stream end. A record ends at a line end: a line
// feed, a carriage return and a line feed, or a carriage return alone (as
// old spreadsheets write them). With quoting, as spreadsheets write
// delimited text (RFC 4180), a field that opens with a double quote runs to
// its closing quote, line ends and delimiters included, and a doubled quote
// stands for one; a quote anywhere else is an ordinary character, and what
// follows a closing quote up to the delimiter belongs to the field.
namespace convert {

enum class LineEnd { None, LineFeed, CarriageReturn, Both };

// "", "\n", "\r", "\r\n".
std::string_view lineEndText(LineEnd end);

// Line feeds, carriage returns and the pairs of both, each counted once.
std::size_t lineEndsIn(std::string_view text);

// The scanner is fed the stream's bytes in pieces of any size, and looks at
// each byte once, so that reading stays linear whatever the quotes.
class RecordScanner {
  public:
    RecordScanner(char delimiter, bool quoting) : delimiter_(delimiter), quoting_(quoting) {}

    // Takes bytes that follow those taken before in the record under way:
    // how many of them belong to it, its line end included, once it has
    // ended; npos while it goes on.
    std::size_t take(std::string_view bytes);
    // The input has ended: so has the record under way.
    void finish();

    // Of the record that has ended (or of the one under way): its length
    // without its line end, its line end, and how many line ends it holds
    // inside quotes.
    std::size_t contentLength() const { return content_; }
    LineEnd lineEnd() const { return lineEnd_; }
    std::size_t innerLineEnds() const { return innerLineEnds_; }
    // The input ended inside quotes: the record has no end of its own.
    bool endedInQuotes() const { return endedInQuotes_; }

    // Starts on the record after the one that has ended.
    void next();
    // From now on every line end ends a record: quotes join no lines.
    void stopQuoting() { quoting_ = false; }

  private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuotes, CarriageReturn };

    const char delimiter_;
    bool quoting_;
    State state_ = State::FieldStart;
    std::size_t content_ = 0;
    std::size_t innerLineEnds_ = 0;
    bool afterInnerCarriageReturn_ = false;
    LineEnd lineEnd_ = LineEnd::None;
    bool endedInQuotes_ = false;
};

} // namespace convert
