// SPDX-License-Identifier: GPL-3.0-or-later
#include "category.h"
#include "form_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using measures::MainForm;
using measures::Panel;
using measures::Side;
using measures::SystemList;

namespace {

constexpr int mass = 1;
constexpr int length = 2;

std::vector<std::string> captions(const Panel& panel, Side side) {
    std::vector<std::string> shown;
    for (int slot = 1; slot <= 8; ++slot)
        shown.push_back(panel.slot(side, slot).caption);
    return shown;
}

// What the user sees of the panel: lists, slots (captions of shown slots
// only, since hidden ones keep whatever they had) and both boxes.
std::string visibleState(const Panel& panel) {
    std::string state = panel.caption;
    for (Side side : {Side::Source, Side::Target}) {
        const SystemList& list = panel.list(side);
        state += "\n" + std::to_string(list.position()) + " of " + std::to_string(list.entries().size());
        for (int k = 1; k <= 8; ++k) {
            const measures::UnitSlot& slot = panel.slot(side, k);
            state += "\n  " + std::to_string(k) + (slot.selected ? " selected" : "") +
                     (slot.visible ? " visible " + slot.caption : "") + (slot.enabled ? " enabled" : "");
        }
    }
    return state + "\n[" + panel.input.text() + "] [" + panel.result.text() + "]";
}

int checkedCount(const MainForm& form) {
    int count = 0;
    for (bool checked : form.measureChecked)
        count += checked ? 1 : 0;
    return count;
}

// The state of the window at one moment inside a category switch.
struct Snapshot {
    int currentMeasure = -1;
    bool massChecked = false;
    std::string caption;
    std::size_t combo1Entries = 0;
    int combo1Position = -2;
    std::size_t combo2Entries = 0;
    int combo2Position = -2;
    std::string text1;
    std::string text2;
    bool option16Visible = false;
    bool option16Enabled = false;
    int sourceSelected = 0;
    std::string sourceSlot1;
    std::string targetSlot1;
};

Snapshot snapshot(const MainForm& form) {
    const Panel& panel = form.panel;
    return {form.currentMeasure,
            form.measureChecked[0],
            panel.caption,
            panel.sourceList.entries().size(),
            panel.sourceList.position(),
            panel.targetList.entries().size(),
            panel.targetList.position(),
            panel.input.text(),
            panel.result.text(),
            panel.Option(16).visible,
            panel.Option(16).enabled,
            selectedSlot(panel, Side::Source),
            panel.slot(Side::Source, 1).caption,
            panel.slot(Side::Target, 1).caption};
}

// Switches from length, which shows its own units and hides target slot 8,
// to mass with text in both boxes, and looks at the window from inside each
// list notification.
TEST(MainForm, InitRunsTheListNotificationsNestedInOrder) {
    FormDriver d(length);
    MainForm& form = d.form;
    form.panel.input.setText("5");
    form.panel.result.setText("7");
    ASSERT_FALSE(form.panel.Option(16).visible);

    std::vector<std::string> events;
    Snapshot inCombo1;
    Snapshot inCombo2;
    form.panel.sourceList.onChange = [&] {
        events.push_back("Combo1");
        inCombo1 = snapshot(form);
        form.Combo1_Click();
        events.push_back("Combo1 done");
    };
    form.panel.targetList.onChange = [&] {
        events.push_back("Combo2");
        inCombo2 = snapshot(form);
        form.Combo2_Click();
        events.push_back("Combo2 done");
    };
    form.mnuMiaraM_Click(mass);
    events.push_back("Init done");

    EXPECT_EQ(events,
              (std::vector<std::string>{"Combo1", "Combo1 done", "Combo2", "Combo2 done", "Init done"}));

    // Source list set: the category, check mark, caption and both filled
    // lists are in place, the reset has run, the boxes are not yet emptied
    // and the source Show procedure has not yet run.
    EXPECT_EQ(inCombo1.currentMeasure, mass);
    EXPECT_TRUE(inCombo1.massChecked);
    EXPECT_EQ(inCombo1.caption, "Merotron - masa");
    EXPECT_EQ(inCombo1.combo1Entries, 5u);
    EXPECT_EQ(inCombo1.combo1Position, 2);
    EXPECT_EQ(inCombo1.combo2Entries, 5u);
    EXPECT_EQ(inCombo1.combo2Position, -1);
    EXPECT_EQ(inCombo1.text1, "5");
    EXPECT_EQ(inCombo1.text2, "7");
    EXPECT_TRUE(inCombo1.option16Visible);
    EXPECT_TRUE(inCombo1.option16Enabled);
    EXPECT_EQ(inCombo1.sourceSlot1, "linie");

    // Target list set: the source side already shows the Polish units.
    EXPECT_EQ(inCombo2.combo1Position, 2);
    EXPECT_EQ(inCombo2.combo2Position, 1);
    EXPECT_EQ(inCombo2.sourceSlot1, "grany");
    EXPECT_EQ(inCombo2.sourceSelected, 3);
    EXPECT_EQ(inCombo2.targetSlot1, "milimetry");
    EXPECT_EQ(inCombo2.text1, "5");
    EXPECT_EQ(inCombo2.text2, "7");
    EXPECT_TRUE(inCombo2.option16Visible);

    const Snapshot after = snapshot(form);
    EXPECT_EQ(after.targetSlot1, "miligramy");
    EXPECT_EQ(after.text1, "");
    EXPECT_EQ(after.text2, "");
    EXPECT_FALSE(after.option16Visible);
    EXPECT_FALSE(after.option16Enabled);
}

TEST(MainForm, ResetControlsShowsAllSlotsAndEmptiesTheListsOnly) {
    FormDriver d(mass);
    MainForm& form = d.form;
    const std::string result = d.convert(3, 2, 0, 6, "5");
    const std::vector<std::string> sourceCaptions = captions(form.panel, Side::Source);
    const std::vector<std::string> targetCaptions = captions(form.panel, Side::Target);
    int notifications = 0;
    form.panel.sourceList.onChange = [&] { ++notifications; };
    form.panel.targetList.onChange = [&] { ++notifications; };
    form.panel.input.onChange = [&] { ++notifications; };

    form.ResetControls();

    for (int number = 1; number <= 16; ++number) {
        EXPECT_TRUE(form.panel.Option(number).visible) << "Option" << number;
        EXPECT_TRUE(form.panel.Option(number).enabled) << "Option" << number;
    }
    for (Side side : {Side::Source, Side::Target}) {
        EXPECT_TRUE(form.panel.list(side).entries().empty());
        EXPECT_EQ(form.panel.list(side).position(), -1);
    }
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(captions(form.panel, Side::Source), sourceCaptions);
    EXPECT_EQ(captions(form.panel, Side::Target), targetCaptions);
    EXPECT_EQ(selectedSlot(form.panel, Side::Source), 2);
    EXPECT_EQ(selectedSlot(form.panel, Side::Target), 6);
    EXPECT_EQ(form.panel.input.text(), "5");
    EXPECT_EQ(form.panel.result.text(), result);
    EXPECT_EQ(form.panel.caption, "Merotron - masa");
    EXPECT_EQ(form.currentMeasure, mass);
}

TEST(MainForm, EverySwitchLeavesOneCheckMark) {
    MainForm form;
    form.Form_Load();
    EXPECT_EQ(form.currentMeasure, mass);
    EXPECT_TRUE(form.measureChecked[0]);
    EXPECT_EQ(checkedCount(form), 1);
    for (int index : {5, 2, 2, 3, 1, 4, 4, 5, 1}) {
        form.mnuMiaraM_Click(index);
        EXPECT_EQ(form.currentMeasure, index);
        EXPECT_TRUE(form.measureChecked[static_cast<std::size_t>(index - 1)]) << "item " << index;
        EXPECT_EQ(checkedCount(form), 1) << "after item " << index;
    }
}

// Another system on each side, other slots, an input and a result: choosing
// the same category again must bring back exactly what it first showed.
TEST(MainForm, ChoosingTheCurrentCategoryAgainRestoresItsDefaults) {
    for (const measures::Category& row : measures::categories()) {
        const int category = row.number;
        FormDriver d(category);
        MainForm& form = d.form;
        const std::string fresh = visibleState(form.panel);
        const int position = form.panel.sourceList.entries().empty() ? -1 : 0;
        d.convert(position, 2, position, 2, "5");
        ASSERT_NE(visibleState(form.panel), fresh) << "category " << category;

        form.mnuMiaraM_Click(category);
        EXPECT_EQ(visibleState(form.panel), fresh) << "category " << category;
        EXPECT_EQ(form.panel.input.text(), "") << "category " << category;
        EXPECT_EQ(form.panel.result.text(), "") << "category " << category;
    }
}

// The lists hold the mass systems throughout; only currentMeasure decides
// whose Show procedure a pick runs. Position 0 is each category's first
// system, whose default slot the pick selects.
TEST(MainForm, ListPicksRouteByCurrentMeasure) {
    struct RoutingCase {
        int currentMeasure;
        const char* sourceSelected;
        const char* targetSelected;
    };
    std::vector<RoutingCase> cases = {
        {1, "funty (lbs)",         "funty (lbs)"        },
        {2, "mile morskie (wł.)", "mile morskie (wł.)"},
        {3, "jardy kw.",           "jardy kw."          },
        {4, "galony",              "galony"             },
        {5, "grany",               "miligramy"          },
    };
    // No category at all: nothing runs, the slots keep what they had.
    for (int unknown : {0, -1, static_cast<int>(measures::categories().size()) + 1})
        cases.push_back({unknown, "grany", "miligramy"});
    for (const RoutingCase& c : cases) {
        FormDriver d(mass);
        Panel& panel = d.form.panel;
        panel.select(Side::Source, 1);
        panel.select(Side::Target, 1);
        d.form.currentMeasure = c.currentMeasure;
        panel.sourceList.setPosition(0);
        panel.targetList.setPosition(0);
        EXPECT_EQ(panel.slot(Side::Source, selectedSlot(panel, Side::Source)).caption, c.sourceSelected)
            << "currentMeasure " << c.currentMeasure;
        EXPECT_EQ(panel.slot(Side::Target, selectedSlot(panel, Side::Target)).caption, c.targetSelected)
            << "currentMeasure " << c.currentMeasure;
    }
}

// Each category set up by its own Init, from its second source slot to its
// first target slot with input 1; the result tells which Calculate ran.
TEST(MainForm, CalculateRoutesByCurrentMeasure) {
    struct RoutingCase {
        int currentMeasure;
        const char* result;
    };
    const RoutingCase cases[] = {
        {1, "12672"},
        {2, "24"   },
        {3, "82944"},
        {4, "1000" },
        {5, "-272" },
    };
    const int unknown[] = {0, -1, static_cast<int>(measures::categories().size()) + 1};
    std::vector<RoutingCase> all(std::begin(cases), std::end(cases));
    for (int measure : unknown)
        all.push_back({measure, "before"});
    for (const RoutingCase& c : all) {
        const bool known = measures::categoryFor(c.currentMeasure) != nullptr;
        FormDriver d(known ? c.currentMeasure : mass);
        d.form.currentMeasure = c.currentMeasure;
        d.form.panel.select(Side::Source, 2);
        d.form.panel.select(Side::Target, 1);
        d.form.panel.input.setText("1");
        d.form.panel.result.setText("before");
        d.form.Command1_Click();
        EXPECT_EQ(d.form.panel.result.text(), c.result) << "currentMeasure " << c.currentMeasure;
    }
}

TEST(MainForm, EveryInputChangeEmptiesTheResult) {
    struct EditCase {
        const char* name;
        const char* before;
        const char* after;
    };
    const EditCase cases[] = {
        {"typing a digit",           "",   "5"    },
        {"deleting a character",     "52", "5"    },
        {"pasting text",             "5",  "-3 kg"},
        {"emptying the box by code", "5",  ""     },
    };
    for (const EditCase& c : cases) {
        FormDriver d(mass);
        d.form.panel.input.setText(c.before);
        d.form.panel.result.setText("0.405504");
        d.form.panel.input.setText(c.after);
        EXPECT_EQ(d.form.panel.result.text(), "") << c.name;
    }
}

// Every ASCII code and a few beyond it, typed into an input holding 1: only
// the listed codes pass, and only Enter calculates.
TEST(MainForm, KeyFilterPassesDigitsEnterBackspaceCapitalEAndSeparators) {
    const std::set<int> passing{8, 13, 44, 46, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 69};
    std::vector<int> codes;
    for (int code = 0; code < 128; ++code)
        codes.push_back(code);
    codes.insert(codes.end(), {128, 160, 211, 255, 261, 322, 8364});
    for (int code : codes) {
        FormDriver d(mass);
        d.form.panel.input.setText("1");
        int keyAscii = code;
        d.form.Text1_KeyPress(keyAscii);
        EXPECT_EQ(keyAscii, passing.contains(code) ? code : 0) << "code " << code;
        EXPECT_EQ(d.form.panel.input.text(), "1") << "code " << code;
        EXPECT_EQ(d.form.panel.result.text(), code == 13 ? "0.405504" : "") << "code " << code;
    }
}

// The units of the system a side's list names, or of a category's one
// system when it has no lists.
std::size_t unitRows(const MainForm& form, Side side) {
    const measures::Category* category = measures::categoryFor(form.currentMeasure);
    const measures::Systems systems = category->systems;
    const measures::UnitSystem* system =
        systems.size() == 1 ? systems.front() : measures::systemAt(systems, form.panel.list(side).position());
    return system ? system->units.size() : 0;
}

// Only a slot that the user cannot pick (code may select any) leaves a side
// without a selected unit among its system's rows. The calculation then
// shows nothing: neither a number from the calculation before, nor the
// result that stood in the box; the source side's unit still reads the
// input, and says so of a partial reading. Every category, as its Init sets
// it up, with the first and the last slot beyond a side's rows.
TEST(MainForm, NoSelectedUnitAmongTheRowsGivesNoResult) {
    int cases = 0;
    for (const measures::Category& category : measures::categories())
        for (Side side : {Side::Source, Side::Target}) {
            const FormDriver setUp(category.number);
            const int rows = static_cast<int>(unitRows(setUp.form, side));
            std::set<int> beyondRows;
            for (int slot : {rows + 1, measures::slotsPerSide})
                if (slot > rows && slot <= measures::slotsPerSide) beyondRows.insert(slot);
            for (int beyond : beyondRows) {
                ++cases;
                const std::string name = std::string(category.captionSuffix) +
                                         (side == Side::Source ? ", source" : ", target") + " slot " +
                                         std::to_string(beyond) + " beyond " + std::to_string(rows) + " rows";
                FormDriver d(category.number);
                MainForm& form = d.form;
                Panel& panel = form.panel;
                const measures::UnitSlot& slot = panel.slot(side, beyond);
                EXPECT_FALSE(slot.visible && slot.enabled) << name << ": the user could pick it";
                panel.input.setText("5");
                form.Command1_Click();
                ASSERT_NE(panel.result.text(), "") << name;

                panel.select(side, beyond);
                form.Command1_Click();
                EXPECT_EQ(panel.result.text(), "") << name << ", the same input";
                panel.input.setText("100,5");
                form.Command1_Click();
                EXPECT_EQ(panel.result.text(), "") << name << ", a new input";
                EXPECT_EQ(panel.input.text(), "100,5") << name;
                EXPECT_EQ(panel.inputHint.empty(), side == Side::Source) << name;
            }
        }
    EXPECT_GT(cases, 0) << "no category leaves a slot beyond its rows";
}

// Every category as its Init sets it up: each slot is picked by the user
// exactly when it is shown and enabled, and a refused pick changes nothing.
TEST(Panel, TheUserPicksOnlyAVisibleEnabledSlot) {
    int refused = 0;
    for (const measures::Category& category : measures::categories())
        for (int number = 0; number <= 2 * measures::slotsPerSide + 1; ++number) {
            FormDriver d(category.number);
            Panel& panel = d.form.panel;
            const bool exists = number >= 1 && number <= 2 * measures::slotsPerSide;
            const bool usable = exists && panel.Option(number).visible && panel.Option(number).enabled;
            const int source = selectedSlot(panel, Side::Source);
            const int target = selectedSlot(panel, Side::Target);
            SCOPED_TRACE(std::string(category.captionSuffix) + ", Option" + std::to_string(number));
            EXPECT_EQ(panel.selectByUser(number), usable);
            refused += exists && !usable ? 1 : 0;
            const bool sourcePicked = usable && number <= measures::slotsPerSide;
            const bool targetPicked = usable && number > measures::slotsPerSide;
            EXPECT_EQ(selectedSlot(panel, Side::Source), sourcePicked ? number : source);
            EXPECT_EQ(selectedSlot(panel, Side::Target),
                      targetPicked ? number - measures::slotsPerSide : target);
        }
    EXPECT_GT(refused, 0) << "no category hides or disables a slot";

    // A slot shown but disabled is refused too.
    FormDriver d(mass);
    Panel& panel = d.form.panel;
    const int shown =
        findSlot(panel, Side::Source, [](const measures::UnitSlot& s) { return s.visible && !s.selected; });
    ASSERT_NE(shown, 0);
    const int before = selectedSlot(panel, Side::Source);
    panel.slot(Side::Source, shown).enabled = false;
    EXPECT_FALSE(panel.selectByUser(Panel::firstOption(Side::Source) + shown - 1));
    EXPECT_EQ(selectedSlot(panel, Side::Source), before);
}

void appendThreeEntries(SystemList& list) {
    for (const char* entry : {"a", "b", "c"})
        list.append(entry);
}

TEST(SystemList, RaisesItsNotificationOnlyWhenThePositionChanges) {
    struct Step {
        const char* name;
        std::function<void(SystemList&)> action;
        int position;
        int notifications;
    };
    const Step steps[] = {
        {"a new list",                   [](SystemList&) {},                       -1, 0},
        {"appending selects nothing",    appendThreeEntries,                       -1, 0},
        {"setting a position",           [](SystemList& l) { l.setPosition(1); },  1,  1},
        {"the same position again",      [](SystemList& l) { l.setPosition(1); },  1,  1},
        {"beyond the last entry",        [](SystemList& l) { l.setPosition(3); },  1,  1},
        {"below -1",                     [](SystemList& l) { l.setPosition(-2); }, 1,  1},
        {"another position",             [](SystemList& l) { l.setPosition(0); },  0,  2},
        {"emptying",                     [](SystemList& l) { l.clear(); },         -1, 2},
        {"a position in the empty list", [](SystemList& l) { l.setPosition(0); },  -1, 2},
    };
    SystemList list;
    int notifications = 0;
    std::vector<int> seenPositions;
    list.onChange = [&] {
        ++notifications;
        seenPositions.push_back(list.position());
    };
    for (const Step& step : steps) {
        step.action(list);
        EXPECT_EQ(list.position(), step.position) << step.name;
        EXPECT_EQ(notifications, step.notifications) << step.name;
    }
    EXPECT_TRUE(list.entries().empty());
    // The notification ran inside setPosition and saw the new position.
    EXPECT_EQ(seenPositions, (std::vector<int>{1, 0}));
}

TEST(Panel, SelectingDeselectsTheOtherSlotsOfItsSideOnly) {
    Panel panel;
    for (int number : {5, 8, 12, 16}) {
        panel.Option(number).visible = false;
        panel.Option(number).enabled = false;
    }
    // Selected states that only code can leave behind: hidden slots selected.
    panel.Option(5).selected = true;
    panel.Option(8).selected = true;
    panel.Option(12).selected = true;

    panel.select(2);
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(panel.Option(number).selected, number == 2) << "Option" << number;
    EXPECT_TRUE(panel.Option(9).selected);
    EXPECT_TRUE(panel.Option(12).selected);

    // Code may select a hidden, disabled slot.
    panel.select(Side::Target, 8);
    for (int number = 9; number <= 16; ++number)
        EXPECT_EQ(panel.Option(number).selected, number == 16) << "Option" << number;
    EXPECT_EQ(selectedSlot(panel, Side::Source), 2);
    EXPECT_FALSE(panel.Option(16).visible);
}

} // namespace
