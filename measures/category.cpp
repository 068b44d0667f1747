// SPDX-License-Identifier: GPL-3.0-or-later
#include "category.h"

#include "dlugosc.h"
#include "masa.h"
#include "objetosc.h"
#include "powierzchnia.h"
#include "temperatura.h"

#include <algorithm>
#include <array>

namespace measures {

std::span<const Category> categories() {
    static const std::array<Category, 5> all{
        {
         {1, Masa::Init, Masa::Calculate, Masa::systems()},
         {2, dlugosc::Init, dlugosc::Calculate, dlugosc::systems()},
         {3, powierzchnia::Init, powierzchnia::Calculate, powierzchnia::systems()},
         {4, objetosc::Init, objetosc::Calculate, objetosc::systems()},
         {5, temperatura::Init, temperatura::Calculate, temperatura::systems()},
         }
    };
    return all;
}

const Category* categoryFor(double measure) {
    for (const Category& category : categories())
        if (measure == category.number) return &category;
    return nullptr;
}

void systemChanged(const Category& category, Panel& panel, Side side) {
    const bool listed =
        !category.systems.empty() && std::ranges::none_of(category.systems, [](const UnitSystem* system) {
            return system->listText.empty();
        });
    if (listed) showSystemAtPosition(panel, side, category.systems);
}

} // namespace measures
