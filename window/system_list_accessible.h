// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes assistive tools see a system list (a combo box that only offers
// choices) as a combo box named by its role, whose value is the chosen
// system: its accessible name, and the chosen entry as its value and as a
// line of read-only text. On Linux the toolkit names a combo box by its
// entry, and Orca 43 then reads the label as its name and finds no value;
// it reads a combo box's value from its text. The popup list, the
// accelerator and the actions that open the list stay the toolkit's. Not on
// Windows, where the toolkit's own interface does this already.
void installSystemListAccessibility();
