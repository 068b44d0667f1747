// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Area. Base unit: the square metre.
namespace measures::powierzchnia {

extern const Category category;

} // namespace measures::powierzchnia
