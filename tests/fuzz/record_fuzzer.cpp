// SPDX-License-Identifier: GPL-3.0-or-later
// merotron-convert's stream of records, from any bytes and with any of its
// options: every byte outside the converted field comes out as it came, the
// output holds as many records as a plain count of the input's records
// (written here again, simply), each converted field holds a number written
// by the number-to-text rule (or stays as it was), a field with no digit
// (nor a hexadecimal one after "&") never becomes a number unless the
// window's reading is asked for, and the output stays within a bound of the
// input's size. Lines without quotes or the delimiter give the same as
// their first fields.
#include "batch.h"
#include "unit_names.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";
constexpr char quote = '"';
constexpr char delimiters[] = {',', ';', '\t', '|'};
constexpr std::size_t bounds[] = {8, 32, 256, convert::recordBound};

[[noreturn]] void fail(const char* what, std::string_view input, std::string_view output) {
    std::fprintf(stderr, "%s\ninput:  \"%.*s\"\noutput: \"%.*s\"\n", what, static_cast<int>(input.size()),
                 input.data(), static_cast<int>(output.size()), output.data());
    std::abort();
}

// A record as a plain reading of the rules finds it.
struct Record {
    std::string_view content;
    std::string_view lineEnd;
    // Longer than the bound: it passes as it came.
    bool passed = false;
};

// Splits `text` into records: a line end outside quotes ends one, a quote
// opens a field only at its start, a doubled quote inside is one. A record
// whose quote is still open at the end makes every line from its own on a
// record of its own, unless it is longer than the bound.
std::vector<Record> recordsOf(std::string_view text, bool quoting, char delimiter, std::size_t bound) {
    std::vector<Record> records;
    std::size_t at = 0;
    bool lineByLine = !quoting;
    while (at < text.size()) {
        bool inQuotes = false;
        bool fieldStart = true;
        std::size_t i = at;
        std::size_t contentEnd = text.size();
        std::size_t end = text.size();
        while (i < text.size()) {
            const char c = text[i];
            if (inQuotes) {
                if (c == quote && i + 1 < text.size() && text[i + 1] == quote) {
                    i += 2;
                } else {
                    inQuotes = c != quote;
                    ++i;
                }
                continue;
            }
            if (c == '\n' || c == '\r') {
                contentEnd = i;
                end = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? i + 2 : i + 1;
                break;
            }
            inQuotes = c == quote && fieldStart && !lineByLine;
            fieldStart = c == delimiter;
            ++i;
        }
        const bool tooLong = contentEnd - at > bound;
        if (inQuotes && !tooLong) {
            lineByLine = true;
            continue;
        }
        records.push_back(
            {text.substr(at, contentEnd - at), text.substr(contentEnd, end - contentEnd), tooLong});
        at = end;
    }
    return records;
}

struct Field {
    std::size_t begin;
    std::size_t end;
    bool quoted;
    bool closed;
};

std::vector<Field> fieldsOf(std::string_view record, char delimiter) {
    std::vector<Field> fields;
    std::size_t at = 0;
    while (true) {
        Field field{at, at, at < record.size() && record[at] == quote, true};
        std::size_t i = at;
        if (field.quoted) {
            field.closed = false;
            for (++i; i < record.size(); ++i) {
                if (record[i] != quote) continue;
                if (i + 1 < record.size() && record[i + 1] == quote) {
                    ++i;
                    continue;
                }
                field.closed = true;
                ++i;
                break;
            }
        }
        while (field.closed && i < record.size() && record[i] != delimiter)
            ++i;
        field.end = field.closed ? i : record.size();
        fields.push_back(field);
        if (field.end >= record.size()) return fields;
        at = field.end + 1;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A result as the number-to-text rule writes it: -d[.ddd][E±dd], at most
// 15 significant digits.
bool isWrittenNumber(std::string_view text, char separator) {
    std::size_t i = 0;
    std::size_t digits = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t first = i;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i == first) return false;
    if (i < text.size() && text[i] == separator) {
        const std::size_t fraction = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
        if (i == fraction) return false;
    }
    if (i < text.size() && text[i] == 'E') {
        if (++i == text.size() || (text[i] != '+' && text[i] != '-')) return false;
        const std::size_t exponent = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i - exponent < 2) return false;
    }
    // Leading zeros of a fraction below 1 are no significant digits.
    std::size_t zeros = 0;
    for (std::size_t z = first; z < text.size() && (text[z] == '0' || text[z] == separator); ++z)
        zeros += text[z] == '0';
    return i == text.size() && digits - std::min(digits, zeros) <= 15;
}

