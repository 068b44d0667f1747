// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme.h"

#include <span>

namespace measures {

// Every category in number order: the registry.
std::span<const Category> categories();

// The category whose number is `number`, or nullptr.
const Category* categoryFor(int number);

} // namespace measures
