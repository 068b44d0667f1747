// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace measures {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Compared one by one rather than searched: it runs for every character read.
bool isDroppedWhiteSpace(char c) {
    return std::any_of(droppedWhiteSpace.begin(), droppedWhiteSpace.end(),
                       [c](char space) { return c == space; });
}

std::string withoutWhiteSpace(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (!isDroppedWhiteSpace(c)) kept.push_back(c);
    return kept;
}

// The value of the rule's number at the start of a text without white
// space, and the length of that number; 0 when it holds no digit.
struct Prefix {
    double value = 0;
    std::size_t length = 0;
};

// "&H" + hexadecimal digits, "&O" or "&" alone + octal digits. The digits
// denote an unsigned 64-bit number (0 to 18446744073709551615), never
// negative; a longer number is beyond the range. No digit reads as 0.
Prefix readWholeNumber(std::string_view afterAmpersand) {
    int base = 8;
    std::size_t marker = 1;
    if (!afterAmpersand.empty() && (afterAmpersand[0] == 'H' || afterAmpersand[0] == 'h')) {
        base = 16;
        afterAmpersand.remove_prefix(1);
        ++marker;
    } else if (!afterAmpersand.empty() && (afterAmpersand[0] == 'O' || afterAmpersand[0] == 'o')) {
        afterAmpersand.remove_prefix(1);
        ++marker;
    }
    std::uint64_t value = 0;
    const char* first = afterAmpersand.data();
    auto [end, error] = std::from_chars(first, first + afterAmpersand.size(), value, base);
    if (end == first) return {};
    const std::size_t length = marker + static_cast<std::size_t>(end - first);
    if (error == std::errc::result_out_of_range) return {std::numeric_limits<double>::infinity(), length};
    return {static_cast<double>(value), length};
}

// The power of ten of the first significant digit of a decimal number that
// std::from_chars found beyond the double range: positive for an overflow,
// negative for an underflow. Only that rare case pays for this second pass.
long long magnitudeOf(std::string_view number) {
    std::size_t i = 0;
    long long integerDigits = 0;
    long long leadingFractionZeros = 0;
    bool seenPoint = false;
    bool seenNonZero = false;
    for (; i < number.size() && (isDigit(number[i]) || number[i] == '.'); ++i) {
        const char c = number[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!seenPoint) {
            if (seenNonZero || c != '0') ++integerDigits;
        } else if (!seenNonZero && c == '0') {
            ++leadingFractionZeros;
        }
        if (c != '0' && c != '.') seenNonZero = true;
    }
    long long exponent = 0;
    bool negative = false;
    if (i < number.size()) {
        std::size_t j = i + 1;
        if (j < number.size() && (number[j] == '+' || number[j] == '-')) negative = number[j++] == '-';
        for (; j < number.size(); ++j)
            exponent = std::min(exponent * 10 + (number[j] - '0'), 1'000'000'000LL);
    }
    const long long magnitude = integerDigits > 0 ? integerDigits : -leadingFractionZeros;
    return magnitude + (negative ? -exponent : exponent);
}

Prefix readPrefix(std::string_view kept) {
    if (!kept.empty() && kept[0] == '&') return readWholeNumber(kept.substr(1));

    std::string_view rest = kept;
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    // From a digit or a full stop and a digit on, std::from_chars reads
    // exactly the rule's number; it would also take "inf" and "nan", which
    // the rule reads as 0.
    const bool startsNumber =
        !rest.empty() && (isDigit(rest[0]) || (rest[0] == '.' && rest.size() > 1 && isDigit(rest[1])));
    if (!startsNumber) return {};

    double value = 0;
    const char* first = rest.data();
    auto [end, error] = std::from_chars(first, first + rest.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        const std::string_view number(first, static_cast<std::size_t>(end - first));
        value = magnitudeOf(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return {negative ? -value : value, static_cast<std::size_t>(end - kept.data())};
}

} // namespace

NumberReading readNumberPart(std::string_view text) {
    // The number never holds white space, so a text read whole as it stands
    // has none to drop: only a text that reading stops short of is looked
    // through, and only one that holds white space is copied without it.
    const Prefix whole = readPrefix(text);
    if (whole.length == text.size()) return {whole.value, whole.length, text.size()};
    if (std::none_of(text.begin(), text.end(), isDroppedWhiteSpace))
        return {whole.value, whole.length, text.size()};
    const std::string kept = withoutWhiteSpace(text);
    const Prefix prefix = readPrefix(kept);
    return {prefix.value, prefix.length, kept.size()};
}

void appendNumber(double value, std::string_view decimalSeparator, std::string& out) {
    if (!std::isfinite(value)) return void(out.append(outOfRangeText));
    if (value == 0) return void(out += '0');

    // One correct rounding to the significant digits, plain or with an
    // exponent of at least two digits as the rule says, trailing zeros gone.
    char general[32];
    char* const end =
        std::to_chars(general, general + sizeof general, value, std::chars_format::general, significantDigits)
            .ptr;
    // An exponent is "e", its sign and two or three digits, at the end.
    char* exponent = end;
    if (end - general > 4 && end[-4] == 'e') exponent = end - 4;
    if (end - general > 5 && end[-5] == 'e') exponent = end - 5;
    if (exponent != end) *exponent = 'E';
    // Appended by length, the cheapest way in: this runs for every result.
    const bool fullStop = decimalSeparator.size() == 1 && decimalSeparator[0] == '.';
    char* const point = fullStop ? exponent : std::find(general, exponent, '.');
    if (point == exponent) return void(out.append(general, static_cast<std::size_t>(end - general)));
    out.append(general, static_cast<std::size_t>(point - general));
    out.append(decimalSeparator);
    out.append(point + 1, static_cast<std::size_t>(end - point - 1));
}

void formatNumber(double value, std::string_view decimalSeparator, std::string& text) {
    text.clear();
    appendNumber(value, decimalSeparator, text);
}

std::string formatNumber(double value, std::string_view decimalSeparator) {
    std::string text;
    formatNumber(value, decimalSeparator, text);
    return text;
}

} // namespace measures
