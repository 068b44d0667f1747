// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "category.h"

#include <string>
#include <string_view>

namespace measures {

// A unit of a category: its system's place in the category's list order (0
// for a category whose one system has no list entry) and its slot, 1 to 8.
struct UnitPlace {
    int system = 0;
    int slot = 0;
    friend bool operator==(const UnitPlace&, const UnitPlace&) = default;
};

// How the text was read by the text-to-number rule.
enum class Reading {
    Whole,   // every character (white space aside) is part of the number
    Part,    // a number was read and something follows it
    Nothing, // no digit: the text reads as 0
    Empty,   // nothing but white space: reads as 0
    Unread,  // the copy path passed the text on without reading it
};

// What the result is.
enum class Result {
    Number,     // value holds it
    OutOfRange, // beyond the double range
    Copied,     // the result is the text itself
    None,       // a place names no unit of its system: no result
};

struct Converted {
    Reading reading = Reading::Unread;
    // With a reading in part: the characters read, white space dropped.
    std::string readPart;
    Result result = Result::None;
    double value = 0;
    // What the result box shows: the number with significantDigits digits
    // and the given separator, the out-of-range text, the copied text, or
    // nothing.
    std::string text;
    // What the input box says about a partial reading, else empty.
    std::string hint;
};

// The conversion from one unit to another of the same category, worked out
// once: which tables it goes through, and whether it copies the text. It is
// the window's calculation: the same chains, the same copy path and the same
// texts.
class Converter {
  public:
    Converter(const Category& category, UnitPlace from, UnitPlace to);

    // The text as the input box holds it.
    Converted operator()(std::string_view text, std::string_view decimalSeparator) const;
    // A number already read: reading whole, and the copy path gives it back.
    Converted operator()(double value, std::string_view decimalSeparator) const;

    // Fills `out`, reusing its strings' storage.
    void convert(std::string_view text, std::string_view decimalSeparator, Converted& out) const;
    void convert(double value, std::string_view decimalSeparator, Converted& out) const;
    // The result box's text for a number already read, after what `out`
    // holds, when the result is a number (or the copy of one): the double
    // form's text without the rest of its answer. False, with nothing
    // appended, when it is out of range or there is no result.
    bool appendResult(double value, std::string_view decimalSeparator, std::string& out) const;

  private:
    double throughTables(double value) const;
    void finish(double value, std::string_view decimalSeparator, Converted& out) const;

    // The source unit's chain to the base unit (or to the system's own
    // count), and the target unit's chain from it.
    const Chain* source_ = nullptr;
    const Chain* target_ = nullptr;
    // The same unit on both sides in a slot its system copies.
    bool copies_ = false;
    // The copy path reads the text first (its system has a path of its own).
    bool readsBeforeCopying_ = false;
};

// Converter(category, from, to)(text, decimalSeparator).
Converted convert(const Category& category, UnitPlace from, UnitPlace to, std::string_view text,
                  std::string_view decimalSeparator);

} // namespace measures
