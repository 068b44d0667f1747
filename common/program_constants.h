// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string_view>

// What the main window, the About dialog and the conversion core share
// without depending on one another.
namespace merotron {

// The program's title: the window captions and the About dialog show it.
inline constexpr std::string_view applicationTitle = "Merotron";

// Window geometry is designed in twips: 15 to a pixel at 96 dots per inch.
inline constexpr double twipsPerPixel = 15.0;

// Device pixels of one line of an etched separator at a display scale: one
// per whole step of the scale, rounded to the nearest, and never none.
inline int separatorLineThickness(double devicePixelRatio) {
    return std::max(1, static_cast<int>(devicePixelRatio + 0.5));
}

} // namespace merotron
