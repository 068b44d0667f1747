// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme.h"

#include <algorithm>

namespace measures {

bool listsSystems(const Category& category) {
    // An empty listText on any system makes this false. The empty() test is needed because none_of
    // is true for an empty range.
    return !category.systems.empty() && std::ranges::none_of(category.systems, [](const UnitSystem* system) {
        return system->listText.empty();
    });
}

int mostUnits(const Category& category) {
    int most = 0;
    for (const UnitSystem* system : category.systems)
        most = std::max(most, static_cast<int>(system->units.size()));
    return most;
}

} // namespace measures
