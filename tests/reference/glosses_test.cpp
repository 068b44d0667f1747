// SPDX-License-Identifier: GPL-3.0-or-later
// The English reference explains every Polish system name and unit caption:
// a new one without its English name fails here, naming the file for it.
#include "category.h"
#include "texts.h"
#include "unit_glosses.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(Glosses, EverySystemAndUnitHasItsEnglishName) {
    for (const measures::Category& category : measures::categories())
        for (const measures::UnitSystem* system : category.systems) {
            SCOPED_TRACE(std::string(category.polishNames.name) + " \"" + std::string(system->listText) +
                         "\"");
            if (!system->listText.empty()) {
                try {
                    reference::englishTexts().systemHeading(system->listText);
                } catch (const std::runtime_error& missing) { ADD_FAILURE() << missing.what(); }
            }
            for (const measures::Unit& unit : system->units) {
                EXPECT_TRUE(measures::englishGloss(system->listText, unit.caption))
                    << "no English name for \"" << unit.caption << "\": add it to measures/unit_glosses.cpp";
            }
        }
}
