// SPDX-License-Identifier: GPL-3.0-or-later
#include "category.h"

#include "category_pictures.h"

#include "dlugosc.h"
#include "masa.h"
#include "objetosc.h"
#include "powierzchnia.h"
#include "temperatura.h"

#include <algorithm>
#include <array>

namespace measures {

// The registry. Each row's picture is the entry of the build's list of
// pictures (measures/category_pictures.cmake) at the row's place.
std::span<const Category> categories() {
    // clang-format off
    static const std::array all{
        Category{
            .number = 1,
            .captionSuffix = masa::captionSuffix,
            .menuCaption = "M&asa",
            .shortcutLetter = 'M',
            .picture = {.toolTip = "Miary masy", .art = categoryPictures[0], .left = 0, .top = 30},
            .baseUnitSymbol = "kg",
            .polishNames = {.name = "Masa", .baseUnit = "kilogram"},
            .englishNames = {.name = "Mass", .baseUnit = "kilogram"},
            .scales = false,
            .Init = masa::Init,
            .Calculate = masa::Calculate,
            .systems = masa::systems(),
        },
        Category{
            .number = 2,
            .captionSuffix = dlugosc::captionSuffix,
            .menuCaption = "&Długość",
            .shortcutLetter = 'D',
            .picture = {.toolTip = "Miary długości", .art = categoryPictures[1], .left = 480, .top = 30},
            .baseUnitSymbol = "m",
            .polishNames = {.name = "Długość", .baseUnit = "metr"},
            .englishNames = {.name = "Length", .baseUnit = "metre"},
            .scales = false,
            .Init = dlugosc::Init,
            .Calculate = dlugosc::Calculate,
            .systems = dlugosc::systems(),
        },
        Category{
            .number = 3,
            .captionSuffix = powierzchnia::captionSuffix,
            .menuCaption = "Po&wierzchnia",
            .shortcutLetter = 'P',
            .picture = {.toolTip = "Miary powierzchni", .art = categoryPictures[2], .left = 960, .top = 30},
            .baseUnitSymbol = "m²",
            .polishNames = {.name = "Powierzchnia", .baseUnit = "metr kwadratowy"},
            .englishNames = {.name = "Area", .baseUnit = "square metre"},
            .scales = false,
            .Init = powierzchnia::Init,
            .Calculate = powierzchnia::Calculate,
            .systems = powierzchnia::systems(),
        },
        Category{
            .number = 4,
            .captionSuffix = objetosc::captionSuffix,
            .menuCaption = "O&bjętość",
            .shortcutLetter = 'O',
            .picture = {.toolTip = "Miary objętości", .art = categoryPictures[3], .left = 1440, .top = 30},
            .baseUnitSymbol = "l",
            .polishNames = {.name = "Objętość", .baseUnit = "litr"},
            .englishNames = {.name = "Volume", .baseUnit = "litre"},
            .scales = false,
            .Init = objetosc::Init,
            .Calculate = objetosc::Calculate,
            .systems = objetosc::systems(),
        },
        Category{
            .number = 5,
            .captionSuffix = temperatura::captionSuffix,
            .menuCaption = "&Temperatura",
            .shortcutLetter = 'T',
            .picture = {.toolTip = "Miary temperatury", .art = categoryPictures[4], .left = 1920, .top = 36},
            .baseUnitSymbol = "°C",
            .polishNames = {.name = "Temperatura", .baseUnit = "stopień Celsjusza"},
            .englishNames = {.name = "Temperature", .baseUnit = "degree Celsius"},
            .scales = true,
            .Init = temperatura::Init,
            .Calculate = temperatura::Calculate,
            .systems = temperatura::systems(),
        },
    };
    // clang-format on
    static_assert(
        std::tuple_size_v<decltype(all)> == categoryPictures.size(),
        "a registry row without a picture, or a picture without a row: each row takes the picture at its "
        "place in measures/category_pictures.cmake");
    // The span refers to the static array and copies no row, so pointers and references into it,
    // such as those categoryFor returns, stay valid until the program ends. The rows are built
    // once, on the first call, which is also when each category's systems() is called. A new row
    // needs its picture at the same place, since row 1 takes categoryPictures[0], row 2 takes
    // categoryPictures[1] and so on.
    return all;
}

// Compares for exact equality, with no rounding: 3 finds the row numbered 3, while 2.5, 0 or 6
// finds none. Whole numbers this small are exact as doubles, so callers can pass an int. It goes
// by the row's own number and not by its place in the array.
const Category* categoryFor(double measure) {
    for (const Category& category : categories())
        if (measure == category.number) return &category;
    // MainForm tests for this null and then does nothing, so a number outside the registry leaves
    // the panel without a category's setup or calculation.
    return nullptr;
}

// MainForm calls this from both list handlers, with the side whose list changed; the other side
// isn't passed on.
void systemChanged(const Category& category, Panel& panel, Side side) {
    // The test for an empty range is needed because none_of is true when there is nothing to look
    // at.
    const bool listed =
        !category.systems.empty() && std::ranges::none_of(category.systems, [](const UnitSystem* system) {
            // One system without list text is enough to make the whole category count as having no
            // list.
            return system->listText.empty();
        });
    // The systems go along in list order, so that a list position can pick its system: for length,
    // position 3 is the Polish one.
    if (listed) showSystemAtPosition(panel, side, category.systems);
}

} // namespace measures
