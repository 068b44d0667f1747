// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "number_text.h"

#include <string>
#include <string_view>

namespace measures {

// What the input box tells the user when a calculation read only part of
// its text: the number that was read, and why reading stopped where the
// usual cause is known. Empty when the whole text was read, also when the
// box held nothing but white space.
std::string partialReadHint(std::string_view input, const NumberReading& reading);

// The first `readLength` characters of `input` that are not white space:
// the number as the rule read it.
std::string readCharacters(std::string_view input, std::size_t readLength);

} // namespace measures
