// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion.h"

#include "number_text.h"
#include "read_hint.h"

#include <algorithm>
#include <cmath>

namespace measures {
namespace {

// Slots count from 1, so slot 3 is rows[2]; slot 0 and slots past the end give nullptr, which the
// converter keeps to mean that there is no such unit.
const Unit* rowAt(std::span<const Unit> rows, int slot) {
    return slot >= 1 && slot <= static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(slot - 1)]
                                                              : nullptr;
}

// Empty is tested first, since a text with nothing kept has nothing read either and would
// otherwise count as Nothing. With 5 characters kept and 2 read, the reading is Part.
Reading readingOf(const NumberReading& reading) {
    if (reading.keptLength == 0) return Reading::Empty;
    if (reading.readLength == 0) return Reading::Nothing;
    return reading.readLength < reading.keptLength ? Reading::Part : Reading::Whole;
}

// Leaves reading and result alone, so both convert forms set these themselves. Clearing happens
// before the input is read: a text passed to convert must not be a view into the strings of the
// same `out`.
void clear(Converted& out) {
    out.readPart.clear();
    out.value = 0;
    out.text.clear();
    out.hint.clear();
}

} // namespace

Converter::Converter(const Category& category, UnitPlace from, UnitPlace to) {
    const UnitSystem* source = systemAt(category.systems, from.system);
    const UnitSystem* target = systemAt(category.systems, to.system);
    // Both sides in one system with a path of its own: that path's tables,
    // counting a unit of the system; any other pair goes through the base
    // unit.
    const bool ownPath = source && source == target && !source->withinSystem.empty();
    // Copying needs more than equal units: the slot must also be among the system's copiedSlots.
    // Other equal pairs go through the tables like any conversion.
    copies_ = source && source == target && from.slot == to.slot &&
              std::ranges::find(source->copiedSlots, from.slot) != source->copiedSlots.end();
    readsBeforeCopying_ = copies_ && ownPath;
    // Both rows must come from the same kind of table, as the value between them counts either the
    // system's own unit or the base unit. Mixing them would give wrong numbers without any error.
    if (source) source_ = rowAt(ownPath ? source->withinSystem : source->units, from.slot);
    if (target) target_ = rowAt(ownPath ? target->withinSystem : target->units, to.slot);
}

// Needs both rows; callers check source_ and target_ first.
double Converter::throughTables(double value) const { return target_->target(source_->source(value)); }

void Converter::finish(double value, std::string_view decimalSeparator, Converted& out) const {
    out.value = value;
    out.result = std::isfinite(value) ? Result::Number : Result::OutOfRange;
    out.text = formatNumber(value, decimalSeparator);
}

void Converter::convert(std::string_view text, std::string_view decimalSeparator, Converted& out) const {
    clear(out);
    out.reading = Reading::Unread;
    out.result = Result::None;
    // The plain copy comes before the check of source_, as it needs no row; the reading stays
    // Unread and the value 0.
    if (copies_ && !readsBeforeCopying_) {
        out.result = Result::Copied;
        out.text.assign(text);
        return;
    }
    if (!source_) return;
    const NumberReading reading = readNumberPart(text);
    out.reading = readingOf(reading);
    if (out.reading == Reading::Part) out.readPart = readCharacters(text, reading.readLength);
    out.hint = partialReadHint(text, reading);
    if (copies_) {
        // The number was read and converted, and the text itself replaces it.
        out.result = Result::Copied;
        out.text.assign(text);
        return;
    }
    // Without a target row the result stays None, yet the reading and the hint still describe the
    // input.
    if (target_) finish(throughTables(reading.value), decimalSeparator, out);
}

void Converter::convert(double value, std::string_view decimalSeparator, Converted& out) const {
    clear(out);
    out.result = Result::None;
    out.reading = copies_ || source_ ? Reading::Whole : Reading::Unread;
    if (copies_) {
        // Unlike the copied text above, a copied number keeps its value and is formatted. Only a
        // finite one is marked Copied; infinity or NaN stays OutOfRange.
        finish(value, decimalSeparator, out);
        if (out.result == Result::Number) out.result = Result::Copied;
        return;
    }
    if (source_ && target_) finish(throughTables(value), decimalSeparator, out);
}

Converted Converter::operator()(std::string_view text, std::string_view decimalSeparator) const {
    Converted out;
    convert(text, decimalSeparator, out);
    return out;
}

Converted Converter::operator()(double value, std::string_view decimalSeparator) const {
    Converted out;
    convert(value, decimalSeparator, out);
    return out;
}

// Looks the units up anew on each call; to convert many values between the same two units, keep
// one Converter.
Converted convert(const Category& category, UnitPlace from, UnitPlace to, std::string_view text,
                  std::string_view decimalSeparator) {
    return Converter(category, from, to)(text, decimalSeparator);
}

} // namespace measures
