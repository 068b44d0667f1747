// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_form.h"

#include "category.h"
#include "category_setup.h"
#include "converter.h"
#include "utf.h"

namespace measures {
namespace {

// Routes the window's events to the panel and the category code. Choosing a category stores its
// number, resets the slots and lists and runs setUp, whose list changes come back through the
// handlers installed by the constructor. Calculating reads the input and the unit picked on each
// side, then writes the hint and the result; a change of the input clears both again.
constexpr int backspaceKey = 8;
constexpr int enterKey = 13;

bool passesKeyFilter(int keyAscii) {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == backspaceKey || keyAscii == enterKey ||
           keyAscii == 'E' || keyAscii == '.' || keyAscii == ',';
}

} // namespace

MainForm::MainForm() : measureChecked(categories().size(), false) {
    measureChecked.front() = true;
    // The handlers capture this, so the form must stay at its address while the panel can raise
    // changes; the deleted copy operations rule out moving it as well.
    panel.sourceList.onChange = [this] { Combo1_Click(); };
    panel.targetList.onChange = [this] { Combo2_Click(); };
    panel.input.onChange = [this] { Text1_Change(); };
}

void MainForm::Form_Load() { mnuMiaraM_Click(1); }

void MainForm::mnuMiaraM_Click(int Index) {
    // Stored before setUp runs, because the list changes raised there look up the category by this
    // number; the old one would show another category's systems.
    currentMeasure = Index;
    ResetControls();
    measureChecked.assign(measureChecked.size(), false);
    if (Index >= 1 && Index <= static_cast<int>(measureChecked.size()))
        measureChecked[static_cast<std::size_t>(Index - 1)] = true;
    if (const Category* category = categoryFor(Index)) setUp(panel, *category);
}

void MainForm::ResetControls() {
    // showUnits changes only slots whose visibility differs between the systems of one category,
    // so slots hidden by the previous category would stay hidden without this.
    for (int number = 1; number <= 2 * slotsPerSide; ++number) {
        panel.Option(number).visible = true;
        panel.Option(number).enabled = true;
    }
    panel.sourceList.clear();
    panel.targetList.clear();
}

void MainForm::Combo1_Click() {
    if (const Category* category = categoryFor(currentMeasure)) systemChanged(*category, panel, Side::Source);
}

void MainForm::Combo2_Click() {
    if (const Category* category = categoryFor(currentMeasure)) systemChanged(*category, panel, Side::Target);
}

void MainForm::Command1_Click() {
    const Category* category = categoryFor(currentMeasure);
    if (!category) return;
    const Converted converted =
        convert(*category, placeOf(*category, Side::Source), placeOf(*category, Side::Target),
                panel.input.text(), panel.decimalSeparator);
    panel.inputHint = converted.hint;
    // No unit selected among the rows of the source or the target system
    // (only a slot the user cannot pick leaves that) gives no result.
    panel.result.setText(converted.text);
}

UnitPlace MainForm::placeOf(const Category& category, Side side) const {
    // The list names the system, whatever it holds; a category without lists has one.
    const int system = listsSystems(category) ? panel.list(side).position() : 0;
    int selected = 0;
    // Counting down leaves the lowest selected slot in the result; 0 remains when none is
    // selected.
    for (int slot = slotsPerSide; slot >= 1; --slot)
        if (panel.slot(side, slot).selected) selected = slot;
    return {system, selected};
}

void MainForm::Text1_Change() {
    panel.result.setText("");
    panel.inputHint.clear();
}

void MainForm::Text1_KeyPress(int& KeyAscii) {
    if (!passesKeyFilter(KeyAscii)) KeyAscii = 0;
    if (KeyAscii == enterKey) Command1_Click();
}

std::u16string MainForm::filterTyped(std::u16string_view typed) {
    std::u16string kept;
    for (std::size_t index = 0; index < typed.size();) {
        const std::size_t start = index;
        // nextCharacter moves index past the character, so start to index spans all its code
        // units, two for a surrogate pair.
        int keyAscii = static_cast<int>(nextCharacter(typed, index));
        Text1_KeyPress(keyAscii);
        // Enter keeps its code 13 after running the calculation, so it is excluded here besides
        // the discarded 0.
        if (keyAscii != 0 && keyAscii != enterKey) kept.append(typed.substr(start, index - start));
    }
    return kept;
}

} // namespace measures
