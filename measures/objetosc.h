#pragma once

#include "scheme.h"

// Volume, category 4. Base unit: the litre.
namespace measures::objetosc {

inline constexpr std::string_view captionSuffix = " - objętość";

void Init(Panel& panel);
void FromSystemChanged(Panel& panel);
void ToSystemChanged(Panel& panel);
void Calculate(Panel& panel);

// The systems in list order.
Systems systems();

} // namespace measures::objetosc