struct Check {
    std::string_view output;
    const std::vector<Record>& records;
    const convert::BatchOptions& options;
    char separator;
    std::string_view caption;
    std::size_t headerRecord;
    std::set<std::pair<std::size_t, std::size_t>> failed;

    // The result written at `at`: its length, or npos when none is there.
    std::size_t resultAt(std::size_t at, std::string_view field) const {
        const std::string_view rest = output.substr(at);
        std::string_view text;
        std::size_t length;
        if (rest.starts_with(quote)) {
            const std::size_t close = rest.find(quote, 1);
            if (close == std::string_view::npos) return std::string_view::npos;
            text = rest.substr(1, close - 1);
            length = close + 1;
        } else {
            std::size_t end = 0;
            if (rest.starts_with("poza zakresem")) {
                end = 13;
            } else {
                while (end < rest.size() &&
                       (isDigit(rest[end]) || rest[end] == '-' || rest[end] == '+' || rest[end] == 'E' ||
                        (rest[end] == separator && !(options.field && separator == options.delimiter))))
                    ++end;
            }
            text = rest.substr(0, end);
            length = end;
        }
        if (text.empty()) return length;
        if (text == "poza zakresem") return options.asWindow ? length : std::string_view::npos;
        if (!isWrittenNumber(text, separator)) return std::string_view::npos;
        // A field without a digit (or a hexadecimal one after "&") is no
        // number, but as the window reads it.
        const bool hasDigit = field.find_first_of("0123456789") != std::string_view::npos ||
                              (field.find('&') != std::string_view::npos &&
                               field.find_first_of("abcdefABCDEF") != std::string_view::npos);
        if (!options.asWindow && !hasDigit) return std::string_view::npos;
        return length;
    }

    // Whether records from `index` on come out from `at` on.
    bool from(std::size_t index, std::size_t at) {
        if (index == records.size()) return at == output.size();
        if (failed.contains({index, at})) return false;
        const bool fine = record(index, at);
        if (!fine) failed.insert({index, at});
        return fine;
    }

    bool literal(std::size_t& at, std::string_view text) const {
        if (!output.substr(at).starts_with(text)) return false;
        at += text.size();
        return true;
    }

    // The record's prefix, its result (the field as it was or a number),
    // and its suffix.
    bool around(std::size_t index, std::size_t at, std::string_view before, std::string_view field,
                std::string_view after, bool fieldMayStay) {
        if (!literal(at, before)) return false;
        if (fieldMayStay) {
            std::size_t kept = at;
            if (literal(kept, field) && literal(kept, after) && from(index + 1, kept)) return true;
        }
        const std::size_t length = resultAt(at, field);
        if (length == std::string_view::npos) return false;
        at += length;
        return literal(at, after) && from(index + 1, at);
    }

    bool record(std::size_t index, std::size_t at) {
        const Record& r = records[index];
        const std::string whole = std::string(r.content) + std::string(r.lineEnd);
        if (r.passed) return literal(at, whole) && from(index + 1, at);
        if (!options.field) return around(index, at, "", r.content, r.lineEnd, true);
        if (r.content.empty()) return literal(at, r.lineEnd) && from(index + 1, at);
        if (index == headerRecord) {
            std::string header(r.content);
            if (options.append) header += options.delimiter + std::string(caption);
            return literal(at, header + std::string(r.lineEnd)) && from(index + 1, at);
        }
        const std::vector<Field> fields = fieldsOf(r.content, options.delimiter);
        if (fields.size() <= *options.field) return literal(at, whole) && from(index + 1, at);
        const Field& f = fields[*options.field];
        // Its bytes, quotes and all: a digit anywhere may make it a number.
        const std::string_view text = r.content.substr(f.begin, f.end - f.begin);
        if (options.append) {
            const std::string before = std::string(r.content) + options.delimiter;
            return around(index, at, before, text, r.lineEnd, false);
        }
        const std::string after = std::string(r.content.substr(f.end)) + std::string(r.lineEnd);
        return around(index, at, r.content.substr(0, f.begin), r.content.substr(f.begin, f.end - f.begin),
                      after, true);
    }
};

