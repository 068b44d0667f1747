// SPDX-License-Identifier: GPL-3.0-or-later
#include "category_setup.h"

#include <algorithm>
#include <ranges>

namespace measures {
namespace {

// Applies a category's table of unit systems to the panel. When the category lists its systems,
// setUp fills the lists and moves their positions; each move raises the list's onChange, which the
// form routes through systemChanged to showUnits. Without lists, setUp calls showUnits itself for
// both sides. The form must therefore already hold the new category's number when setUp runs.
int unitCount(const UnitSystem* system) { return static_cast<int>(system->units.size()); }

// A system that is not in the range gives the range's size, a position that setPosition ignores.
int positionOf(Systems systems, const UnitSystem* system) {
    return static_cast<int>(std::ranges::find(systems, system) - systems.begin());
}

void listSystems(Panel& panel, const Category& category) {
    for (const UnitSystem* system : category.systems)
        panel.sourceList.append(std::string(system->listText));
    for (const UnitSystem* system : category.systems)
        panel.targetList.append(std::string(system->listText));
    // Set only after both lists are filled, since setPosition refuses a position beyond the
    // entries. The lists were emptied to position -1, so even position 0 counts as a change and
    // shows its units.
    panel.sourceList.setPosition(positionOf(category.systems, category.sourceSystem));
    panel.targetList.setPosition(positionOf(category.systems, category.targetSystem));
}

// The captions that showing a system leaves to setting the category up.
void writeSetUpCaptions(Panel& panel, const Category& category) {
    // With captionCount 3 and five units, showUnits writes captions 1 to 3 and this loop writes 4
    // and 5. Where two systems reach the same slot, the later one's caption stays.
    for (const UnitSystem* system : category.systems)
        if (system->captionCount > 0)
            for (Side side : {Side::Source, Side::Target})
                for (int slot = system->captionCount + 1; slot <= unitCount(system); ++slot)
                    panel.slot(side, slot).caption =
                        std::string(system->units[static_cast<std::size_t>(slot - 1)].caption);
}

void hideUnusedSlots(Panel& panel, const Category& category) {
    for (Side side : {Side::Source, Side::Target})
        for (int slot = mostUnits(category) + 1; slot <= slotsPerSide; ++slot) {
            panel.slot(side, slot).visible = false;
            panel.slot(side, slot).enabled = false;
        }
}

} // namespace

void setUp(Panel& panel, const Category& category) {
    panel.caption = std::string(applicationTitle);
    panel.caption += category.captionSuffix;
    writeSetUpCaptions(panel, category);
    if (listsSystems(category)) {
        listSystems(panel, category);
    } else {
        showUnits(panel, Side::Source, *category.sourceSystem, category.systems);
        showUnits(panel, Side::Target, *category.targetSystem, category.systems);
    }
    panel.input.setText("");
    // Emptying the input already clears the result through the form's handler, but an input that
    // was empty raises no change, so the result is emptied here too.
    panel.result.setText("");
    hideUnusedSlots(panel, category);
}

void showUnits(Panel& panel, Side side, const UnitSystem& system, Systems systems) {
    const std::size_t captions =
        system.captionCount > 0 ? static_cast<std::size_t>(system.captionCount) : system.units.size();
    for (std::size_t row = 0; row < captions; ++row)
        panel.slot(side, static_cast<int>(row) + 1).caption = std::string(system.units[row].caption);
    panel.select(side, system.defaultSlot);
    // A plain loop: clang 14 cannot take std::ranges::minmax of a transform
    // view over the library of GCC 12, and the fuzzers build with it.
    int fewest = unitCount(&system);
    int most = fewest;
    for (const UnitSystem* each : systems) {
        fewest = std::min(fewest, unitCount(each));
        most = std::max(most, unitCount(each));
    }
    // With systems of 5, 6 and 8 units, showing the one with 6 touches slots 6 to 8: slot 6
    // appears, 7 and 8 disappear.
    for (int slot = fewest + 1; slot <= most; ++slot)
        panel.slot(side, slot).visible = slot <= unitCount(&system);
}

void systemChanged(const Category& category, Panel& panel, Side side) {
    if (!listsSystems(category)) return;
    if (const UnitSystem* system = systemAt(category.systems, panel.list(side).position()))
        showUnits(panel, side, *system, category.systems);
}

} // namespace measures
