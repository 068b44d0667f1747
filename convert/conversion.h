// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "converter.h"
#include "panel.h"
#include "unit_names.h"

#include <string>
#include <string_view>

namespace convert {

// What the window would show after one calculation.
struct Outcome {
    // The result box.
    std::string_view result;
    // The input box's hint when only part of the text was read, else empty.
    std::string_view hint;
    // The number is beyond the double range.
    bool outOfRange = false;
};

// One pair of units, converted by the core's call, text after text: the
// window's own computation, copy path and reading rule. A text is what the
// input box could hold: at most measures::textBoxMaxLength UTF-16 units.
class Conversion {
  public:
    // The units must be of one category (see sameCategory).
    Conversion(const NamedUnit& from, const NamedUnit& to, std::string decimalSeparator);
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    // Valid until the next call.
    Outcome convert(std::string_view text);
    // A number the command line has read itself: the window's result for
    // it, out of range when it is not finite.
    Outcome convert(double value);
    // The result box's text for that number after what `out` holds, when
    // it is one; false, with nothing appended, when it is out of range.
    bool appendResult(double value, std::string& out) const {
        return converter_.appendResult(value, decimalSeparator_, out);
    }

  private:
    Outcome outcome() const;

    measures::Converter converter_;
    std::string decimalSeparator_;
    // The last conversion, which the outcome's texts point into.
    measures::Converted converted_;
};

} // namespace convert
