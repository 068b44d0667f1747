// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion.h"

#include "number_text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace convert {
namespace {

void pick(measures::Panel& panel, measures::Side side, const NamedUnit& unit) {
    if (unit.listPosition >= 0) panel.list(side).setPosition(unit.listPosition);
    if (!panel.selectByUser(measures::Panel::firstOption(side) + unit.slot - 1))
        throw std::logic_error("the window offers no " + unit.name());
}

} // namespace

Conversion::Conversion(const NamedUnit& from, const NamedUnit& to, std::string decimalSeparator) {
    if (from.category != to.category) throw std::logic_error("units of two categories");
    form_.Form_Load();
    form_.mnuMiaraM_Click(from.category);
    pick(form_.panel, measures::Side::Source, from);
    pick(form_.panel, measures::Side::Target, to);
    form_.panel.decimalSeparator = std::move(decimalSeparator);
}

Outcome Conversion::convert(std::string_view text) {
    measures::Panel& panel = form_.panel;
    panel.Text1.setText(std::string(text));
    form_.Command1_Click();
    const std::string& result = panel.Text2.text();
    // The copy path may show a text that reads like the message itself.
    const bool outOfRange = result == measures::outOfRangeText && panel.Text1.text() != result;
    return {result, panel.calculation.inputHint, outOfRange};
}

} // namespace convert

namespace convert {

// Typed as its shortest text, which the window reads back as the same
// double. Kept apart so that it can become the core's own conversion of a
// double once the core offers one.
Outcome Conversion::convert(double value) {
    if (!std::isfinite(value)) return {measures::outOfRangeText, {}, true};
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
    return convert(std::string_view(text, static_cast<std::size_t>(end - text)));
}

} // namespace convert
