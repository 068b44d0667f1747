// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_names.h"

#include "unit_list.h"

#include <array>
#include <utility>

namespace convert {
namespace {

// The Polish letters, lower and upper case, as UTF-8, and their ASCII letters.
constexpr std::array<std::pair<std::string_view, char>, 18> polishLetters{
    {
     {"ą", 'a'},
     {"ć", 'c'},
     {"ę", 'e'},
     {"ł", 'l'},
     {"ń", 'n'},
     {"ó", 'o'},
     {"ś", 's'},
     {"ź", 'z'},
     {"ż", 'z'},
     {"Ą", 'a'},
     {"Ć", 'c'},
     {"Ę", 'e'},
     {"Ł", 'l'},
     {"Ń", 'n'},
     {"Ó", 'o'},
     {"Ś", 's'},
     {"Ź", 'z'},
     {"Ż", 'z'},
     }
};

// Copies the system text and the caption into strings of their own, while englishName stays a
// view: the text behind it has to outlive the list.
std::vector<NamedUnit> collectUnits() {
    std::vector<NamedUnit> units;
    for (const measures::ListedUnit& listed : measures::allUnits())
        units.push_back({listed.category->number, std::string(listed.system->listText), listed.place,
                         std::string(listed.unit->caption), listed.unit->englishName});
    return units;
}

// The caption up to its first " (": "funty" of "funty (lbs)".
std::string_view shortCaption(std::string_view caption) { return caption.substr(0, caption.find(" (")); }

} // namespace

std::string NamedUnit::name() const { return system.empty() ? caption : system + ":" + caption; }

// The list is built on the first call and never changes after it, so the pointers that resolveUnit
// hands out stay valid after it returns.
const std::vector<NamedUnit>& allUnits() {
    static const std::vector<NamedUnit> units = collectUnits();
    return units;
}

std::string folded(std::string_view name) {
    std::string result;
    result.reserve(name.size());
    // The loop header does not advance; each branch moves `at` past what it consumed, one byte or
    // a whole Polish letter.
    for (std::size_t at = 0; at < name.size();) {
        const char c = name[at];
        if (c >= 'A' && c <= 'Z') {
            result += static_cast<char>(c - 'A' + 'a');
            ++at;
            continue;
        }
        bool replaced = false;
        for (const auto& [letter, ascii] : polishLetters)
            if (name.substr(at).starts_with(letter)) {
                result += ascii;
                at += letter.size();
                replaced = true;
                break;
            }
        // Any other byte is copied as it is, so a multi-byte character outside the table passes
        // through whole, one byte a round.
        if (!replaced) result += name[at++];
    }
    return result;
}

Resolution resolveUnit(std::string_view name) {
    // Only the first colon divides: "a:b:c" asks for caption "b:c" in system "a". A name that
    // starts with a colon gives an empty system, which matches just the units without one.
    const std::size_t colon = name.find(':');
    const bool systemGiven = colon != std::string_view::npos;
    const std::string system = systemGiven ? folded(name.substr(0, colon)) : "";
    const std::string caption = folded(systemGiven ? name.substr(colon + 1) : name);

    std::vector<const NamedUnit*> whole;
    std::vector<const NamedUnit*> shortened;
    std::vector<const NamedUnit*> similar;
    for (const NamedUnit& unit : allUnits()) {
        if (systemGiven && folded(unit.system) != system) continue;
        const std::string unitCaption = folded(unit.caption);
        // A unit lands in one list at most, the closest match first. The test for an empty caption
        // further down matters because every string contains the empty one: without it "system:"
        // would find its units similar here instead of reaching the last branch below.
        if (unitCaption == caption)
            whole.push_back(&unit);
        else if (folded(shortCaption(unit.caption)) == caption)
            shortened.push_back(&unit);
        else if (!caption.empty() && unitCaption.find(caption) != std::string::npos)
            similar.push_back(&unit);
    }
    // Whole captions win: a single whole match is the answer even when other units match by their
    // shortened caption. Shortened matches decide only when no caption matches whole.
    const std::vector<const NamedUnit*>& matches = whole.empty() ? shortened : whole;
    Resolution resolution;
    if (matches.size() == 1) {
        resolution.unit = matches.front();
    } else if (!matches.empty()) {
        // "funty": the whole captions, and the one that ends in "(lbs)".
        resolution.candidates = whole;
        resolution.candidates.insert(resolution.candidates.end(), shortened.begin(), shortened.end());
    } else if (!similar.empty()) {
        resolution.similar = similar;
    } else if (systemGiven) {
        // A known system with an unknown caption: the system's units.
        for (const NamedUnit& unit : allUnits())
            if (folded(unit.system) == system) resolution.similar.push_back(&unit);
    }
    // An unknown system, or a lone caption that resembles nothing, leaves the unit null and both
    // lists empty.
    return resolution;
}

} // namespace convert
