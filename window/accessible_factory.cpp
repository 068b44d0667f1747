// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_factory.h"

#include <algorithm>
#include <vector>

void installAccessibleFactoryOnce(QAccessible::InterfaceFactory factory) {
    // Widgets and their accessibility live on the one user-interface thread.
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) != installed.end()) return;
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}
