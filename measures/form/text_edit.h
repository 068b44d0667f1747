// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace measures {

// What may enter a text box, for every view alike. Texts and positions are
// counted in UTF-16 code units, as the toolkits count them; a character
// beyond the Basic Multilingual Plane is two units, a surrogate pair, and no
// edit may leave one half of it.

// A stretch of a text: the units from start up to, not including, end.
struct TextRange {
    std::size_t start = 0;
    std::size_t end = 0;

    std::size_t length() const { return end - start; }
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// Whether `inserted` units put in place of `replaced` units keep a text of
// `length` units within textBoxMaxLength. An insertion that does not fit is
// refused whole, never cut. `replaced` must lie within the text.
bool insertionFits(std::size_t length, std::size_t replaced, std::size_t inserted);

// The nearest position at or before `position` that is not between the two
// halves of a pair, clipped to the text: where a caret may stand.
std::size_t characterBoundary(std::u16string_view text, std::size_t position);

// `range` clipped to the text, its ends swapped if they are reversed, and
// widened to the whole characters it touches: what an edit of it replaces.
// An empty range stays empty, at the character boundary before it.
TextRange wholeCharacters(std::u16string_view text, TextRange range);

// The first `length` units of `text`, one fewer where the cut would keep
// the first half of a pair without its second.
std::u16string_view wholeCharacterPrefix(std::u16string_view text, std::size_t length);

// Whether `text` holds a lone half of a pair.
bool hasLoneSurrogate(std::u16string_view text);

// The one decision on an insertion into a box holding `text`: the range it
// really replaces (as wholeCharacters gives it), and whether it may go in.
enum class Insertion {
    Fits,
    TooLong,       // the text would not fit: refused whole, and the box says so
    HalfCharacter, // the inserted text holds a lone half of a pair: refused
};
struct InsertionVerdict {
    TextRange replaced;
    Insertion outcome = Insertion::Fits;
    bool fits() const { return outcome == Insertion::Fits; }
};
InsertionVerdict judgeInsertion(std::u16string_view text, TextRange replaced, std::u16string_view inserted);

// What a box says when it refuses an insertion that does not fit, with the
// bound written as Polish writes numbers (a no-break space between groups).
std::string tooLongNotice();

} // namespace measures
