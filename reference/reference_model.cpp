// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_model.h"

#include "category.h"

#include <stdexcept>

namespace reference {
namespace {

// Runs the unit tables' own conversions on sample amounts and keeps the results as plain rows for
// the page writers. collectReference goes through the registry, systemReference builds each
// system, and the category's scales flag picks two values per unit or four. A table that
// contradicts itself ends the run with an exception.
UnitRow ratioRow(const measures::Unit& unit) {
    return {
        std::string(unit.caption), {unit.source(1), unit.target(1)},
         std::string(unit.englishName)
    };
}

UnitRow scaleRow(const measures::Unit& unit) {
    return {
        std::string(unit.caption),
        {unit.source(0), unit.source(100), unit.target(0), unit.target(100)},
        std::string(unit.englishName)
    };
}

// The unit an own path counts in reads and writes its number unchanged.
std::string countedUnit(const measures::UnitSystem& system) {
    // Both directions must give exactly 1, with no tolerance; the first such unit wins.
    for (const measures::PathRow& unit : system.withinSystem)
        if (unit.source(1) == 1 && unit.target(1) == 1) return std::string(unit.caption);
    // Returning an empty caption instead would make the page say that the system has no path of
    // its own.
    throw std::runtime_error("the own path of \"" + std::string(system.listText) +
                             "\" has no unit that it counts in");
}

SystemReference systemReference(const measures::UnitSystem& system, bool scales) {
    SystemReference result{std::string(system.listText), {}, {}, {}, {}};
    for (const measures::Unit& unit : system.units)
        result.units.push_back(scales ? scaleRow(unit) : ratioRow(unit));
    if (!system.withinSystem.empty()) {
        result.countedIn = countedUnit(system);
        // Only the value in the counted unit is kept, and the English name stays empty.
        for (const measures::PathRow& unit : system.withinSystem)
            result.withinSystem.push_back({std::string(unit.caption), {unit.source(1)}, {}});
    }
    for (int slot : system.copiedSlots) {
        // Slots count from 1: with 5 units, slot 5 is index 4, while 0 and 6 throw.
        if (slot < 1 || slot > static_cast<int>(system.units.size()))
            throw std::runtime_error("\"" + result.listText + "\" copies slot " + std::to_string(slot) +
                                     ", which holds no unit");
        result.copied.push_back(std::string(system.units[static_cast<std::size_t>(slot - 1)].caption));
    }
    return result;
}

} // namespace

std::vector<CategoryReference> collectReference() {
    std::vector<CategoryReference> all;
    for (const measures::Category& category : measures::categories()) {
        CategoryReference entry{category.number, category.scales, {}};
        for (const measures::UnitSystem* system : category.systems)
            entry.systems.push_back(systemReference(*system, entry.scales));
        all.push_back(std::move(entry));
    }
    return all;
}

} // namespace reference
