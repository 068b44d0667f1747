// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chain.h"
#include "program_constants.h"

#include <span>
#include <string_view>

namespace measures {

// The program's title, which every category caption starts with.
using merotron::applicationTitle;

// One unit: row k of its system's table stands in slot k. Its source chain
// takes v, the number read, to the category's base unit; its target chain
// takes b, a value in the base unit, to the unit.
struct Unit {
    std::string_view caption;
    // The unit's English name, for the English reference and the command
    // line's list; empty where the caption is English already.
    std::string_view englishName;
    Chain source;
    Chain target;
};

// A row of a system's own path, which counts a unit of that system instead
// of the base unit: its caption is the caption of the unit in that slot.
struct PathRow {
    std::string_view caption;
    Chain source;
    Chain target;
};

// A unit system: its units in slot order and how the sides show it.
struct UnitSystem {
    // Its entry in both system lists; empty for a category without lists.
    std::string_view listText;
    std::span<const Unit> units;
    // The slot selected when a side shows the system.
    int defaultSlot;
    // With the system on both sides: the path that converts within it, row
    // for row with the units; empty when such pairs go through the base unit.
    std::span<const PathRow> withinSystem = {};
    // With the system on both sides: the slots whose unit, selected on both
    // sides, shows the typed text itself. Where the system has a path of its
    // own, that path reads and converts the text first.
    std::span<const int> copiedSlots = {};
    // How many captions showing the system writes (slots 1 to captionCount);
    // 0 means all units. Setting the category up writes the captions beyond
    // it, on both sides.
    int captionCount = 0;
};

using Systems = std::span<const UnitSystem* const>;

// The system at a list position, or nullptr for a position that names none.
constexpr const UnitSystem* systemAt(Systems systems, int position) {
    return position >= 0 && position < static_cast<int>(systems.size())
               ? systems[static_cast<std::size_t>(position)]
               : nullptr;
}

// A category's picture in the main window's row of pictures. Its artwork is
// window/art/<art>.svg, listed for the build in measures/design/; left and
// top are twips in the window's client area.
struct Picture {
    std::string_view toolTip;
    std::string_view art;
    int left;
    int top;
};

// How the unit reference names a category and its base unit in words.
struct ReferenceNames {
    std::string_view name;
    std::string_view baseUnit;
};

// A category: everything the window, the conversion call, the unit
// reference and the build know of it. Its number is its place in the
// registry counted from 1: the index of its Measure menu item and of its
// picture.
struct Category {
    int number;
    // What the window caption shows after the application title.
    std::string_view captionSuffix;
    // The Measure menu item: "&" marks its accelerator; Ctrl plus the
    // shortcut letter chooses the category from anywhere in the window.
    std::string_view menuCaption;
    char shortcutLetter;
    Picture picture;
    std::string_view baseUnitSymbol;
    ReferenceNames polishNames;
    ReferenceNames englishNames;
    // The units are scales with offsets, so that a unit has no single factor.
    bool scales;
    // Every unit system of the category in list order; one system without a
    // list entry for a category whose lists stay empty.
    Systems systems;
    // The systems the category is set up with in the source and the target list.
    const UnitSystem* sourceSystem;
    const UnitSystem* targetSystem;
};

// Whether the category's systems stand in the two lists.
bool listsSystems(const Category& category);

// Slots beyond every system's units are never used by the category.
int mostUnits(const Category& category);

} // namespace measures
