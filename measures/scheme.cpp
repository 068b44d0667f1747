// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme.h"

#include "number_text.h"
#include "read_hint.h"

namespace measures {

void setCategoryCaption(Panel& panel, std::string_view suffix) {
    panel.caption = std::string(applicationTitle);
    panel.caption += suffix;
}

void appendSystems(Panel& panel, Systems systems) {
    for (const UnitSystem* system : systems)
        panel.Combo1.append(std::string(system->listText));
    for (const UnitSystem* system : systems)
        panel.Combo2.append(std::string(system->listText));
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

void showUnits(Panel& panel, Side side, const UnitSystem& system) {
    const std::size_t captions =
        system.captionCount > 0 ? static_cast<std::size_t>(system.captionCount) : system.units.size();
    for (std::size_t row = 0; row < captions; ++row)
        panel.slot(side, static_cast<int>(row) + 1).caption = std::string(system.units[row].caption);
    panel.select(side, system.defaultSlot);
    for (const SlotVisibility& rule : system.visibility)
        panel.slot(side, rule.slot).visible = rule.visible;
}

void showSystemAtPosition(Panel& panel, Side side, Systems systems) {
    const int position = panel.list(side).position();
    if (position >= 0 && position < static_cast<int>(systems.size()))
        showUnits(panel, side, *systems[static_cast<std::size_t>(position)]);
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
    if (!panel.calculation.inputRead) return;
    for (std::size_t row = 0; row < units.size(); ++row)
        if (panel.slot(Side::Target, static_cast<int>(row) + 1).selected) {
            panel.Text2.setText(formatNumber(units[row].target(panel.baseValue), panel.decimalSeparator));
            panel.calculation.resultWritten = true;
        }
}

bool readFromSystemAt(Panel& panel, int position, Systems systems) {
    if (position < 0 || position >= static_cast<int>(systems.size())) return false;
    readFrom(panel, systems[static_cast<std::size_t>(position)]->units);
    return true;
}

bool writeToSystemAt(Panel& panel, int position, Systems systems) {
    if (position < 0 || position >= static_cast<int>(systems.size())) return false;
    writeTo(panel, systems[static_cast<std::size_t>(position)]->units);
    return true;
}

void convertThroughBaseUnit(Panel& panel, Systems systems) {
    readFromSystemAt(panel, panel.Combo1.position(), systems);
    writeToSystemAt(panel, panel.Combo2.position(), systems);
}

void convertWithinSystem(Panel& panel, std::span<const Unit> units) {
    readFrom(panel, units);
    writeTo(panel, units);
}

void copyInput(Panel& panel) {
    panel.Text2.setText(panel.Text1.text());
    panel.calculation.resultWritten = true;
}

bool sameSlotSelected(const Panel& panel, int slot) {
    return panel.slot(Side::Source, slot).selected && panel.slot(Side::Target, slot).selected;
}

} // namespace measures
