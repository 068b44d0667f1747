// SPDX-License-Identifier: GPL-3.0-or-later
// Number to text: never crashes; a finite value gives at most 15 significant
// digits in the notation its decimal exponent calls for, and the text read
// back (full stop as separator) is the value rounded to 15 digits, as printf
// rounds it with "%.14e". Any other separator changes only the separator.
#include "number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "%a" prints the exact bits of the value in hexadecimal, so a failing number can be rebuilt
// without rounding.
[[noreturn]] void fail(double value, const std::string& text, const char* why) {
    std::fprintf(stderr, "formatNumber(%a) = \"%s\": %s\n", value, text.c_str(), why);
    std::abort();
}

// Checks the shape of a finite result against the decimal exponent of its
// 15-digit rounding.
void checkShape(double value, const std::string& text, int roundedExponent) {
    // One index passes over the sign, the integer digits and the fraction in turn; whatever is
    // left after them must be the exponent.
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    if (i == text.size() || !isDigit(text[i])) fail(value, text, "no leading digit");
    const std::size_t integerStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    const std::string integerPart = text.substr(integerStart, i - integerStart);
    std::string fraction;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        fraction = text.substr(fractionStart, i - fractionStart);
        // "1." and "1.50" both fail here; 1.5 has to be written "1.5".
        if (fraction.empty() || fraction.back() == '0') fail(value, text, "empty fraction or trailing zero");
    }
    const bool exponentForm = i < text.size();
    if (exponentForm) {
        if (text.compare(i, 2, "E+") != 0 && text.compare(i, 2, "E-") != 0) fail(value, text, "bad exponent");
        const std::string exponentDigits = text.substr(i + 2);
        if (exponentDigits.size() < 2) fail(value, text, "exponent of one digit");
        for (char c : exponentDigits)
            if (!isDigit(c)) fail(value, text, "exponent is not a number");
        // The mantissa has one digit before the full stop, and not a zero: "12E+20" and "0.5E+20"
        // both fail.
        if (integerPart.size() != 1 || integerPart == "0") fail(value, text, "mantissa not d.ddd");
        // Reading starts just after the 'E', so the sign is included: "1E+15" gives 15.
        if (std::atoi(text.c_str() + i + 1) != roundedExponent) fail(value, text, "wrong exponent");
    }
    // The exponent is that of the rounded value. 999999999999999.9 lies below 1E+15 but rounds to
    // it at 15 digits, so its exponent is 15 and it needs the exponent form.
    const bool plainRange = roundedExponent >= -4 && roundedExponent <= 14;
    // Negative zero comes here too and must also be "0". Returning now matters, as signbit is true
    // for it and the sign check below would ask for a '-'.
    if (value == 0) {
        if (text != "0") fail(value, text, "zero is not \"0\"");
        return;
    }
    if (exponentForm == plainRange) fail(value, text, "wrong notation for the exponent");
    if (integerPart.size() > 1 && integerPart[0] == '0') fail(value, text, "leading zero");
    if (std::signbit(value) != (text[0] == '-')) fail(value, text, "wrong sign");

    // Zeros at either end only place the separator and do not count: "0.0012" becomes "00012" and
    // then "12", and "1200" becomes "12" as well.
    std::string significant = integerPart + fraction;
    significant.erase(0, significant.find_first_not_of('0'));
    while (!significant.empty() && significant.back() == '0')
        significant.pop_back();
    if (significant.size() > 15) fail(value, text, "more than 15 significant digits");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size < sizeof value) return 0;
    // Any bit pattern may arrive, so infinities, NaNs, subnormals and negative zero are all tried.
    // Bytes after the first eight are ignored.
    std::memcpy(&value, data, sizeof value);

    const std::string text = measures::formatNumber(value, ".");
    // These values must be finished with here: printf writes them without an 'e', and the strchr
    // below would return null.
    if (!std::isfinite(value)) {
        if (text != measures::outOfRangeText) fail(value, text, "not the out-of-range text");
        return 0;
    }

    char rendering[40];
    std::snprintf(rendering, sizeof rendering, "%.14e", value);
    // The rounding may leave the range: the largest double rounds up to 1.79769313486232e+308,
    // which strtod reads as infinity. The comparisons below still hold, as infinity equals itself.
    const double rounded = std::strtod(rendering, nullptr);
    const int roundedExponent = value == 0 ? 0 : std::atoi(std::strchr(rendering, 'e') + 1);
    checkShape(value, text, roundedExponent);

    char* end = nullptr;
    const double readBack = std::strtod(text.c_str(), &end);
    if (*end != '\0') fail(value, text, "strtod does not read all of it");
    // Compared with the rounded value, not the original: 0.1 + 0.2 is 0.30000000000000004 as a
    // double, and its text should read back as 0.3.
    if (readBack != rounded) fail(value, text, "does not read back to the 15-digit rounding");
    if (measures::readNumberPart(text).value != rounded) fail(value, text, "reading the text back disagrees");

    std::string withComma = text;
    for (char& c : withComma)
        if (c == '.') c = ',';
    if (measures::formatNumber(value, ",") != withComma)
        fail(value, text, "comma changes more than the separator");
    return 0;
}
