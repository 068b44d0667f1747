// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_converter.h"

#include "fields.h"
#include "number_text.h"
#include "panel.h"
#include "record_scanner.h"
#include "utf.h"
#include "whole_number.h"

#include <algorithm>

namespace convert {
namespace {

// A text shown in a message is cut to this many characters: a message is a line.
constexpr std::size_t shownLength = 40;

// The cast is needed where char is signed: there a byte such as 0xC3 is negative and would pass as
// less than 0x80.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A field's text as a message quotes it: valid UTF-8 on one line, its
// beginning when it is long.
std::string shown(std::string_view text) {
    // A UTF-8 character takes at most 4 bytes, so 160 bytes are enough for 40 characters, and a
    // huge field isn't validated whole just to be quoted.
    const std::size_t cut = std::min(text.size(), 4 * shownLength);
    const std::string valid = measures::validUtf8(text.substr(0, cut));
    std::string line = "„";
    std::size_t characters = 0;
    std::size_t at = 0;
    for (; at < valid.size(); ++at) {
        const char c = valid[at];
        // Bytes of the form 10xxxxxx continue a character and aren't counted. The loop stops at
        // the first byte of the 41st character, so none is split.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && characters++ == shownLength) break;
        // A carriage return and line feed pair shows as one ↵, already added for the carriage
        // return.
        if (c == '\n' && at > 0 && valid[at - 1] == '\r') continue;
        if (c == '\r' || c == '\n')
            line += "↵";
        else if (static_cast<unsigned char>(c) < 0x20)
            line += ' ';
        else
            line += c;
    }
    if (at < valid.size() || cut < text.size()) line += "…";
    return line + "”";
}

} // namespace

// `options` is kept by reference and must outlive the converter; the separator and the caption are
// copied. The fast path is ruled out when the separator is a plain number byte other than the full
// stop, because convertPlainLine reads without knowing the separator.
RecordConverter::RecordConverter(const NamedUnit& from, const NamedUnit& to,
                                 const std::string& decimalSeparator, const BatchOptions& options)
    : conversion_(from, to, decimalSeparator), options_(options), decimalSeparator_(decimalSeparator),
      targetCaption_(to.caption), plainLines_(!options.field && !options.asWindow &&
                                              (decimalSeparator.empty() || decimalSeparator == "." ||
                                               !isPlainNumberByte(decimalSeparator.front()))) {}

std::size_t RecordConverter::convertPlainLine(std::string_view bytes, std::string& out) {
    if (!plainLines_) return 0;
    std::size_t length = 0;
    while (length < bytes.size() && isPlainNumberByte(bytes[length]))
        ++length;
    // The size is tested before bytes[length] is read. A last line without a line feed, or one
    // ending in "\r\n", is left to convertRecord. For "125\n" the length is 3 and the call returns
    // 4.
    if (length == 0 || length == bytes.size() || bytes[length] != '\n' || length > measures::textBoxMaxLength)
        return 0;
    // What readWhole does for such a text, and then readWholeAndConvert.
    const measures::NumberReading reading = measures::readNumberPart(bytes.substr(0, length));
    // A number that ends before the run does is refused too. When appendResult gives false it must
    // have left `out` as it was, because convertRecord then writes the same record.
    if (reading.readLength != length || !conversion_.appendResult(reading.value, out)) return 0;
    out += '\n';
    return length + 1;
}

void RecordConverter::report(std::string_view what, bool isFault) {
    faulty = faulty || isFault;
    std::string where;
    if (argument_)
        where = "argument " + std::to_string(line_);
    else if (lastLine_ > line_)
        where = "wiersze " + std::to_string(line_) + "–" + std::to_string(lastLine_);
    else
        where = "wiersz " + std::to_string(line_);
    messages.push_back(where + ": " + std::string(what));
}

void RecordConverter::fault(std::size_t first, std::size_t last, std::string_view what) {
    line_ = first;
    lastLine_ = last;
    argument_ = false;
    report(what, true);
}

void RecordConverter::warn(std::size_t line, std::string_view what) {
    line_ = line;
    lastLine_ = line;
    argument_ = false;
    report(what, false);
}

// An argument comes back as it was even with `append`, hence the test of argument_.
std::string_view RecordConverter::notConvertedNote() const {
    return options_.append && !argument_ ? "; bez wyniku" : "; bez zmian";
}

// Its result is always empty, so that callers can report and return in one statement.
std::optional<std::string_view> RecordConverter::notConverted(std::string_view what, std::string_view hint) {
    std::string message = std::string(what) + std::string(notConvertedNote());
    if (!hint.empty()) message += " — okno: " + std::string(hint);
    report(message, true);
    return std::nullopt;
}

std::optional<std::string_view> RecordConverter::readWholeAndConvert(std::string_view text) {
    const WholeReading reading = readWhole(text, decimalSeparator_);
    // Empty text is skipped silently: no message and no fault.
    if (reading.kind == WholeReading::Kind::Empty) return std::nullopt;
    if (reading.kind == WholeReading::Kind::NotANumber) {
        const std::string what = shown(trimmed(text)) + " nie jest w całości liczbą";
        if (reading.strayingSpace) return notConverted(what + " (odstęp tylko między grupami po trzy cyfry)");
        // What the window would make of it, in the words of its hint.
        valid_ = measures::validUtf8(text);
        // This conversion is run only for its hint; its result is dropped.
        return notConverted(what, conversion_.convert(std::string_view(valid_)).hint);
    }
    const Outcome outcome = conversion_.convert(reading.value);
    if (outcome.outOfRange) return notConverted(measures::outOfRangeText);
    return outcome.result;
}

std::optional<std::string_view> RecordConverter::convertAsWindow(std::string_view text) {
    // The window holds only text: bytes that are no UTF-8 come in as U+FFFD.
    std::string_view input = text;
    // The ASCII test comes first to spare most texts the full UTF-8 check. The repaired copy lives
    // in a member because `input` merely views it.
    if (!isAscii(text) && !measures::isValidUtf8(text)) {
        valid_ = measures::validUtf8(text);
        input = valid_;
    }
    const Outcome outcome = conversion_.convert(input);
    // Strict: a partial read or a result out of range is not converted, and
    // keeps its bytes as any text not converted does.
    const bool refused = options_.strict && (!outcome.hint.empty() || outcome.outOfRange);
    const std::string_view note = refused ? notConvertedNote() : "";
    // One text can give both messages. Unless refused, they are warnings and the result is still
    // returned.
    if (!outcome.hint.empty()) report(std::string(outcome.hint) + std::string(note), refused);
    if (outcome.outOfRange) report(std::string(measures::outOfRangeText) + std::string(note), refused);
    if (refused) return std::nullopt;
    return outcome.result;
}

std::optional<std::string_view> RecordConverter::resultFor(std::string_view text) {
    // UTF-8 never has fewer bytes than UTF-16 has units ("ż" is 2 bytes, 1 unit), so the units are
    // counted only when the bytes exceed the limit.
    if (text.size() > measures::textBoxMaxLength && measures::utf16Length(text) > measures::textBoxMaxLength)
        return notConverted("ponad " + std::to_string(measures::textBoxMaxLength) +
                            " znaków, więcej, niż mieści pole wejściowe");
    return options_.asWindow ? convertAsWindow(text) : readWholeAndConvert(text);
}

// The result may view the converter's own storage, so use it before the next call.
std::string_view RecordConverter::convertArgument(std::string_view text, std::size_t ordinal) {
    line_ = ordinal;
    lastLine_ = ordinal;
    argument_ = true;
    return resultFor(text).value_or(text);
}

void RecordConverter::convertRecord(std::string_view record, std::string_view lineEnd, std::size_t line,
                                    bool header, std::string& out) {
    line_ = line;
    lastLine_ = line;
    argument_ = false;
    if (!options_.field) {
        // Copied at once, since the next conversion may overwrite what the result views.
        out.append(resultFor(record).value_or(record));
        out.append(lineEnd);
        return;
    }
    const char delimiter = options_.delimiter;
    // An empty line holds no field: it stays empty.
    if (record.empty() || header) {
        out.append(record);
        if (!record.empty() && options_.append) {
            out += delimiter;
            appendField(out, targetCaption_, delimiter, false);
        }
        out.append(lineEnd);
        return;
    }
    const bool severalLines = record.find_first_of("\r\n") != std::string_view::npos;
    const std::optional<FieldSpan> span = findField(record, delimiter, *options_.field);
    // With `append` too, such a record gains no field.
    if (!span) {
        if (severalLines) lastLine_ = line + lineEndsIn(record);
        report("brak pola " + std::to_string(*options_.field + 1) + "; bez zmian", true);
        out.append(record);
        out.append(lineEnd);
        return;
    }
    const std::string_view field = record.substr(span->begin, span->end - span->begin);
    if (severalLines) {
        // The lines the field itself stands on.
        line_ = line + lineEndsIn(record.substr(0, span->begin));
        lastLine_ = line_ + lineEndsIn(field);
    }
    std::optional<std::string_view> result;
    if (!span->closed) {
        // Only a line read alone after a quote that never closed has one.
        result = notConverted("pole bez cudzysłowu zamykającego");
    } else {
        // Kept in a member so that the view passed on stays valid while the result is written.
        if (span->quoted) unquoted_ = fieldText(field);
        result = resultFor(span->quoted ? std::string_view(unquoted_) : field);
    }
    // The source field stays untouched, and a failed conversion still adds an empty field, which
    // keeps the columns aligned.
    if (options_.append) {
        out.append(record);
        out += delimiter;
        appendField(out, result.value_or(""), delimiter, false);
    } else if (result) {
        out.append(record.substr(0, span->begin));
        appendField(out, *result, delimiter, span->quoted);
        out.append(record.substr(span->end));
    } else {
        // Copied whole rather than rebuilt, so the field keeps its original quoting.
        out.append(record);
    }
    out.append(lineEnd);
}

} // namespace convert
