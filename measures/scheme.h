// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel.h"
#include "program_constants.h"

#include <span>
#include <string_view>

namespace measures {

// The program's title, which every category caption starts with.
using merotron::applicationTitle;

// A computation of a unit: source ones take v, the number read from Text1,
// to baseValue; target ones take b, baseValue, to the result. Each is written
// as plain left-to-right arithmetic, exactly in the order of its table.
using Computation = double (*)(double);

// One row of a unit table: slot k of a system is row k.
struct Unit {
    std::string_view caption;
    Computation source;
    Computation target;
};

// A unit system as its Show, ReadFrom and WriteTo procedures see it.
struct UnitSystem {
    // Its entry in both system lists; empty for a category without lists.
    std::string_view listText;
    std::span<const Unit> units;
    // The slot its Show procedures select.
    int defaultSlot;
    // With the system on both sides: the table of its own path, counting a
    // unit of the system instead of the base unit; empty when such pairs go
    // through the base unit.
    std::span<const Unit> withinSystem = {};
    // With the system on both sides: the slots whose unit, selected on both
    // sides, passes the typed text into the result box unread.
    std::span<const int> copiedSlots = {};
    // How many captions the Show procedures write (slots 1 to captionCount);
    // 0 means all units. A slot caption written by Init alone lies beyond it.
    int captionCount = 0;
};

using Systems = std::span<const UnitSystem* const>;

// The system at a list position, or nullptr for a position that names none.
constexpr const UnitSystem* systemAt(Systems systems, int position) {
    return position >= 0 && position < static_cast<int>(systems.size())
               ? systems[static_cast<std::size_t>(position)]
               : nullptr;
}

// Init: the caption.
void setCategoryCaption(Panel& panel, std::string_view suffix);
// Init: the two lists filled in the same order, then the source list and the
// target list set to their first systems, each raising its Show procedure.
void listSystems(Panel& panel, Systems systems, const UnitSystem& source, const UnitSystem& target);
// Init: the input box and then the result box emptied.
void clearTextBoxes(Panel& panel);
// Init: visible and then enabled cleared, or set, for one slot.
void hideAndDisable(Panel& panel, Side side, int slot);
void showAndEnable(Panel& panel, Side side, int slot);

// Show: captions of the system's units and its default slot selected. Of the
// slots whose visible state differs between the category's systems, those
// above the smallest system's unit count, a slot is shown when the system has
// a unit for it and hidden otherwise; no other slot's state changes.
void showUnits(Panel& panel, Side side, const UnitSystem& system, Systems systems);

// FromSystemChanged / ToSystemChanged: the Show procedure of the system at
// the side's list position; a position that names no system runs nothing.
void showSystemAtPosition(Panel& panel, Side side, Systems systems);

// ReadFrom: the selected source slot among the table's rows reads Text1 into
// baseValue; with none of them selected baseValue keeps its value and the
// calculation has read no input.
void readFrom(Panel& panel, std::span<const Unit> units);
// WriteTo: the selected target slot among the table's rows writes baseValue
// into Text2; with none of them selected, or no input read in this
// calculation, it writes nothing.
void writeTo(Panel& panel, std::span<const Unit> units);

// The ReadFrom procedure of the source list's system, then the WriteTo
// procedure of the target list's system: the way through the base unit.
void convertThroughBaseUnit(Panel& panel, Systems systems);

// The reading half, then the writing half, of one table: a same-system path
// whose computations count a unit of that system instead of the base unit, or
// a category whose units all stand in one table.
void convertByTable(Panel& panel, std::span<const Unit> units);

// The copy path: the input text goes into the result box unread.
void copyInput(Panel& panel);

// True when slot `slot` is selected on both sides.
bool sameSlotSelected(const Panel& panel, int slot);

} // namespace measures
