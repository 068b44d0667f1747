// SPDX-License-Identifier: GPL-3.0-or-later
// What every category of the registry does alike: a unit to itself, numbers
// beyond the double range, and how a side shows the units of its system.
#include "category.h"
#include "form_driver.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace measures {
// Names the category in a failure message instead of dumping its bytes.
void PrintTo(const Category& category, std::ostream* out) { *out << category.englishNames.name; }
} // namespace measures

using measures::Category;
using measures::Panel;
using measures::Side;
using measures::UnitSystem;

namespace {

// The list position that picks a system, or -1 for the one system of a
// category whose lists stay empty.
int positionOf(const UnitSystem& system, int index) { return system.listText.empty() ? -1 : index; }

int unitCount(const UnitSystem& system) { return static_cast<int>(system.units.size()); }

// The system a side shows: the one at its list position, or the only one.
const UnitSystem& shownSystem(const Category& category, const Panel& panel, Side side) {
    const int position = panel.list(side).position();
    return *category.systems[position < 0 ? 0 : static_cast<std::size_t>(position)];
}

const char* sideName(Side side) { return side == Side::Source ? "source" : "target"; }

// A side shows its system's captions in slots 1 to n with its default slot
// selected; a slot is visible when the system has a unit for it, and
// enabled when any system of the category has one.
void expectSideShows(const Panel& panel, Side side, const UnitSystem& system, int most,
                     const std::string& where) {
    for (int k = 1; k <= measures::slotsPerSide; ++k) {
        const measures::UnitSlot& slot = panel.slot(side, k);
        const std::string at = where + " " + sideName(side) + " slot " + std::to_string(k);
        if (k <= unitCount(system)) {
            EXPECT_EQ(slot.caption, system.units[static_cast<std::size_t>(k - 1)].caption) << at;
        }
        EXPECT_EQ(slot.selected, k == system.defaultSlot) << at;
        EXPECT_EQ(slot.visible, k <= unitCount(system)) << at;
        EXPECT_EQ(slot.enabled, k <= most) << at;
    }
}

class CategoryShapes : public testing::TestWithParam<Category> {};
class ListedCategoryShapes : public testing::TestWithParam<Category> {};

// The categories whose systems stand in the two lists.
std::vector<Category> listedCategories() {
    std::vector<Category> listed;
    std::ranges::copy_if(measures::categories(), std::back_inserter(listed), [](const Category& category) {
        return !category.systems.front()->listText.empty();
    });
    return listed;
}

TEST_P(CategoryShapes, EveryUnitToItselfGivesOne) {
    const Category& category = GetParam();
    FormDriver d(category.number);
    for (std::size_t index = 0; index < category.systems.size(); ++index) {
        const UnitSystem& system = *category.systems[index];
        const int position = positionOf(system, static_cast<int>(index));
        for (int slot = 1; slot <= unitCount(system); ++slot)
            EXPECT_EQ(d.convert(position, slot, position, slot, "1"), "1")
                << "system \"" << system.listText << "\" slot " << slot;
    }
}

// A number beyond the double range reads as an infinity, which every
// computation keeps; the next calculation gives what it gives on a panel
// that never saw one. Source and target slots differ, so no pair copies the
// typed text.
TEST_P(CategoryShapes, BeyondTheDoubleRangeShowsOutOfRangeAndRecovers) {
    const Category& category = GetParam();
    FormDriver d(category.number);
    FormDriver fresh(category.number);
    for (std::size_t from = 0; from < category.systems.size(); ++from)
        for (std::size_t to = 0; to < category.systems.size(); ++to) {
            const UnitSystem& source = *category.systems[from];
            const UnitSystem& target = *category.systems[to];
            for (int slot = 1; slot <= unitCount(source); ++slot) {
                const int sourcePosition = positionOf(source, static_cast<int>(from));
                const int targetPosition = positionOf(target, static_cast<int>(to));
                const int targetSlot = slot % unitCount(target) + 1;
                const std::string pair = "\"" + std::string(source.listText) + "\" slot " +
                                         std::to_string(slot) + " to \"" + std::string(target.listText) +
                                         "\" slot " + std::to_string(targetSlot);
                for (const char* huge : {"1E999", "-1E999"})
                    EXPECT_EQ(d.convert(sourcePosition, slot, targetPosition, targetSlot, huge),
                              measures::outOfRangeText)
                        << pair << " input " << huge;
                EXPECT_EQ(d.convert(sourcePosition, slot, targetPosition, targetSlot, "2"),
                          fresh.convert(sourcePosition, slot, targetPosition, targetSlot, "2"))
                    << pair;
            }
        }
}

// Init starts from whatever the category before left: slot 8 selected on
// both sides, both boxes filled.
TEST_P(CategoryShapes, InitShowsEachSideItsSystemWhateverCameBefore) {
    const Category& category = GetParam();
    for (const Category& before : measures::categories()) {
        FormDriver d(before.number);
        Panel& panel = d.form.panel;
        switchFromUsedCategory(d, category.number);

        const std::string where = "after category " + std::to_string(before.number);
        EXPECT_EQ(panel.input.text(), "") << where;
        EXPECT_EQ(panel.result.text(), "") << where;
        for (Side side : {Side::Source, Side::Target})
            expectSideShows(panel, side, shownSystem(category, panel, side), measures::mostUnits(category),
                            where);
    }
}

// Picking the systems in list order and back changes the position at every
// step. Each pick shows the new system on its own side and leaves the other
// side and the boxes as they were.
TEST_P(ListedCategoryShapes, SystemPickShowsItsUnitsOnItsSideOnly) {
    const Category& category = GetParam();
    std::vector<int> picks;
    for (int position = 0; position < static_cast<int>(category.systems.size()); ++position)
        picks.push_back(position);
    for (int position = static_cast<int>(category.systems.size()) - 2; position >= 0; --position)
        picks.push_back(position);

    for (Side side : {Side::Source, Side::Target}) {
        const Side other = side == Side::Source ? Side::Target : Side::Source;
        FormDriver d(category.number);
        Panel& panel = d.form.panel;
        const std::string result =
            d.convert(panel.sourceList.position(), 1, panel.targetList.position(), 2, "7");
        if (panel.list(side).position() == 0) panel.list(side).setPosition(1);
        const std::vector<std::string> otherCaptions = sideCaptions(panel, other);
        std::vector<bool> otherVisible;
        for (int k = 1; k <= measures::slotsPerSide; ++k)
            otherVisible.push_back(panel.slot(other, k).visible);
        const int otherSelected = selectedSlot(panel, other);

        for (int position : picks) {
            panel.select(side, 8);
            panel.list(side).setPosition(position);
            const UnitSystem& system = *category.systems[static_cast<std::size_t>(position)];
            const std::string where = "picking \"" + std::string(system.listText) + "\"";
            expectSideShows(panel, side, system, measures::mostUnits(category), where);
            EXPECT_EQ(sideCaptions(panel, other), otherCaptions) << where;
            for (int k = 1; k <= measures::slotsPerSide; ++k)
                EXPECT_EQ(panel.slot(other, k).visible, otherVisible[static_cast<std::size_t>(k - 1)])
                    << where << " " << sideName(other) << " slot " << k;
            EXPECT_EQ(selectedSlot(panel, other), otherSelected) << where;
            EXPECT_EQ(panel.input.text(), "7") << where;
            EXPECT_EQ(panel.result.text(), result) << where;
        }
    }
}

std::string categoryName(const testing::TestParamInfo<Category>& info) {
    return std::string(info.param.englishNames.name);
}

INSTANTIATE_TEST_SUITE_P(Registry, CategoryShapes, testing::ValuesIn(measures::categories()), categoryName);
INSTANTIATE_TEST_SUITE_P(Registry, ListedCategoryShapes, testing::ValuesIn(listedCategories()), categoryName);

} // namespace
