// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Area, category 3. Base unit: the square metre.
namespace measures::powierzchnia {

inline constexpr std::string_view captionSuffix = " - powierzchnia";

void Init(Panel& panel);
void FromSystemChanged(Panel& panel);
void ToSystemChanged(Panel& panel);

void ShowFromUnitsEnglish(Panel& panel);
void ShowFromUnitsMetric(Panel& panel);
void ShowFromUnitsPolish(Panel& panel);
void ShowFromUnitsRussian(Panel& panel);
void ShowToUnitsEnglish(Panel& panel);
void ShowToUnitsMetric(Panel& panel);
void ShowToUnitsPolish(Panel& panel);
void ShowToUnitsRussian(Panel& panel);

void ReadFromEnglish(Panel& panel);
void ReadFromMetric(Panel& panel);
void ReadFromPolish(Panel& panel);
void ReadFromRussian(Panel& panel);
void WriteToEnglish(Panel& panel);
void WriteToMetric(Panel& panel);
void WriteToPolish(Panel& panel);
void WriteToRussian(Panel& panel);

void Calculate(Panel& panel);

// The systems in list order.
Systems systems();

} // namespace measures::powierzchnia
