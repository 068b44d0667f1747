// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's design, in twips, relative to the client area or to the
// frame that holds a control. Both views read it: the Qt window and the page.
namespace form1 {

inline constexpr int clientWidth = 4944;
inline constexpr int clientHeight = 4176;

inline constexpr int frameTop = 600, frameWidth = 2292, frameHeight = 3012;
inline constexpr int sourceFrameLeft = 120, targetFrameLeft = 2520;

inline constexpr int boxLeft = 120, boxWidth = 1812, boxHeight = 288;
inline constexpr int textTop = 240, listTop = 600;

inline constexpr int slotLeft = 120, firstSlotTop = 960, slotPitch = 240, slotHeight = 252;
inline constexpr int sourceSlotWidths[8] = {2052, 2052, 1812, 1812, 1692, 1692, 1500, 1812};
inline constexpr int targetSlotWidths[8] = {1932, 2052, 1932, 1932, 1932, 1932, 1932, 1692};

inline constexpr int buttonLeft = 1920, buttonTop = 3720, buttonWidth = 972, buttonHeight = 372;
inline constexpr const char* calculateCaption = "Ob&liczenia";

// Each category picture is this large; its place is in the category registry.
inline constexpr int pictureSize = 384;

inline constexpr int upperSeparatorY = 10, lowerSeparatorY = 480;
// The separators' length as designed, before Form_Load stretches them to the
// window's width.
inline constexpr int separatorDesignLength = 4080;

} // namespace form1
