// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion.h"

#include <stdexcept>

namespace convert {
namespace {

// Binds two units of one category to the core's converter and runs texts or numbers through it.
// Units of two categories, or of an unknown one, throw before the converter is built. Both convert
// calls overwrite converted_, and outcome() returns views into it.
const measures::Category& categoryOf(const NamedUnit& from, const NamedUnit& to) {
    const measures::Category* category = measures::categoryFor(from.category);
    if (!category || from.category != to.category) throw std::logic_error("units of two categories");
    return *category;
}

} // namespace

Conversion::Conversion(const NamedUnit& from, const NamedUnit& to, std::string decimalSeparator)
    : converter_(categoryOf(from, to), from.place, to.place), decimalSeparator_(std::move(decimalSeparator)) {
}

Outcome Conversion::convert(std::string_view text) {
    converter_.convert(text, decimalSeparator_, converted_);
    return outcome();
}

Outcome Conversion::outcome() const {
    // Other results leave the flag false; a partly read text shows in its hint.
    return {converted_.text, converted_.hint, converted_.result == measures::Result::OutOfRange};
}

Outcome Conversion::convert(double value) {
    converter_.convert(value, decimalSeparator_, converted_);
    return outcome();
}

} // namespace convert
