// SPDX-License-Identifier: GPL-3.0-or-later
// Prints each category picture's tool tip, one to a line in registry order:
// the names the accessibility check expects to hear, from the registry.
#include "category.h"

#include <iostream>

int main() {
    for (const measures::Category& category : measures::categories())
        std::cout << category.picture.toolTip << '\n';
    return 0;
}
