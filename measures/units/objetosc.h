// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

// Volume. Base unit: the litre.
namespace measures::objetosc {

extern const Category category;

} // namespace measures::objetosc
