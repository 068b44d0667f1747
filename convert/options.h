// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The program's options, once: the parser, --help, the bash completion and
// the test of the manual pages all read this table.
namespace convert {

enum class OptionId {
    Field,
    Delimiter,
    Append,
    Header,
    Strict,
    AsWindow,
    Separator,
    Threads,
    List,
    Names,
    Help,
    Version,
};

struct OptionSpec {
    OptionId id;
    // "--field"
    std::string_view name;
    // What --help calls its value ("N"); empty: the option takes none.
    std::string_view argument;
    // Its lines in --help, in Polish, apart by line feeds.
    std::string_view help;
    // The values completion offers for it.
    std::span<const std::string_view> values = {};
    // A short name of its own ("-h"), or empty.
    std::string_view alias = {};
};

std::span<const OptionSpec> options();

// The option of that name or alias, or nullptr.
const OptionSpec* optionNamed(std::string_view name);

} // namespace convert
