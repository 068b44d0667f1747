// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What the unit reference says, taken from the unit tables by running their
// own computations: no number here is written by hand.
namespace reference {

// A unit and the numbers the reference gives for it, in the order of its
// table's columns.
struct UnitRow {
    std::string caption;
    std::vector<double> values;
    // Empty where the caption is English, and in a system's own path.
    std::string englishName;
};

struct SystemReference {
    // The system's entry in both lists; empty for a system without one.
    std::string listText;
    // Ratio units: 1 unit in the base unit, then 1 base unit in the unit.
    // Scales: 0 and 100 on the scale in the base unit, then 0 and 100 of the
    // base unit on the scale.
    std::vector<UnitRow> units;
    // The system's own path, if it has one: the unit it counts in, and each
    // unit's value in it (one number per row).
    std::string countedIn;
    std::vector<UnitRow> withinSystem;
    // Units whose text is passed through unread when they stand on both sides.
    std::vector<std::string> copied;
};

struct CategoryReference {
    int number;
    // The units are scales with offsets, so a unit has no single factor.
    bool scales;
    std::vector<SystemReference> systems;
};

// Every category, in number order.
std::vector<CategoryReference> collectReference();

} // namespace reference
