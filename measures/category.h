// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

namespace measures {

using Procedure = void (*)(Panel&);

// What the main window calls in a category, by its number (1 mass, 2 length,
// 3 area, 4 volume, 5 temperature). A category without systems has no
// list-change procedures.
struct Category {
    int number;
    Procedure Init;
    Procedure FromSystemChanged;
    Procedure ToSystemChanged;
    Procedure Calculate;
    // Every unit system of the category, for laying out the window.
    Systems systems;
};

// The five categories in number order.
std::span<const Category> categories();

// The category whose number equals `measure`, or nullptr.
const Category* categoryFor(double measure);

} // namespace measures
