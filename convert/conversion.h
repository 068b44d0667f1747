// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_form.h"
#include "unit_names.h"

#include <string>
#include <string_view>

namespace convert {

// What the window shows after one calculation.
struct Outcome {
    // The result box.
    std::string_view result;
    // The input box's hint when only part of the text was read, else empty.
    std::string_view hint;
    // The result box says the number is beyond the double range.
    bool outOfRange = false;
};

// The window set up once for one pair of units, as a user sets it: the
// category chosen, each side's system picked in its list and its unit
// clicked. Each conversion then types a text into the input box and runs
// the calculate command, as Enter does: the window's own computation, copy
// path and reading rule, one text after another.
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

  private:
    measures::MainForm form_;
};

} // namespace convert
