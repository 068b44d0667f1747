// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_scanner.h"

#include <cstring>

namespace convert {
namespace {

constexpr char quote = '"';

// Where the first line end of `bytes` at or after `from` stands, or its size.
std::size_t lineEndFrom(std::string_view bytes, std::size_t from) {
    const char* const first = bytes.data() + from;
    std::size_t length = bytes.size() - from;
    if (const void* feed = std::memchr(first, '\n', length))
        length = static_cast<std::size_t>(static_cast<const char*>(feed) - first);
    if (const void* back = std::memchr(first, '\r', length))
        length = static_cast<std::size_t>(static_cast<const char*>(back) - first);
    return from + length;
}

// Where the first of `a`, `b` and `c` at or after `from` stands, or the size.
std::size_t firstOf(std::string_view bytes, std::size_t from, char a, char b, char c) {
    std::size_t at = from;
    while (at < bytes.size() && bytes[at] != a && bytes[at] != b && bytes[at] != c)
        ++at;
    return at;
}

// Line feeds in blocks of a fixed length, which the compiler turns into
// vector instructions: the main thread counts the lines of all it reads.
std::size_t lineFeedsIn(std::string_view text) {
    constexpr std::size_t block = 64;
    std::size_t count = 0;
    for (; text.size() >= block; text.remove_prefix(block)) {
        unsigned char inBlock = 0;
        for (std::size_t at = 0; at < block; ++at)
            inBlock += text[at] == '\n' ? 1 : 0;
        count += inBlock;
    }
    for (const char c : text)
        count += c == '\n' ? 1 : 0;
    return count;
}

} // namespace

std::string_view lineEndText(LineEnd end) {
    switch (end) {
    case LineEnd::LineFeed:
        return "\n";
    case LineEnd::CarriageReturn:
        return "\r";
    case LineEnd::Both:
        return "\r\n";
    case LineEnd::None:
        break;
    }
    return "";
}

std::size_t lineEndsIn(std::string_view text) {
    std::size_t count = lineFeedsIn(text);
    // Carriage returns are rare: those alone are found and counted apart.
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(end - at)));
        if (!at) break;
        if (at + 1 == end || at[1] != '\n') ++count;
    }
    return count;
}

std::size_t RecordScanner::take(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Runs of ordinary bytes are passed over at once.
        std::size_t plain = at;
        if (state_ == State::Quoted) {
            plain = firstOf(bytes, at, quote, '\r', '\n');
            if (plain > at) afterInnerCarriageReturn_ = false;
        } else if (!quoting_ && state_ != State::CarriageReturn && state_ != State::QuoteInQuotes) {
            plain = lineEndFrom(bytes, at);
        } else if (state_ == State::Unquoted) {
            plain = firstOf(bytes, at, delimiter_, '\r', '\n');
        }
        content_ += plain - at;
        at = plain;
        if (at == bytes.size()) break;
        const char c = bytes[at];
        switch (state_) {
        case State::CarriageReturn:
            // A carriage return alone ends the record before this byte.
            if (c == '\n') {
                lineEnd_ = LineEnd::Both;
                return at + 1;
            }
            lineEnd_ = LineEnd::CarriageReturn;
            return at;
        case State::Quoted:
            ++content_;
            if (c == quote) {
                state_ = State::QuoteInQuotes;
            } else if (c == '\r' || (c == '\n' && !afterInnerCarriageReturn_)) {
                ++innerLineEnds_;
            }
            afterInnerCarriageReturn_ = c == '\r';
            continue;
        case State::QuoteInQuotes:
            if (c == quote) {
                ++content_;
                state_ = State::Quoted;
                continue;
            }
            // The quote before closed the field; this byte follows it.
            state_ = State::Unquoted;
            break;
        case State::FieldStart:
        case State::Unquoted:
            break;
        }
        if (c == '\n') {
            lineEnd_ = LineEnd::LineFeed;
            return at + 1;
        }
        if (c == '\r') {
            state_ = State::CarriageReturn;
            continue;
        }
        ++content_;
        if (c == delimiter_) {
            state_ = State::FieldStart;
        } else if (c == quote && state_ == State::FieldStart && quoting_) {
            state_ = State::Quoted;
            afterInnerCarriageReturn_ = false;
        } else {
            state_ = State::Unquoted;
        }
    }
    return std::string_view::npos;
}

void RecordScanner::finish() {
    endedInQuotes_ = state_ == State::Quoted;
    lineEnd_ = state_ == State::CarriageReturn ? LineEnd::CarriageReturn : LineEnd::None;
}

void RecordScanner::next() {
    state_ = State::FieldStart;
    content_ = 0;
    innerLineEnds_ = 0;
    afterInnerCarriageReturn_ = false;
    lineEnd_ = LineEnd::None;
    endedInQuotes_ = false;
}

} // namespace convert
