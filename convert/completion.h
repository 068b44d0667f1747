// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace convert {

// A name bash completion offers for a unit, and its ASCII spelling
// (polskie:lokcie for polskie:łokcie), offered when what was typed is that.
struct UnitCompletion {
    std::string name;
    std::string ascii;
};

// Every unit's full name, and its caption alone where that names the unit
// by itself, once each.
std::vector<UnitCompletion> unitCompletions();

// The completion script: `logic`, the script's own source, with its empty
// word lists filled in from the table of options and from the units.
// Throws std::runtime_error when `logic` lacks one of the lists.
std::string completionScript(std::string_view logic);

} // namespace convert