struct Run {
    std::string output;
    std::vector<std::string> messages;
    bool converted = false;
    bool refused = false;
};

Run runBatch(const convert::NamedUnit& from, const convert::NamedUnit& to, const std::string& separator,
             const convert::BatchOptions& options, std::size_t readSize, unsigned threads,
             std::string_view input) {
    Run run;
    std::size_t at = 0;
    convert::Batch batch(
        from, to, separator, options,
        [&](std::string_view bytes) {
            run.output.append(bytes);
            return 0;
        },
        [&](std::string_view message) { run.messages.emplace_back(message); }, threads);
    run.converted = batch.run([&](char* buffer, std::size_t asked) -> std::ptrdiff_t {
        const std::size_t count = std::min({asked, readSize, input.size() - at});
        std::copy_n(input.data() + at, count, buffer);
        at += count;
        return static_cast<std::ptrdiff_t>(count);
    });
    run.refused = batch.refused();
    return run;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    static const convert::NamedUnit& from = *convert::resolveUnit("korce").unit;
    static const convert::NamedUnit& to = *convert::resolveUnit("litry").unit;

    convert::BatchOptions options;
    if (data[0] & 1) {
        options.field = (data[0] >> 1) & 3;
        options.delimiter = delimiters[(data[0] >> 3) & 3];
        options.append = data[0] & 0x20;
        options.header = data[0] & 0x40;
    }
    options.strict = data[0] & 0x80;
    options.asWindow = data[1] & 1;
    const std::string separator = data[1] & 2 ? "," : ".";
    options.bound = bounds[(data[1] >> 2) & 3];
    const std::size_t readSize = 1 + (data[1] >> 4);
    const unsigned threads = 1 + (data[2] & 1);
    const std::string_view input(reinterpret_cast<const char*>(data + 3), size - 3);

    const Run run = runBatch(from, to, separator, options, readSize, threads, input);
    const std::string& output = run.output;
    const bool converted = run.converted;

    // Lines that no quote and no delimiter split are read line by line as
    // the first field of each: the lines read at once, and converted on the
    // short way where they are plain numbers, give what every field gives.
    // (As the window reads, an empty line is 0, an empty record no field.)
    if (!options.field && !options.asWindow && input.find_first_of("\"|") == std::string_view::npos) {
        convert::BatchOptions firstField = options;
        firstField.field = 0;
        firstField.delimiter = '|';
        const Run fields = runBatch(from, to, separator, firstField, readSize, threads, input);
        if (fields.output != output || fields.messages != run.messages || fields.converted != converted)
            fail("lines as lines and as first fields differ", input, output);
    }

    if (input.starts_with("\xff\xfe") || input.starts_with("\xfe\xff")) {
        if (!output.empty() || converted || !run.refused) fail("UTF-16 was not refused", input, output);
        return 0;
    }
    std::string_view text = input;
    std::string_view written = output;
    if (text.starts_with(byteOrderMark)) {
        if (!written.starts_with(byteOrderMark)) fail("the byte order mark was lost", input, output);
        text.remove_prefix(byteOrderMark.size());
        written.remove_prefix(byteOrderMark.size());
    }
    const std::vector<Record> records =
        recordsOf(text, options.field.has_value(), options.delimiter, options.bound);
    std::size_t header = records.size();
    if (options.header)
        for (std::size_t index = 0; index < records.size(); ++index)
            if (!records[index].content.empty()) {
                header = index;
                break;
            }
    Check check{written, records, options, separator[0], to.caption, header, {}};
    if (!check.from(0, 0)) fail("the output is not the input's records, converted", input, output);
    for (const Record& record : records)
        if (record.passed && converted) fail("a record too long passed as converted", input, output);
    if (output.size() > 64 + 32 * input.size()) fail("the output outgrew the input", input, output);
    return 0;
}
