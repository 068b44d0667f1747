// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Temperature. Base unit: the degree Celsius.
namespace measures::temperatura {

extern const Category category;

} // namespace measures::temperatura
