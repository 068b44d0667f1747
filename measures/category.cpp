// SPDX-License-Identifier: GPL-3.0-or-later
#include "category.h"

#include "dlugosc.h"
#include "masa.h"
#include "objetosc.h"
#include "powierzchnia.h"
#include "temperatura.h"

#include <array>

namespace measures {

std::span<const Category> categories() {
    static const std::array<Category, 5> all{
        {
         {1, Masa::Init, Masa::FromSystemChanged, Masa::ToSystemChanged, Masa::Calculate, Masa::systems()},
         {2, dlugosc::Init, dlugosc::FromSystemChanged, dlugosc::ToSystemChanged, dlugosc::Calculate,
             dlugosc::systems()},
         {3, powierzchnia::Init, powierzchnia::FromSystemChanged, powierzchnia::ToSystemChanged,
             powierzchnia::Calculate, powierzchnia::systems()},
         {4, objetosc::Init, objetosc::FromSystemChanged, objetosc::ToSystemChanged, objetosc::Calculate,
             objetosc::systems()},
         {5, temperatura::Init, nullptr, nullptr, temperatura::Calculate, temperatura::systems()},
         }
    };
    return all;
}

const Category* categoryFor(double measure) {
    for (const Category& category : categories())
        if (measure == category.number) return &category;
    return nullptr;
}

} // namespace measures
