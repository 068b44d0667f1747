// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Area, category 3. Base unit: the square metre.
//
// Each system's Show, ReadFrom and WriteTo procedures (ShowFromUnitsPolish,
// ReadFromEnglish, WriteToMetric, ...) are its table in powierzchnia.cpp, run
// by showUnits, readFrom and writeTo.
namespace measures::powierzchnia {

inline constexpr std::string_view captionSuffix = " - powierzchnia";

void Init(Panel& panel);
void Calculate(Panel& panel);

// The systems in list order.
Systems systems();

} // namespace measures::powierzchnia
