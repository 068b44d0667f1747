// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Length, category 2. Base unit: the metre.
namespace measures::dlugosc {

inline constexpr std::string_view captionSuffix = " - długość";

void Init(Panel& panel);
void FromSystemChanged(Panel& panel);
void ToSystemChanged(Panel& panel);

void ShowFromUnitsRoad(Panel& panel);
void ShowFromUnitsEnglish(Panel& panel);
void ShowFromUnitsMetric(Panel& panel);
void ShowFromUnitsPolish(Panel& panel);
void ShowFromUnitsRussian(Panel& panel);
void ShowToUnitsRoad(Panel& panel);
void ShowToUnitsEnglish(Panel& panel);
void ShowToUnitsMetric(Panel& panel);
void ShowToUnitsPolish(Panel& panel);
void ShowToUnitsRussian(Panel& panel);

void ReadFromRoad(Panel& panel);
void ReadFromEnglish(Panel& panel);
void ReadFromMetric(Panel& panel);
void ReadFromPolish(Panel& panel);
void ReadFromRussian(Panel& panel);
void WriteToRoad(Panel& panel);
void WriteToEnglish(Panel& panel);
void WriteToMetric(Panel& panel);
void WriteToPolish(Panel& panel);
void WriteToRussian(Panel& panel);

void DirectRoad(Panel& panel);
void DirectEnglish(Panel& panel);
void DirectPolish(Panel& panel);
void DirectRussian(Panel& panel);

void Calculate(Panel& panel);

// The five systems in list order.
Systems systems();

} // namespace measures::dlugosc
