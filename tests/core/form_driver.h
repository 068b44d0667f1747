// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_form.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

// Drives the window's behaviour as a user would: choose a category, pick a
// system and a unit on each side, type the input and calculate.
struct FormDriver {
    measures::MainForm form;

    explicit FormDriver(int category, std::string separator = ".") {
        form.panel.decimalSeparator = std::move(separator);
        form.Form_Load();
        if (category != 1) form.mnuMiaraM_Click(category);
    }

    // Positions are list positions; slots count 1 to 8 on each side. A
    // negative position leaves that list as it is (for a category without lists).
    std::string convert(int sourcePosition, int sourceSlot, int targetPosition, int targetSlot,
                        const std::string& input) {
        if (sourcePosition >= 0) form.panel.sourceList.setPosition(sourcePosition);
        if (targetPosition >= 0) form.panel.targetList.setPosition(targetPosition);
        form.panel.select(measures::Side::Source, sourceSlot);
        form.panel.select(measures::Side::Target, targetSlot);
        form.panel.input.setText(input);
        form.Command1_Click();
        return form.panel.result.text();
    }

    const measures::UnitSlot& slot(measures::Side side, int number) const {
        return form.panel.slot(side, number);
    }
};

// The selected slot of a side, 1 to 8, or 0 when none is.
inline int selectedSlot(const measures::Panel& panel, measures::Side side) {
    for (int slot = 1; slot <= measures::slotsPerSide; ++slot)
        if (panel.slot(side, slot).selected) return slot;
    return 0;
}

// The first slot of a side, 1 to 8, whose state passes `wanted`; 0 for none.
// Tests ask the panel for a hidden or disabled slot instead of assuming one.
template <typename Wanted> int findSlot(const measures::Panel& panel, measures::Side side, Wanted wanted) {
    for (int slot = 1; slot <= measures::slotsPerSide; ++slot)
        if (wanted(panel.slot(side, slot))) return slot;
    return 0;
}

// The captions of slots 1 to `count` of a side.
inline std::vector<std::string> sideCaptions(const measures::Panel& panel, measures::Side side,
                                             int count = measures::slotsPerSide) {
    std::vector<std::string> shown;
    for (int slot = 1; slot <= count; ++slot)
        shown.push_back(panel.slot(side, slot).caption);
    return shown;
}

// What a category leaves behind for the next one: slot 8 selected on both
// sides and both boxes filled by a calculation. Then `category` is chosen.
inline void switchFromUsedCategory(FormDriver& d, int category) {
    d.form.panel.select(measures::Side::Source, 8);
    d.form.panel.select(measures::Side::Target, 8);
    d.form.panel.input.setText("5");
    d.form.Command1_Click();
    d.form.mnuMiaraM_Click(category);
}

// One conversion: list positions (-1 leaves a list as it is, for a category
// without lists) and slots of both sides, the typed input, the result text
// it must give and the separator results are written with.
struct ConversionCase {
    const char* name;
    int sourceSystem;
    int sourceSlot;
    int targetSystem;
    int targetSlot;
    const char* input;
    const char* expected;
    const char* separator = ".";
};

// A category's table of conversions, each run on the category freshly chosen
// (tests/core/conversion_table_test.cpp). Each category's file instantiates
// it with its own table.
struct CategoryConversion {
    int category;
    ConversionCase conversion;
};

// Names the case in a test's description instead of dumping its bytes.
inline void PrintTo(const CategoryConversion& row, std::ostream* out) { *out << row.conversion.name; }

class ConversionTable : public testing::TestWithParam<CategoryConversion> {};

inline std::vector<CategoryConversion> tableOf(int category, std::span<const ConversionCase> cases) {
    std::vector<CategoryConversion> table;
    for (const ConversionCase& c : cases)
        table.push_back({category, c});
    return table;
}

// The case's name as a test name: its ASCII letters and digits, each word
// capitalised ("Polish funty to kilogramy" is PolishFuntyToKilogramy).
std::string conversionName(const testing::TestParamInfo<CategoryConversion>& info);
