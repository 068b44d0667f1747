// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Length. Base unit: the metre.
namespace measures::dlugosc {

extern const Category category;

} // namespace measures::dlugosc
