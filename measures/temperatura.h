// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Temperature, category 5: five scales and no systems. Base unit: the degree
// Celsius.
//
// The procedures ShowFromUnits, ShowToUnits, ReadFrom and WriteTo are the
// scale table in temperatura.cpp, run by showUnits, readFrom and writeTo.
namespace measures::temperatura {

inline constexpr std::string_view captionSuffix = " - temperatura";

void Init(Panel& panel);
void Calculate(Panel& panel);

// The scales as one system without a list entry.
Systems systems();

} // namespace measures::temperatura
