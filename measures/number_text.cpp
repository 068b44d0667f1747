/*
 * Turns typed text into a double and a double back into text, without keeping any state. Reading
 * drops blanks, then takes either a whole number in base 16 or 8 after an ampersand, or a signed
 * decimal whose extent is scanned first and whose value is converted second. Text after the number
 * is ignored, and text without a number reads as 0. Reading knows only the point as decimal
 * separator, while formatting writes the one it is given. Formatting rounds to 15 significant
 * digits and then lays them out plainly or with an exponent.
 */
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace measures {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isDroppedWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Blanks go from inside the number too, so "1 000" reads as 1000.
std::string withoutWhiteSpace(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (!isDroppedWhiteSpace(c)) kept.push_back(c);
    return kept;
}

// "&H" + hexadecimal digits, "&O" or "&" alone + octal digits. The digits
// denote an unsigned 64-bit number (0 to 18446744073709551615), never
// negative; a longer number is beyond the range. No digit reads as 0.
double readWholeNumber(std::string_view afterAmpersand) {
    int base = 8;
    if (!afterAmpersand.empty() && (afterAmpersand[0] == 'H' || afterAmpersand[0] == 'h')) {
        base = 16;
        afterAmpersand.remove_prefix(1);
    } else if (!afterAmpersand.empty() && (afterAmpersand[0] == 'O' || afterAmpersand[0] == 'o')) {
        afterAmpersand.remove_prefix(1);
    }
    std::uint64_t value = 0;
    const char* first = afterAmpersand.data();
    // Conversion stops at the first character that is no digit of the base: "&18" is octal and
    // reads as 1.
    auto [end, error] = std::from_chars(first, first + afterAmpersand.size(), value, base);
    if (error == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    if (end == first) return 0;
    return static_cast<double>(value);
}

// The decimal number at the start of text, without its sign: where it ends
// and the power of ten of its first significant digit (for telling an
// overflow from an underflow when the value leaves the double range).
struct DecimalSpan {
    std::size_t length = 0;
    bool hasDigits = false;
    // The power of ten when the number is written as a fraction starting right after the point:
    // 123 gives 3, 0.5 gives 0 and 0.00123 gives -2.
    long long magnitude = 0;
};

DecimalSpan scanDecimal(std::string_view text) {
    DecimalSpan span;
    std::size_t i = 0;
    bool seenPoint = false;
    bool seenNonZero = false;
    long long integerDigits = 0;
    long long leadingFractionZeros = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        // A second point falls through to the break and ends the number: "1.2.3" reads as 1.2.
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (isDigit(c)) {
            span.hasDigits = true;
            if (!seenPoint && (seenNonZero || c != '0')) ++integerDigits;
            if (seenPoint && !seenNonZero && c == '0') ++leadingFractionZeros;
            if (c != '0') seenNonZero = true;
        } else {
            break;
        }
    }
    if (!span.hasDigits) return span;
    span.length = i;
    span.magnitude = integerDigits > 0 ? integerDigits : -leadingFractionZeros;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) negative = text[j++] == '-';
        // The exponent joins the span only if it has a digit; "5E+" ends after the 5.
        if (j < text.size() && isDigit(text[j])) {
            long long exponent = 0;
            // The cap keeps a long run of exponent digits from overflowing, and is still far
            // beyond the range of a double.
            for (; j < text.size() && isDigit(text[j]); ++j)
                exponent = std::min(exponent * 10 + (text[j] - '0'), 1'000'000'000LL);
            span.length = j;
            span.magnitude += negative ? -exponent : exponent;
        }
    }
    if (!seenNonZero) span.magnitude = 0;
    return span;
}

} // namespace

double readNumber(std::string_view text) {
    const std::string kept = withoutWhiteSpace(text);
    std::string_view rest = kept;
    if (!rest.empty() && rest[0] == '&') return readWholeNumber(rest.substr(1));

    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        // The sign is taken off here because std::from_chars accepts no leading plus.
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    const DecimalSpan span = scanDecimal(rest);
    // Words such as "inf" stop here, before std::from_chars could accept them.
    if (!span.hasDigits) return 0;

    double value = 0;
    const char* first = rest.data();
    auto [end, error] = std::from_chars(first, first + span.length, value, std::chars_format::general);
    // Overflow and underflow give the same error and leave `value` unset, so the magnitude
    // decides: 1E400 has 401 and becomes infinity, 1E-400 has -399 and becomes 0.
    if (error == std::errc::result_out_of_range)
        value = span.magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

std::string formatNumber(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return std::string(outOfRangeText);
    // Negative zero compares equal too, so it loses its sign.
    if (value == 0) return "0";

    // One correct rounding of the exact binary value to 15 significant digits.
    char buffer[32];
    // One digit before the point and 14 after it make the 15.
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));

    const bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    const std::size_t exponentAt = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, exponentAt))
        if (c != '.') digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent = 0;
    std::string_view exponentText = scientific.substr(exponentAt + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string text = negative ? "-" : "";
    // Plain notation covers what 15 digits can show: 0.0001 stays plain, 0.00001 becomes 1E-05,
    // and 1 followed by 15 zeros becomes 1E+15.
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            text += '0';
            text += decimalSeparator;
            // 0.00123 has exponent -3, so two zeros precede the digits 123.
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            // With exponent 3, the digits 15 are padded to 1500; with exponent 1, the digits 125
            // are split after the second, as 12.5.
            const auto integerCount = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerCount) {
                text += digits;
                text.append(integerCount - digits.size(), '0');
            } else {
                text += digits.substr(0, integerCount);
                text += decimalSeparator;
                text += digits.substr(integerCount);
            }
        }
        return text;
    }
    text += digits.front();
    if (digits.size() > 1) {
        text += decimalSeparator;
        text += digits.substr(1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int size = exponent < 0 ? -exponent : exponent;
    // The exponent is written with at least two digits.
    if (size < 10) text += '0';
    char sizeDigits[8];
    auto [sizeEnd, sizeError] = std::to_chars(sizeDigits, sizeDigits + sizeof sizeDigits, size);
    text.append(sizeDigits, sizeEnd);
    return text;
}

} // namespace measures
