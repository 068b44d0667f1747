// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

#include <span>
#include <string_view>

namespace measures {

using Procedure = void (*)(Panel&);

// A category's picture in the main window's row of pictures. Its artwork is
// window/art/<art>.svg, named in measures/category_pictures.cmake; left and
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

// One row of the registry: everything the window, the unit reference and the
// build know of a category. Its number is its place in the registry counted
// from 1: the index of its Measure menu item and of its picture.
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
    Procedure Init;
    Procedure Calculate;
    // Every unit system of the category in list order.
    Systems systems;
};

// Every category in number order.
std::span<const Category> categories();

// The category whose number equals `measure`, or nullptr.
const Category* categoryFor(double measure);

// FromSystemChanged / ToSystemChanged of every category: the units of the
// system at the side's new list position. A category whose systems have no
// list entries has no list procedures, so a position left in the lists by
// another category shows nothing.
void systemChanged(const Category& category, Panel& panel, Side side);

} // namespace measures
