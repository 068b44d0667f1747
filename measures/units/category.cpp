// SPDX-License-Identifier: GPL-3.0-or-later
#include "category.h"

#include "dlugosc.h"
#include "masa.h"
#include "objetosc.h"
#include "powierzchnia.h"
#include "temperatura.h"

#include <array>

namespace measures {

// The registry: one row per category file, in number order.
std::span<const Category> categories() {
    // Built on the first call and kept for the whole run, so the returned span and pointers into
    // it stay valid.
    static const std::array all{masa::category, dlugosc::category, powierzchnia::category, objetosc::category,
                                temperatura::category};
    return all;
}

const Category* categoryFor(int number) {
    // A category is found by its place in the array, so the row order is the numbering: 1 gives
    // row 0.
    const std::span<const Category> all = categories();
    return number >= 1 && number <= static_cast<int>(all.size()) ? &all[static_cast<std::size_t>(number - 1)]
                                                                 : nullptr;
}

} // namespace measures
