// SPDX-License-Identifier: GPL-3.0-or-later
// The category registry: what the window, the reference and the build read
// from each row holds together.
#include "category.h"
#include "category_pictures.h"
#include "main_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using measures::categories;
using measures::Category;

namespace {

// The letter after the one "&" of a menu caption, or 0 without exactly one.
char accelerator(std::string_view caption) {
    const std::size_t at = caption.find('&');
    if (at == std::string_view::npos || at + 1 >= caption.size() || caption.find('&', at + 1) != caption.npos)
        return 0;
    const char letter = caption[at + 1];
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

} // namespace

// Menu items, pictures and the routing all count categories from 1 in
// registry order; categoryFor finds exactly the rows.
TEST(Registry, NumbersCountFromOneInRowOrder) {
    ASSERT_FALSE(categories().empty());
    for (std::size_t row = 0; row < categories().size(); ++row) {
        const Category& category = categories()[row];
        EXPECT_EQ(category.number, static_cast<int>(row) + 1)
            << category.englishNames.name << ": its number is its place in measures/units/category.cpp";
        EXPECT_EQ(measures::categoryFor(category.number), &category);
    }
    const int count = static_cast<int>(categories().size());
    for (int outside : {0, -1, count + 1})
        EXPECT_EQ(measures::categoryFor(outside), nullptr) << outside;
}

// Choosing a category shows the caption suffix its row gives; the Measure
// menu has one check mark per row.
TEST(Registry, ChoosingARowShowsItsCaption) {
    measures::MainForm form;
    form.Form_Load();
    EXPECT_EQ(form.measureChecked.size(), categories().size());
    for (const Category& category : categories()) {
        form.mnuMiaraM_Click(category.number);
        EXPECT_EQ(form.panel.caption,
                  std::string(measures::applicationTitle) + std::string(category.captionSuffix))
            << category.number;
    }
}

// The window turns each shortcut letter into Ctrl plus that key, which exists
// for capital letters only; two rows with the same shortcut, accelerator or
// picture would reach only one of them.
TEST(Registry, ShortcutsAcceleratorsAndPicturesAreDistinct) {
    std::set<char> shortcuts, accelerators;
    std::set<std::string_view> art, toolTips;
    for (const Category& category : categories()) {
        SCOPED_TRACE(category.number);
        EXPECT_TRUE(category.shortcutLetter >= 'A' && category.shortcutLetter <= 'Z')
            << category.shortcutLetter;
        EXPECT_TRUE(shortcuts.insert(category.shortcutLetter).second);
        const char letter = accelerator(category.menuCaption);
        EXPECT_NE(letter, 0) << category.menuCaption;
        EXPECT_TRUE(accelerators.insert(letter).second) << category.menuCaption;
        EXPECT_FALSE(category.picture.art.empty());
        EXPECT_TRUE(art.insert(category.picture.art).second) << category.picture.art;
        EXPECT_TRUE(toolTips.insert(category.picture.toolTip).second) << category.picture.toolTip;
        EXPECT_FALSE(category.captionSuffix.empty());
        EXPECT_FALSE(category.baseUnitSymbol.empty());
    }
}

// Form1 lets every measure shortcut win over the text boxes' own keys, so a
// category on one of these would take copying, pasting or undoing from the
// boxes. The window makes each shortcut Ctrl plus its letter.
TEST(Registry, NoShortcutTakesATextBoxKey) {
    const std::set<std::string> textBoxKeys = {"Ctrl+A", "Ctrl+C", "Ctrl+V",      "Ctrl+X",
                                               "Ctrl+Y", "Ctrl+Z", "Ctrl+Insert", "Shift+Insert"};
    for (const Category& category : categories()) {
        const std::string shortcut = std::string("Ctrl+") + category.shortcutLetter;
        EXPECT_FALSE(textBoxKeys.contains(shortcut))
            << category.menuCaption << " takes " << shortcut
            << ", which the text boxes need: give it another letter in its file in measures/units/";
    }
}

// Every part of a row is filled: the designated initializers of a row that
// leaves one out still compile, with an empty text or no procedure.
TEST(Registry, EveryRowIsComplete) {
    for (const Category& category : categories()) {
        SCOPED_TRACE("row " + std::to_string(category.number) + " of the registry, measures/units/");
        for (std::string_view text :
             {category.captionSuffix, category.menuCaption, category.picture.toolTip, category.picture.art,
              category.baseUnitSymbol, category.polishNames.name, category.polishNames.baseUnit,
              category.englishNames.name, category.englishNames.baseUnit})
            EXPECT_FALSE(text.empty());
        EXPECT_FALSE(category.systems.empty());
        EXPECT_NE(category.sourceSystem, nullptr);
        EXPECT_NE(category.targetSystem, nullptr);
    }
}

// The build renders and copies the pictures its own list names, which it
// reads before any code runs; each row's picture must be the entry at its
// place.
TEST(Registry, PicturesAreTheBuildsList) {
    const std::size_t listed = std::size(buildsCategoryPictures);
    EXPECT_EQ(listed, categories().size())
        << "one picture per category in measures/design/category_pictures.cmake";
    for (std::size_t row = 0; row < categories().size() && row < listed; ++row)
        EXPECT_EQ(categories()[row].picture.art, buildsCategoryPictures[row])
            << "row " << row + 1 << ": its picture's art stands at its place in "
            << "measures/design/category_pictures.cmake";
}

// What the window and the conversion call read of each system: at most one
// unit per slot, and every slot a system names (its default, its copied
// slots, the captions it leaves to the set-up) one of its units; a path of
// its own has a row for each unit, in the same order.
TEST(Registry, EverySystemFitsItsSlots) {
    for (const Category& category : categories())
        for (const measures::UnitSystem* system : category.systems) {
            SCOPED_TRACE(std::string(category.englishNames.name) + " \"" + std::string(system->listText) +
                         "\"");
            const int units = static_cast<int>(system->units.size());
            EXPECT_GE(units, 1);
            EXPECT_LE(units, measures::slotsPerSide);
            EXPECT_GE(system->defaultSlot, 1);
            EXPECT_LE(system->defaultSlot, units);
            for (int slot : system->copiedSlots)
                EXPECT_TRUE(slot >= 1 && slot <= units) << "copied slot " << slot;
            EXPECT_TRUE(system->captionCount >= 0 && system->captionCount <= units);
            if (system->withinSystem.empty()) continue;
            ASSERT_EQ(system->withinSystem.size(), system->units.size());
            for (std::size_t row = 0; row < system->units.size(); ++row)
                EXPECT_EQ(system->withinSystem[row].caption, system->units[row].caption) << "row " << row + 1;
        }
}
