// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "converter.h"

#include <string>
#include <string_view>
#include <vector>

namespace convert {

// A unit of the core's tables, as the command line names it.
struct NamedUnit {
    int category = 0;
    // The system's list text; empty for a system without a list entry.
    std::string system;
    // Where the unit stands in its category: its system and its slot.
    measures::UnitPlace place;
    std::string caption;
    // Empty where the caption is English already.
    std::string_view englishName;

    // "system:caption", or the caption alone for a unit without a system.
    std::string name() const;
};

// Every unit of every category, in the core's order: categories by number,
// systems in list order, units by slot.
const std::vector<NamedUnit>& allUnits();

// A name as it is compared: ASCII letters in lower case, each Polish letter
// as its ASCII letter ("Łokcie" as "lokcie"), anything else as it is.
std::string folded(std::string_view name);

// What a name given on the command line names.
struct Resolution {
    // The one unit named, or nullptr.
    const NamedUnit* unit = nullptr;
    // Without a unit: the units the name could mean (several: ambiguous;
    // none: unknown, and `similar` holds units whose names come close).
    std::vector<const NamedUnit*> candidates;
    std::vector<const NamedUnit*> similar;
};

// "system:caption" or a caption alone, letters compared as `folded` gives
// them. A caption counts whole, or without what follows its first " ("
// ("litry" for "litry (dm sześć.)") when no caption matches whole.
Resolution resolveUnit(std::string_view name);

} // namespace convert
