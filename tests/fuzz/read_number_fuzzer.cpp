// SPDX-License-Identifier: GPL-3.0-or-later
// Text to number: never crashes, and reads exactly what strtod reads from the
// same prefix. The prefix is chosen here independently of the program: drop
// spaces, tabs and line feeds, then take the longest decimal number at the
// start (sign, digits with at most one full stop, an exponent only if a digit
// follows it). Texts starting with '&' are whole numbers, checked against a
// digit-by-digit reading of their own. readNumberPart gives the same value
// and says it read exactly that prefix.
#include "number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string withoutWhiteSpace(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') kept += c;
    return kept;
}

// The longest decimal number at the start of text, or "" when it holds no digit.
std::string decimalPrefix(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i]))
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits) return "";
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    return text.substr(0, end);
}

// "&H" hexadecimal, "&O" or "&" octal: an unsigned 64-bit number, beyond it
// an infinity; no digit reads as 0.
double wholeNumber(const std::string& afterAmpersand) {
    std::size_t i = 0;
    unsigned base = 8;
    if (i < afterAmpersand.size() && (afterAmpersand[i] == 'H' || afterAmpersand[i] == 'h')) {
        base = 16;
        ++i;
    } else if (i < afterAmpersand.size() && (afterAmpersand[i] == 'O' || afterAmpersand[i] == 'o')) {
        ++i;
    }
    unsigned __int128 value = 0;
    for (; i < afterAmpersand.size(); ++i) {
        const char c = afterAmpersand[i];
        unsigned digit = 99;
        if (isDigit(c)) digit = static_cast<unsigned>(c - '0');
        if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
        if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
        if (digit >= base) break;
        value = value * base + digit;
        if (value > UINT64_MAX) return INFINITY;
    }
    return static_cast<double>(static_cast<std::uint64_t>(value));
}

bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void fail(const std::string& text, double got, double expected) {
    std::fprintf(stderr, "readNumberPart(\"%s\").value = %.17g, expected %.17g\n", text.c_str(), got,
                 expected);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double got = measures::readNumberPart(text).value;

    const std::string kept = withoutWhiteSpace(text);
    const measures::NumberReading reading = measures::readNumberPart(text);
    if (!sameDouble(reading.value, got)) fail(text, reading.value, got);
    if (reading.keptLength != kept.size() || reading.readLength > kept.size()) {
        std::fprintf(stderr, "readNumberPart(\"%s\") read %zu of %zu\n", text.c_str(), reading.readLength,
                     reading.keptLength);
        std::abort();
    }
    double expected = 0;
    if (!kept.empty() && kept[0] == '&') {
        expected = wholeNumber(kept.substr(1));
    } else {
        const std::string prefix = decimalPrefix(kept);
        if (reading.readLength != prefix.size()) {
            std::fprintf(stderr, "readNumberPart(\"%s\") read %zu, the number is %zu long\n", text.c_str(),
                         reading.readLength, prefix.size());
            std::abort();
        }
        if (!prefix.empty()) {
            // strtod gives ±HUGE_VAL (an infinity) beyond the range and the
            // nearest subnormal or a signed zero below it.
            char* end = nullptr;
            errno = 0;
            expected = std::strtod(prefix.c_str(), &end);
            if (end != prefix.c_str() + prefix.size()) {
                std::fprintf(stderr, "strtod stopped early in \"%s\"\n", prefix.c_str());
                std::abort();
            }
        }
    }
    if (!sameDouble(got, expected)) fail(text, got, expected);
    return 0;
}
