// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch.h"

#include "fields.h"
#include "number_text.h"
#include "panel.h"
#include "utf.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace convert {
namespace {

// How much one read asks for; the buffer holds a whole record besides.
constexpr std::size_t readChunk = 1 << 16;
// Output is written out in pieces of about this size, and before each read.
constexpr std::size_t writeChunk = 1 << 16;

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The length of valid UTF-8 in UTF-16 code units, as the input box counts it.
std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;
        if ((byte & 0xF8) == 0xF0) ++units;
    }
    return units;
}

} // namespace

Batch::Batch(Conversion& conversion, BatchOptions options, std::string targetCaption, Writer write,
             Warner warn)
    : conversion_(conversion), options_(options), targetCaption_(std::move(targetCaption)),
      write_(std::move(write)), warn_(std::move(warn)) {
    out_.reserve(2 * writeChunk);
}

std::string Batch::lineName() const { return (arguments_ ? "argument " : "wiersz ") + std::to_string(line_); }

void Batch::fault(std::string_view what) {
    faulty_ = true;
    warn_(lineName() + ": " + std::string(what));
}

void Batch::tooLong() { fault("dłuższy niż " + std::to_string(recordBound) + " bajtów; bez wyniku"); }

void Batch::warning(std::string_view what) { warn_(lineName() + ": " + std::string(what)); }

std::string_view Batch::resultFor(std::string_view text) {
    if (text.size() > measures::textBoxMaxLength && utf16Length(text) > measures::textBoxMaxLength) {
        fault("ponad " + std::to_string(measures::textBoxMaxLength) +
              " znaków, więcej, niż mieści pole wejściowe; bez wyniku");
        return {};
    }
    // The window holds only text: bytes that are no UTF-8 come in as U+FFFD.
    std::string_view input = text;
    if (!isAscii(text) && !measures::isValidUtf8(text)) {
        valid_ = measures::validUtf8(text);
        input = valid_;
    }
    const Outcome outcome = conversion_.convert(input);
    if (!outcome.hint.empty()) {
        if (options_.strict) {
            fault(std::string(outcome.hint) + "; bez wyniku");
            return {};
        }
        warning(outcome.hint);
    }
    if (outcome.outOfRange) {
        if (options_.strict) {
            fault(std::string(measures::outOfRangeText) + "; bez wyniku");
            return {};
        }
        warning(measures::outOfRangeText);
    }
    return outcome.result;
}

void Batch::convertRecord(std::string_view record, std::string_view lineEnd) {
    const bool first = records_++ == 0;
    if (!options_.field) {
        out_.append(resultFor(record));
        out_.append(lineEnd);
        return;
    }
    const char delimiter = options_.delimiter;
    // An empty line holds no field: it stays empty.
    if (record.empty() || (first && options_.header)) {
        out_.append(record);
        if (!record.empty() && options_.append) {
            out_ += delimiter;
            appendField(out_, targetCaption_, delimiter, false);
        }
        out_.append(lineEnd);
        return;
    }
    const std::optional<FieldSpan> span = findField(record, delimiter, *options_.field);
    if (!span) {
        fault("brak pola " + std::to_string(*options_.field + 1) + "; bez wyniku");
        out_.append(record);
        if (options_.append) out_ += delimiter;
        out_.append(lineEnd);
        return;
    }
    const std::string_view field = record.substr(span->begin, span->end - span->begin);
    if (span->quoted) unquoted_ = fieldText(field);
    const std::string_view result = resultFor(span->quoted ? std::string_view(unquoted_) : field);
    if (options_.append) {
        out_.append(record);
        out_ += delimiter;
        appendField(out_, result, delimiter, false);
    } else {
        out_.append(record.substr(0, span->begin));
        appendField(out_, result, delimiter, span->quoted);
        out_.append(record.substr(span->end));
    }
    out_.append(lineEnd);
}

bool Batch::flush() {
    if (!out_.empty() && !writeFailed_ && !write_(out_)) writeFailed_ = true;
    out_.clear();
    return !writeFailed_;
}

bool Batch::convertArgument(std::string_view text, std::size_t ordinal) {
    arguments_ = true;
    line_ = ordinal;
    out_.append(resultFor(text));
    out_ += '\n';
    if (out_.size() >= writeChunk) flush();
    return !faulty_ && !writeFailed_;
}

bool Batch::run(const Reader& read) {
    const bool quoting = options_.field.has_value();
    std::vector<char> buffer(recordBound + readChunk);
    std::size_t begin = 0;
    std::size_t end = 0;
    bool atEnd = false;
    // Inside a record longer than the bound: its bytes up to the line feed
    // are passed on (delimited text) or dropped (numbers), unconverted.
    bool skipping = false;
    char lastSkipped = 0;
    while (true) {
        while (begin < end || atEnd) {
            const std::string_view data(buffer.data() + begin, end - begin);
            if (skipping) {
                const std::size_t line = data.find('\n');
                const std::size_t taken = line == std::string_view::npos ? data.size() : line + 1;
                if (quoting) out_.append(data.substr(0, taken));
                if (line != std::string_view::npos) {
                    const bool crlf = line > 0 ? data[line - 1] == '\r' : lastSkipped == '\r';
                    if (!quoting) out_.append(crlf ? "\r\n" : "\n");
                    skipping = false;
                    ++line_;
                } else if (!data.empty()) {
                    lastSkipped = data.back();
                }
                begin += taken;
                if (atEnd && begin == end) break;
                continue;
            }
            const std::size_t line = recordEnd(data, options_.delimiter, quoting);
            if (line == std::string_view::npos) {
                if (atEnd && !data.empty()) convertRecord(data, "");
                if (atEnd) begin = end;
                break;
            }
            std::string_view record = data.substr(0, line);
            std::string_view lineEnd = "\n";
            if (record.ends_with('\r')) {
                record.remove_suffix(1);
                lineEnd = "\r\n";
            }
            if (line + 1 > recordBound) {
                tooLong();
                out_.append(quoting ? data.substr(0, line + 1) : lineEnd);
                ++records_;
            } else {
                convertRecord(record, lineEnd);
            }
            ++line_;
            if (quoting) line_ += static_cast<std::size_t>(std::count(record.begin(), record.end(), '\n'));
            begin += line + 1;
            if (out_.size() >= writeChunk && !flush()) return false;
        }
        if (atEnd) break;
        if (!skipping && end - begin >= recordBound) {
            tooLong();
            if (quoting) out_.append(buffer.data() + begin, end - begin);
            lastSkipped = buffer[end - 1];
            skipping = true;
            begin = end;
        }
        std::memmove(buffer.data(), buffer.data() + begin, end - begin);
        end -= begin;
        begin = 0;
        if (!flush()) return false;
        const std::ptrdiff_t got = read(buffer.data() + end, std::min(readChunk, buffer.size() - end));
        if (got < 0) {
            faulty_ = true;
            warn_("błąd odczytu");
            break;
        }
        if (got == 0) atEnd = true;
        end += static_cast<std::size_t>(got);
    }
    return flush() && !faulty_;
}

} // namespace convert
