// SPDX-License-Identifier: GPL-3.0-or-later
// A whole calculation on the panel model, as a user could set it up: any
// category, any system on each side, any visible unit, any pasted input.
// The result is the input copied unchanged, the out-of-range text, or a
// number written by the number-to-text rule; never "inf" or "nan".
#include "category.h"
#include "main_form.h"
#include "number_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isWrittenNumber(const std::string& text) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    if (!digits()) return false;
    if (i < text.size() && text[i] == ',') {
        ++i;
        if (!digits()) return false;
    }
    if (i < text.size() && text[i] == 'E') {
        ++i;
        if (i == text.size() || (text[i] != '+' && text[i] != '-')) return false;
        ++i;
        if (!digits()) return false;
    }
    return i == text.size();
}

// Picks one of the side's slots that a user can click, steered by choice.
void selectUsableSlot(measures::Panel& panel, measures::Side side, std::uint8_t choice) {
    std::vector<int> usable;
    for (int slot = 1; slot <= measures::slotsPerSide; ++slot)
        if (panel.slot(side, slot).visible && panel.slot(side, slot).enabled) usable.push_back(slot);
    if (usable.empty()) return;
    panel.select(side, usable[choice % usable.size()]);
}

void setPosition(measures::SystemList& list, std::uint8_t choice) {
    if (list.entries().empty()) return;
    list.setPosition(static_cast<int>(choice % list.entries().size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    measures::MainForm form;
    form.panel.decimalSeparator = ",";
    form.Form_Load();
    const int category = 1 + static_cast<int>(data[0] % measures::categories().size());
    form.mnuMiaraM_Click(category);
    setPosition(form.panel.sourceList, data[1]);
    setPosition(form.panel.targetList, data[2]);
    selectUsableSlot(form.panel, measures::Side::Source, data[3]);
    selectUsableSlot(form.panel, measures::Side::Target, data[4]);
    const std::string input(reinterpret_cast<const char*>(data + 5), size - 5);
    form.panel.input.setText(input);
    form.Command1_Click();

    const std::string& result = form.panel.result.text();
    if (result == input || result == measures::outOfRangeText || isWrittenNumber(result)) return 0;
    std::fprintf(stderr, "category %d: \"%s\" gave \"%s\"\n", category, input.c_str(), result.c_str());
    std::abort();
}
