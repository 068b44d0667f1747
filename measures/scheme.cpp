// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme.h"

#include "number_text.h"
#include "read_hint.h"

#include <algorithm>
#include <ranges>

namespace measures {
namespace {

// Carries a category's panel from set-up to result, driven by the unit tables of its systems.
// Set-up fills the lists and clears the boxes, and showUnits then fits slot captions and
// visibility to a chosen system. A calculation runs in two halves joined by panel.baseValue:
// readFrom turns Text1 into it, writeTo turns it into Text2. The halves must run in that order,
// because writeTo does nothing until panel.calculation.inputRead is set. List positions count from
// 0, slots from 1.
int unitCount(const UnitSystem* system) { return static_cast<int>(system->units.size()); }

// Compares addresses, so a copy of a system is not found. A system outside the list gives the
// list's size, a position systemAt answers with nullptr.
int positionOf(Systems systems, const UnitSystem& system) {
    return static_cast<int>(std::ranges::find(systems, &system) - systems.begin());
}

// The ReadFrom / WriteTo procedure of the system at a list position; a
// position that names no system runs nothing.
void readFromSystemAt(Panel& panel, int position, Systems systems) {
    if (const UnitSystem* system = systemAt(systems, position)) readFrom(panel, system->units);
}

void writeToSystemAt(Panel& panel, int position, Systems systems) {
    if (const UnitSystem* system = systemAt(systems, position)) writeTo(panel, system->units);
}

} // namespace

void setCategoryCaption(Panel& panel, std::string_view suffix) {
    panel.caption = std::string(applicationTitle);
    panel.caption += suffix;
}

void listSystems(Panel& panel, Systems systems, const UnitSystem& source, const UnitSystem& target) {
    for (const UnitSystem* system : systems)
        panel.Combo1.append(std::string(system->listText));
    for (const UnitSystem* system : systems)
        panel.Combo2.append(std::string(system->listText));
    panel.Combo1.setPosition(positionOf(systems, source));
    panel.Combo2.setPosition(positionOf(systems, target));
}

void clearTextBoxes(Panel& panel) {
    panel.Text1.setText("");
    panel.Text2.setText("");
}

void hideAndDisable(Panel& panel, Side side, int slot) {
    panel.slot(side, slot).visible = false;
    panel.slot(side, slot).enabled = false;
}

void showAndEnable(Panel& panel, Side side, int slot) {
    panel.slot(side, slot).visible = true;
    panel.slot(side, slot).enabled = true;
}

void showUnits(Panel& panel, Side side, const UnitSystem& system, Systems systems) {
    // captionCount must not exceed the number of units, since the loop below indexes units with
    // it.
    const std::size_t captions =
        system.captionCount > 0 ? static_cast<std::size_t>(system.captionCount) : system.units.size();
    for (std::size_t row = 0; row < captions; ++row)
        panel.slot(side, static_cast<int>(row) + 1).caption = std::string(system.units[row].caption);
    panel.select(side, system.defaultSlot);
    // A plain loop: clang 14 cannot take std::ranges::minmax of a transform
    // view over the library of GCC 12, and the fuzzers build with it.
    int fewest = unitCount(&system);
    int most = fewest;
    for (const UnitSystem* each : systems) {
        fewest = std::min(fewest, unitCount(each));
        most = std::max(most, unitCount(each));
    }
    // With systems of 5, 6 and 7 units, showing the one of 6 leaves slots 1 to 5 alone, shows slot
    // 6 and hides slot 7. With a single system fewest equals most and nothing is touched, which is
    // why temperatura's Init hides slots 6 to 8 itself.
    for (int slot = fewest + 1; slot <= most; ++slot)
        panel.slot(side, slot).visible = slot <= unitCount(&system);
}

void showSystemAtPosition(Panel& panel, Side side, Systems systems) {
    if (const UnitSystem* system = systemAt(systems, panel.list(side).position()))
        showUnits(panel, side, *system, systems);
}

void readFrom(Panel& panel, std::span<const Unit> units) {
    for (std::size_t row = 0; row < units.size(); ++row)
        if (panel.slot(Side::Source, static_cast<int>(row) + 1).selected) {
            const NumberReading reading = readNumberPart(panel.Text1.text());
            panel.baseValue = units[row].source(reading.value);
            panel.calculation.inputRead = true;
            panel.calculation.inputHint = partialReadHint(panel.Text1.text(), reading);
        }
}

void writeTo(Panel& panel, std::span<const Unit> units) {
    // baseValue outlives a calculation, so without this check an earlier input could be written as
    // the new result.
    if (!panel.calculation.inputRead) return;
    for (std::size_t row = 0; row < units.size(); ++row)
        if (panel.slot(Side::Target, static_cast<int>(row) + 1).selected) {
            // For temperatures, 212 read as Fahrenheit gives baseValue (212 - 32) * 5 / 9 = 100,
            // and the Kelvin row then writes 373.
            panel.Text2.setText(formatNumber(units[row].target(panel.baseValue), panel.decimalSeparator));
            panel.calculation.resultWritten = true;
        }
}

void convertThroughBaseUnit(Panel& panel, Systems systems) {
    readFromSystemAt(panel, panel.Combo1.position(), systems);
    writeToSystemAt(panel, panel.Combo2.position(), systems);
}

void convertByTable(Panel& panel, std::span<const Unit> units) {
    readFrom(panel, units);
    writeTo(panel, units);
}

// Leaves baseValue, inputRead and inputHint as they were, as no number is read here.
void copyInput(Panel& panel) {
    panel.Text2.setText(panel.Text1.text());
    panel.calculation.resultWritten = true;
}

bool sameSlotSelected(const Panel& panel, int slot) {
    return panel.slot(Side::Source, slot).selected && panel.slot(Side::Target, slot).selected;
}

} // namespace measures
