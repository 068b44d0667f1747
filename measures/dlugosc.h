#pragma once

#include "scheme.h"

// Length, category 2. Base unit: the metre.
namespace measures::dlugosc {

inline constexpr std::string_view captionSuffix = " - długość";

void Init(Panel& panel);
void FromSystemChanged(Panel& panel);
void ToSystemChanged(Panel& panel);
void Calculate(Panel& panel);

// The systems in list order.
Systems systems();

} // namespace measures::dlugosc
