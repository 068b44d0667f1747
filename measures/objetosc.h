// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Volume, category 4. Base unit: the litre.
//
// Each system's Show, ReadFrom and WriteTo procedures (ShowFromUnitsPolish,
// ReadFromEnglish, WriteToMetric, ...) are its table in objetosc.cpp, run
// by showUnits, readFrom and writeTo.
namespace measures::objetosc {

inline constexpr std::string_view captionSuffix = " - objętość";

void Init(Panel& panel);
void Calculate(Panel& panel);

// The systems in list order.
Systems systems();

} // namespace measures::objetosc
