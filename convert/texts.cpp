// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include "category.h"
#include "command_line.h"
#include "unit_names.h"

namespace convert {

// Relies on allUnits() keeping the units of a category, and of a system within it, next to each
// other: a heading is printed only where the category or system differs from the previous unit's,
// so a list in another order would repeat headings.
std::string unitList() {
    std::string text;
    const NamedUnit* previous = nullptr;
    for (const NamedUnit& unit : allUnits()) {
        const bool newCategory = !previous || unit.category != previous->category;
        if (newCategory) {
            const measures::Category& row = *measures::categoryFor(unit.category);
            if (previous) text += '\n';
            text += categoryWord(unit.category) + " (" + std::string(row.englishNames.name) + ")\n";
        }
        // A new category starts its system heading afresh, even under an equal system text.
        if ((newCategory || unit.system != previous->system) && !unit.system.empty())
            text += "  " + unit.system + "\n";
        text += "    " + unit.name();
        if (!unit.englishName.empty()) text += "  — " + std::string(unit.englishName);
        text += '\n';
        previous = &unit;
    }
    return text;
}

std::string unitNames() {
    std::string text;
    for (const NamedUnit& unit : allUnits())
        text += unit.name() + '\n';
    return text;
}

} // namespace convert
