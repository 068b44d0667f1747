// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The factor by which the twip geometry of the main window grows so that, in
// the current style and default font, no caption of any category is clipped:
// every unit caption in its own slot on each side, every system name in the
// lists, the button and the text boxes. Never below 1.
double mainWindowScale();
