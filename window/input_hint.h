// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

// Shows what the last calculation read of the input, when it read only part
// of it, where the user and a screen reader look without being interrupted:
// the box's tool tip and its accessible description. An empty hint removes
// both.
void showInputHint(QWidget* box, const std::string& hint);
