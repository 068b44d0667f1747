// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch.h"
#include "unit_names.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace convert {

// What the command line asks for.
struct CommandLine {
    enum class Action { Convert, Help, Version, List, Names };
    Action action = Action::Convert;
    std::string from;
    std::string to;
    // Numbers given as arguments; none: standard input is read.
    std::vector<std::string> numbers;
    BatchOptions batch;
    // --separator; none: the locale's.
    std::optional<std::string> separator;
    // --threads; none: one per processor, up to a few.
    std::optional<unsigned> threads;
};

// The arguments after the program's name, or the Polish message of a
// usage error. An argument that starts with "-" and a digit or a full stop
// is a number, not an option.
std::variant<CommandLine, std::string> parseCommandLine(std::span<const std::string_view> arguments);

struct UnitPair {
    const NamedUnit* from;
    const NamedUnit* to;
};

// The two units named, of one category, or the Polish message that says
// which name is unknown or ambiguous (with its candidates) or that the
// units measure different things.
std::variant<UnitPair, std::string> choosePair(std::string_view from, std::string_view to);

// The category's name as a message says it: "masa".
std::string categoryWord(int category);

} // namespace convert
