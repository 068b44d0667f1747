// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Mass, category 1. Base unit: the kilogram.
//
// Each system's Show, ReadFrom and WriteTo procedures (ShowFromUnitsPolish,
// ReadFromEnglish, WriteToRussian, ...) are its table in masa.cpp, run by
// showUnits, readFrom and writeTo; DirectRussian and DirectRussianApothecary
// are the same-system tables run by convertByTable.
namespace measures::masa {

inline constexpr std::string_view captionSuffix = " - masa";

void Init(Panel& panel);
void Calculate(Panel& panel);

// The five systems in list order.
Systems systems();

} // namespace measures::masa
