// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel.h"
#include "scheme.h"

// The procedures a category's tables imply for the window's panel: how a
// category sets the panel up and how a side shows a system's units.
namespace measures {

// The window set up for the category, which every category does alike: the
// caption; the captions that showing a system leaves out; the lists filled
// and set to the category's systems, each change showing that side's units
// at once (without lists, both sides show the one system); the boxes
// emptied; and the slots that no system uses hidden and disabled. Expects
// the slots as ResetControls leaves them.
void setUp(Panel& panel, const Category& category);

// A side shows a system: the captions of its units and its default slot
// selected. Of the
// slots whose visible state differs between the category's systems, those
// above the smallest system's unit count, a slot is shown when the system has
// a unit for it and hidden otherwise; no other slot's state changes.
void showUnits(Panel& panel, Side side, const UnitSystem& system, Systems systems);

// A side's list changed: the side shows the system at its new position. A
// category without lists does nothing here, so a position left in the lists
// by another category shows nothing, nor does a position that names no
// system.
void systemChanged(const Category& category, Panel& panel, Side side);

} // namespace measures
