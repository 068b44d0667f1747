// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_list.h"

#include <vector>

namespace measures {
namespace {

std::vector<ListedUnit> listUnits() {
    std::vector<ListedUnit> units;
    for (const Category& category : categories())
        for (std::size_t system = 0; system < category.systems.size(); ++system) {
            // The position counts from 0, as systemAt expects, but the slot is row + 1: the first
            // row stands in slot 1.
            const UnitSystem* unitSystem = category.systems[system];
            for (std::size_t row = 0; row < unitSystem->units.size(); ++row)
                units.push_back({
                    &category,
                    {static_cast<int>(system), static_cast<int>(row) + 1},
                    unitSystem,
                    &unitSystem->units[row]
                });
        }
    return units;
}

} // namespace

// Gives "polskie:cale", or the bare caption for a system without a list entry.
std::string ListedUnit::name() const {
    std::string name;
    if (!system->listText.empty()) {
        name = system->listText;
        name += ':';
    }
    name += unit->caption;
    return name;
}

std::span<const ListedUnit> allUnits() {
    // Built on the first call and then kept, so pointers handed out by findUnit stay valid.
    static const std::vector<ListedUnit> units = listUnits();
    return units;
}

// The match is exact; the first hit in list order wins.
const ListedUnit* findUnit(std::string_view name) {
    for (const ListedUnit& unit : allUnits())
        if (unit.name() == name) return &unit;
    return nullptr;
}

} // namespace measures
