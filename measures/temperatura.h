// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Temperature, category 5: five scales and no systems. Base unit: the degree
// Celsius.
namespace measures::temperatura {

inline constexpr std::string_view captionSuffix = " - temperatura";

void Init(Panel& panel);

void ShowFromUnits(Panel& panel);
void ShowToUnits(Panel& panel);

void ReadFrom(Panel& panel);
void WriteTo(Panel& panel);

void Calculate(Panel& panel);

// The scales as one system without a list entry.
Systems systems();

} // namespace measures::temperatura
