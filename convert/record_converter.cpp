// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_converter.h"

#include "fields.h"
#include "number_text.h"
#include "panel.h"
#include "utf.h"

#include <algorithm>

namespace convert {
namespace {

// Turns one record at a time into output text, using a single Conversion over and over.
// convertRecord finds the part that holds the number, resultFor puts it through the window and
// reports what went wrong, and convertRecord sets the result among the bytes it leaves as they
// were. Messages and the fault flag gather in the object for its owner to read. report takes its
// position from line_ and argument_, so each entry point sets both before anything can be
// reported.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

// The options are held by reference and must outlive the converter; the caption is a copy.
RecordConverter::RecordConverter(const NamedUnit& from, const NamedUnit& to,
                                 const std::string& decimalSeparator, const BatchOptions& options)
    : conversion_(from, to, decimalSeparator), options_(options), targetCaption_(to.caption) {}

void RecordConverter::report(std::string_view what, bool isFault) {
    faulty = faulty || isFault;
    messages.push_back((argument_ ? "argument " : "wiersz ") + std::to_string(line_) + ": " +
                       std::string(what));
}

void RecordConverter::fault(std::size_t line, std::string_view what) {
    line_ = line;
    argument_ = false;
    report(what, true);
}

std::string_view RecordConverter::resultFor(std::string_view text) {
    // Valid UTF-8 never has fewer bytes than UTF-16 units, so the byte count settles short texts
    // and only long ones are counted exactly.
    if (text.size() > measures::textBoxMaxLength &&
        measures::utf16Length(text) > measures::textBoxMaxLength) {
        report("ponad " + std::to_string(measures::textBoxMaxLength) +
                   " znaków, więcej, niż mieści pole wejściowe; bez wyniku",
               true);
        return {};
    }
    // The window holds only text: bytes that are no UTF-8 come in as U+FFFD.
    std::string_view input = text;
    if (!isAscii(text) && !measures::isValidUtf8(text)) {
        // Kept in a member because `input` is only a view of it.
        valid_ = measures::validUtf8(text);
        input = valid_;
    }
    const Outcome outcome = conversion_.convert(input);
    // A text may raise both warnings. Each sets `refused` to the same option, so the second cannot
    // undo the first.
    bool refused = false;
    if (!outcome.hint.empty()) {
        refused = options_.strict;
        report(std::string(outcome.hint) + (refused ? "; bez wyniku" : ""), refused);
    }
    if (outcome.outOfRange) {
        refused = options_.strict;
        report(std::string(measures::outOfRangeText) + (refused ? "; bez wyniku" : ""), refused);
    }
    return refused ? std::string_view() : outcome.result;
}

std::string_view RecordConverter::convertArgument(std::string_view text, std::size_t ordinal) {
    line_ = ordinal;
    argument_ = true;
    return resultFor(text);
}

void RecordConverter::convertRecord(std::string_view record, std::string_view lineEnd, std::size_t line,
                                    std::string& out) {
    line_ = line;
    argument_ = false;
    if (!options_.field) {
        out.append(resultFor(record));
        out.append(lineEnd);
        return;
    }
    const char delimiter = options_.delimiter;
    // An empty line holds no field: it stays empty.
    if (record.empty() || (line == 1 && options_.header)) {
        out.append(record);
        if (!record.empty() && options_.append) {
            out += delimiter;
            appendField(out, targetCaption_, delimiter, false);
        }
        out.append(lineEnd);
        return;
    }
    const std::optional<FieldSpan> span = findField(record, delimiter, *options_.field);
    if (!span) {
        report("brak pola " + std::to_string(*options_.field + 1) + "; bez wyniku", true);
        out.append(record);
        // The new column is still there, but empty: "a,b" with field 5 asked for becomes "a,b,".
        if (options_.append) out += delimiter;
        out.append(lineEnd);
        return;
    }
    const std::string_view field = record.substr(span->begin, span->end - span->begin);
    if (span->quoted) unquoted_ = fieldText(field);
    const std::string_view result = resultFor(span->quoted ? std::string_view(unquoted_) : field);
    if (options_.append) {
        out.append(record);
        out += delimiter;
        appendField(out, result, delimiter, false);
    } else {
        // Only the field's span is replaced, and a quoted field stays quoted. In a,"1,5",b field 1
        // spans 2 to 7, so a, and ,b are copied and a result of 3 goes between them as "3".
        out.append(record.substr(0, span->begin));
        appendField(out, result, delimiter, span->quoted);
        out.append(record.substr(span->end));
    }
    out.append(lineEnd);
}

} // namespace convert
