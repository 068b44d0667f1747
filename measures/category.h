// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

namespace measures {

using Procedure = void (*)(Panel&);

// What the main window calls in a category, by its number (1 mass, 2 length,
// 3 area, 4 volume, 5 temperature).
struct Category {
    int number;
    Procedure Init;
    Procedure Calculate;
    // Every unit system of the category in list order.
    Systems systems;
};

// The five categories in number order.
std::span<const Category> categories();

// The category whose number equals `measure`, or nullptr.
const Category* categoryFor(double measure);

// FromSystemChanged / ToSystemChanged of every category: the units of the
// system at the side's new list position. A category whose systems have no
// list entries (temperature) has no list procedures, so a position left in
// the lists by another category shows nothing.
void systemChanged(const Category& category, Panel& panel, Side side);

} // namespace measures
