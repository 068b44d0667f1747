// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace convert {

// A unit as the window offers it: a slot the user can pick once the
// category is chosen and the system stands in the list.
struct NamedUnit {
    int category = 0;
    // The system's list text; empty for the temperature scales, which have no list.
    std::string system;
    int listPosition = -1;
    int slot = 0;
    std::string caption;

    // "system:caption", or the caption alone for a unit without a system.
    std::string name() const;
};

// Every unit of every category, in the window's order: categories by
// number, systems by list position, units by slot. Read from the panel,
// so that a caption, a hidden slot or a new system is the window's own.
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
