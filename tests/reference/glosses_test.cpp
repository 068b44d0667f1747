// SPDX-License-Identifier: GPL-3.0-or-later
// The English reference explains every Polish system name (each unit row
// carries its own English name): a new system without one fails here,
// naming the file for it.
#include "category.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(Glosses, EverySystemHasItsEnglishName) {
    for (const measures::Category& category : measures::categories())
        for (const measures::UnitSystem* system : category.systems) {
            if (system->listText.empty()) continue;
            SCOPED_TRACE(std::string(category.polishNames.name) + " \"" + std::string(system->listText) +
                         "\"");
            try {
                reference::englishTexts().systemHeading(system->listText);
            } catch (const std::runtime_error& missing) { ADD_FAILURE() << missing.what(); }
        }
}
