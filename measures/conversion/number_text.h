// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace measures {

// How many significant digits a result is written with.
inline constexpr int significantDigits = 15;

// The white space that reading drops from a text before it reads a number.
inline constexpr std::string_view droppedWhiteSpace = " \t\n";

// What the result box shows for a number beyond the double range.
inline constexpr std::string_view outOfRangeText = "poza zakresem";

// Reads the input box: spaces, tabs and line feeds are dropped, then the
// longest beginning that forms a decimal number is read (only the full stop
// is a decimal point); no digit at all reads as 0. A number beyond the double
// range reads as an infinity of its sign, which formatNumber then shows as
// outOfRangeText; an underflow rounds to the nearest double (0 or subnormal).
// Besides the value, how much of the text was read: the characters of the
// text without its white space that form the number read (none when no digit
// was read), out of how many there are.
struct NumberReading {
    double value = 0;
    std::size_t readLength = 0;
    std::size_t keptLength = 0;
};
NumberReading readNumberPart(std::string_view text);

// Writes a result: significantDigits significant digits, plain notation for
// decimal exponents -4 to significantDigits - 1, otherwise d.dddE+XX; no
// trailing zeros; -0 is "0".
std::string formatNumber(double value, std::string_view decimalSeparator);
// The same into `text`, reusing its storage.
void formatNumber(double value, std::string_view decimalSeparator, std::string& text);
// The same after what `out` holds.
void appendNumber(double value, std::string_view decimalSeparator, std::string& out);

} // namespace measures
