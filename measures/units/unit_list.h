// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "category.h"
#include "converter.h"

#include <span>
#include <string>
#include <string_view>

namespace measures {

// A unit of the tables and where it stands.
struct ListedUnit {
    const Category* category;
    // The system's place in the category's list order, and its slot.
    UnitPlace place;
    const UnitSystem* system;
    const Unit* unit;

    // "system:caption", or the caption alone for a unit whose system has no
    // list entry.
    std::string name() const;
};

// Every unit of every category: categories by number, systems in list
// order, units by slot.
std::span<const ListedUnit> allUnits();

// The unit whose name() is `name` exactly, or nullptr.
const ListedUnit* findUnit(std::string_view name);

} // namespace measures
