// SPDX-License-Identifier: GPL-3.0-or-later
#include "completion.h"

#include "options.h"
#include "unit_names.h"

#include <set>
#include <stdexcept>

namespace convert {
namespace {

// A word as bash reads it between single quotes.
std::string quoted(std::string_view word) {
    std::string text = "'";
    for (const char c : word) {
        // A single-quoted bash word cannot hold its own quote, so the word is closed, an escaped
        // quote added and the word reopened: it's becomes 'it'\''s'.
        if (c == '\'')
            text += "'\\''";
        else
            text += c;
    }
    return text + "'";
}

std::string list(std::string_view name, const std::vector<std::string>& words) {
    std::string text = std::string(name) + "=(";
    for (std::size_t at = 0; at < words.size(); ++at)
        text += (at > 0 ? " " : "") + quoted(words[at]);
    return text + ")";
}

// Replaces the line that gives `name` no words with one that gives it `words`.
void fill(std::string& script, std::string_view name, const std::vector<std::string>& words) {
    // The line feeds on both sides make the match a whole line, so a longer name that ends in
    // `name`, or an indented line, is not taken for it.
    const std::string empty = "\n" + std::string(name) + "=()\n";
    const std::size_t at = script.find(empty);
    if (at == std::string::npos) throw std::runtime_error("the script has no line " + empty.substr(1));
    // Skips the first line feed and stops before the last, so both stay and the neighbouring lines
    // remain apart.
    script.replace(at + 1, empty.size() - 2, list(name, words));
}

} // namespace

std::vector<UnitCompletion> unitCompletions() {
    std::vector<UnitCompletion> words;
    std::set<std::string> offered;
    const auto offer = [&](const std::string& name) {
        // The first offer of a name wins, which keeps the units' order; ASCII spellings are not
        // compared, so two names may share one.
        if (offered.insert(name).second) words.push_back({name, folded(name)});
    };
    for (const NamedUnit& unit : allUnits()) {
        offer(unit.name());
        // A caption is offered when looking it up leads back to this very unit, not to another or
        // to none.
        if (resolveUnit(unit.caption).unit == &unit) offer(unit.caption);
    }
    return words;
}

std::string completionScript(std::string_view logic) {
    std::vector<std::string> names;
    std::vector<std::string> takingValues;
    std::vector<std::string> values;
    for (const OptionSpec& option : options()) {
        names.emplace_back(option.name);
        // An option without an argument goes into the list of names alone.
        if (option.argument.empty()) continue;
        takingValues.emplace_back(option.name);
        for (const std::string_view value : option.values)
            values.push_back(std::string(option.name) + "=" + std::string(value));
    }
    std::string script(logic);
    fill(script, "_merotron_convert_options", names);
    fill(script, "_merotron_convert_takes_value", takingValues);
    fill(script, "_merotron_convert_values", values);
    std::vector<std::string> units;
    std::vector<std::string> asciiUnits;
    // One loop fills both lists, so a unit's name and its ASCII spelling stand at the same index.
    for (const UnitCompletion& unit : unitCompletions()) {
        units.push_back(unit.name);
        asciiUnits.push_back(unit.ascii);
    }
    fill(script, "_merotron_convert_units", units);
    fill(script, "_merotron_convert_units_ascii", asciiUnits);
    return script;
}

} // namespace convert
