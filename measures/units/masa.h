// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Mass. Base unit: the kilogram.
namespace measures::masa {

extern const Category category;

} // namespace measures::masa
