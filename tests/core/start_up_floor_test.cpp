// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor keeps its own copy of what the window first shows
// (tests/bench/same_widgets_floor.h), since it must not run the program's
// code; this holds that copy against the registry and the loaded model.
#include "category.h"
#include "main_form.h"
#include "same_widgets_floor.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

// Compares the constants in floor_copy with the registry rows and with the panel a MainForm holds
// after Form_Load, so that a change on either side fails until the copy follows. One test walks
// the registry for menu items and pictures; the other loads a form and passes each side of its
// panel to expectSide. This path goes into the failure messages to name the header to edit.
constexpr const char* floorFile = "tests/bench/same_widgets_floor.h";

void expectSide(const measures::Panel& panel, measures::Side side, const floor_copy::Side& copy) {
    EXPECT_EQ(panel.list(side).position(), copy.system) << floorFile;
    for (int slot = 1; slot <= measures::slotsPerSide; ++slot) {
        const measures::UnitSlot& shown = panel.slot(side, slot);
        // Slots count from 1 and the copied array from 0, so slot 1 is options[0].
        const floor_copy::Slot& copied = copy.options[slot - 1];
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_EQ(copied.visible, shown.visible) << floorFile;
        // A hidden slot's caption is not compared, so the copy may leave it different.
        if (shown.visible) EXPECT_EQ(copied.caption, shown.caption) << floorFile;
        // Run for every slot, this shows that the copied slot is selected and that no other one
        // is.
        EXPECT_EQ(slot == copy.selectedSlot, shown.selected) << floorFile;
    }
}

} // namespace

TEST(StartUpFloor, CopiesTheRegistrysMenuAndPictures) {
    const auto rows = measures::categories();
    // Fatal, because the loop below indexes the copy by registry row and would run past the end of
    // a shorter one.
    ASSERT_EQ(std::size(floor_copy::measureItems), rows.size())
        << "one Measure item per category in " << floorFile;
    ASSERT_EQ(std::size(floor_copy::pictures), rows.size()) << "one picture per category in " << floorFile;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const measures::Category& category = rows[row];
        SCOPED_TRACE(category.number);
        EXPECT_EQ(floor_copy::measureItems[row].caption, category.menuCaption) << floorFile;
        EXPECT_EQ(floor_copy::measureItems[row].shortcutLetter, category.shortcutLetter) << floorFile;
        const floor_copy::Picture& picture = floor_copy::pictures[row];
        EXPECT_EQ(picture.art, category.picture.art) << floorFile;
        EXPECT_EQ(picture.toolTip, category.picture.toolTip) << floorFile;
        EXPECT_EQ(picture.left, category.picture.left) << floorFile;
        EXPECT_EQ(picture.top, category.picture.top) << floorFile;
    }
}

TEST(StartUpFloor, CopiesTheLoadedWindow) {
    measures::MainForm form;
    form.Form_Load();
    const measures::Panel& panel = form.panel;
    EXPECT_EQ(floor_copy::caption, panel.caption) << floorFile;
    // Fatal for the same reason: the loop indexes both lists with one counter.
    ASSERT_EQ(std::size(floor_copy::systems), panel.sourceList.entries().size()) << floorFile;
    for (std::size_t entry = 0; entry < panel.sourceList.entries().size(); ++entry)
        EXPECT_EQ(floor_copy::systems[entry], panel.sourceList.entries()[entry]) << floorFile;
    expectSide(panel, measures::Side::Source, floor_copy::source);
    expectSide(panel, measures::Side::Target, floor_copy::target);
}
