#pragma once

#include "scheme.h"

// Area, category 3. Base unit: the square metre.
namespace measures::powierzchnia {

inline constexpr std::string_view captionSuffix = " - powierzchnia";

void Init(Panel& panel);
void FromSystemChanged(Panel& panel);
void ToSystemChanged(Panel& panel);
void Calculate(Panel& panel);

// The systems in list order.
Systems systems();

} // namespace measures::powierzchnia
