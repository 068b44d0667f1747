// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter.h"

#include "number_text.h"
#include "read_hint.h"

#include <algorithm>
#include <cmath>

namespace measures {
namespace {

// The source or the target chain of slot `slot` among `rows`, or nullptr for
// a slot beyond them.
template <typename Row> const Chain* sourceChain(std::span<const Row> rows, int slot) {
    // Slots count from 1: with 8 rows, slot 8 is rows[7], while 0 and 9 give nullptr. The pointer
    // leads into the table itself, so the table must outlive the Converter that holds it.
    return slot >= 1 && slot <= static_cast<int>(rows.size())
               ? &rows[static_cast<std::size_t>(slot - 1)].source
               : nullptr;
}

template <typename Row> const Chain* targetChain(std::span<const Row> rows, int slot) {
    return slot >= 1 && slot <= static_cast<int>(rows.size())
               ? &rows[static_cast<std::size_t>(slot - 1)].target
               : nullptr;
}

Reading readingOf(const NumberReading& reading) {
    // The order matters: a text of white space alone has nothing read either, and would be taken
    // for Nothing if that were tested first.
    if (reading.keptLength == 0) return Reading::Empty;
    if (reading.readLength == 0) return Reading::Nothing;
    return reading.readLength < reading.keptLength ? Reading::Part : Reading::Whole;
}

// Sets result, value and text, as noResult and finish do, while convert sets the other three
// fields. Together they overwrite every field, so nothing of an earlier answer stays in a reused
// `out`.
void copy(std::string_view text, Converted& out) {
    out.result = Result::Copied;
    out.value = 0;
    out.text.assign(text);
}

void noResult(Converted& out) {
    out.result = Result::None;
    out.value = 0;
    out.text.clear();
}

} // namespace

// Settles once what the convert forms and appendResult then only test: the two chains, null where
// a place names no unit, and the two copy flags. Nothing changes afterwards, so one Converter
// serves any number of values.
Converter::Converter(const Category& category, UnitPlace from, UnitPlace to) {
    const UnitSystem* source = systemAt(category.systems, from.system);
    const UnitSystem* target = systemAt(category.systems, to.system);
    // Both sides in one system with a path of its own: that path's tables,
    // counting a unit of the system; any other pair goes through the base
    // unit.
    const bool ownPath = source && source == target && !source->withinSystem.empty();
    // Equal places alone do not copy; the system must list the slot in copiedSlots. An unlisted
    // slot converted to itself still goes through both chains.
    copies_ = source && source == target && from.slot == to.slot &&
              std::ranges::find(source->copiedSlots, from.slot) != source->copiedSlots.end();
    readsBeforeCopying_ = copies_ && ownPath;
    // The two chains must meet in the same count, the system's own or the base unit, so ownPath
    // picks the table for both sides alike.
    if (source)
        source_ =
            ownPath ? sourceChain(source->withinSystem, from.slot) : sourceChain(source->units, from.slot);
    if (target)
        target_ = ownPath ? targetChain(target->withinSystem, to.slot) : targetChain(target->units, to.slot);
}

// Dereferences both chains, so each caller first rules out a null one.
double Converter::throughTables(double value) const { return (*target_)((*source_)(value)); }

void Converter::finish(double value, std::string_view decimalSeparator, Converted& out) const {
    out.value = value;
    out.result = std::isfinite(value) ? Result::Number : Result::OutOfRange;
    // An out-of-range value is formatted too, which puts the out-of-range text in the box;
    // appendResult instead refuses such a value.
    formatNumber(value, decimalSeparator, out.text);
}

void Converter::convert(std::string_view text, std::string_view decimalSeparator, Converted& out) const {
    out.readPart.clear();
    out.hint.clear();
    out.reading = Reading::Unread;
    // Comes before the check of source_: a copy without reading needs no chain and leaves the
    // reading Unread.
    if (copies_ && !readsBeforeCopying_) return copy(text, out);
    if (!source_) return noResult(out);
    const NumberReading reading = readNumberPart(text);
    out.reading = readingOf(reading);
    if (out.reading == Reading::Part) out.readPart = readCharacters(text, reading.readLength);
    // A whole or an empty reading gets no hint; the clear above has already removed an older one.
    if (out.reading == Reading::Part || out.reading == Reading::Nothing)
        out.hint = partialReadHint(text, reading);
    // The number was read and converted, and the text itself replaces it.
    if (copies_) return copy(text, out);
    // Checked only after reading, so that a missing target unit still reports how the input was
    // read.
    if (!target_) return noResult(out);
    finish(throughTables(reading.value), decimalSeparator, out);
}

void Converter::convert(double value, std::string_view decimalSeparator, Converted& out) const {
    out.readPart.clear();
    out.hint.clear();
    out.reading = copies_ || source_ ? Reading::Whole : Reading::Unread;
    if (copies_) {
        finish(value, decimalSeparator, out);
        // finish has set Number or OutOfRange; only a finite number becomes Copied, and it keeps
        // its value, where a copied text leaves 0.
        if (out.result == Result::Number) out.result = Result::Copied;
        return;
    }
    if (!source_ || !target_) return noResult(out);
    finish(throughTables(value), decimalSeparator, out);
}

bool Converter::appendResult(double value, std::string_view decimalSeparator, std::string& out) const {
    // On the copy path the value skips the chains and is appended unchanged by them, with no
    // rounding from a way there and back.
    if (!copies_) {
        if (!source_ || !target_) return false;
        value = throughTables(value);
    }
    // Tested before anything is appended, so `out` is untouched on false. This also catches a
    // finite input that overflows in the chains.
    if (!std::isfinite(value)) return false;
    appendNumber(value, decimalSeparator, out);
    return true;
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

// Works out the tables again on each call; for a column of values between two units, build one
// Converter and reuse it.
Converted convert(const Category& category, UnitPlace from, UnitPlace to, std::string_view text,
                  std::string_view decimalSeparator) {
    return Converter(category, from, to)(text, decimalSeparator);
}

} // namespace measures
