// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace convert {

inline constexpr std::string_view programName = "merotron-convert";

// --help: how to call the program, in Polish.
std::string_view helpText();

// --list: every category, system and unit, with the unit reference's
// English names.
std::string unitList();

// --names: every unit's name, one to a line, for completion and scripts.
std::string unitNames();

} // namespace convert
