// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Length, category 2. Base unit: the metre.
//
// Each system's Show, ReadFrom and WriteTo procedures (ShowFromUnitsRoad,
// ReadFromPolish, WriteToMetric, ...) are its table in dlugosc.cpp, run by
// showUnits, readFrom and writeTo; DirectEnglish and DirectPolish are the
// same-system tables run by convertByTable, and DirectRoad and DirectRussian
// add their copy paths.
namespace measures::dlugosc {

inline constexpr std::string_view captionSuffix = " - długość";

void Init(Panel& panel);
void Calculate(Panel& panel);

// The five systems in list order.
Systems systems();

} // namespace measures::dlugosc
