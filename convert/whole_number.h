// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The command line's own reading of a field: a text is a number only when
// the whole of it is one, so that no column gains a value that its document
// does not hold. The number itself is read by the window's rule.
namespace convert {

// The text without the spaces and tabs at either end.
std::string_view trimmed(std::string_view text);

struct WholeReading {
    enum class Kind {
        // Nothing but spaces: a value that was not recorded.
        Empty,
        Number,
        NotANumber,
    };
    Kind kind = Kind::Empty;
    double value = 0;
    // A space inside the number that does not group its digits by three.
    bool strayingSpace = false;
};

namespace detail {
constexpr std::array<bool, 256> plainNumberBytes = [] {
    std::array<bool, 256> plain{};
    for (unsigned char c : std::string_view("0123456789+-.eE"))
        plain[c] = true;
    return plain;
}();
} // namespace detail

// The bytes of a number as most columns write it: digits, a sign, the full
// stop and the exponent's letter. A text of these alone, the decimal
// separator not among them, needs neither trimming nor rewriting: readWhole
// takes it to the window's rule as it stands.
constexpr bool isPlainNumberByte(char c) { return detail::plainNumberBytes[static_cast<unsigned char>(c)]; }

// Reads `text`, less the spaces at either end, as one number by the window's
// rule, with two additions: the decimal separator of the results is a
// decimal point besides the full stop, and a space (also a no-break or a
// narrow no-break space) may group the integer digits by three ("12 500").
// Anything else that the number does not take makes it NotANumber.
WholeReading readWhole(std::string_view text, std::string_view decimalSeparator);

} // namespace convert
