// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// The page's way into MainForm: events in, state out as JSON. Strings pass
// as UTF-8 in the module's memory, in buffers from merotron_alloc that the
// caller frees; a returned text stays valid until the next call.
extern "C" {

// What became of a text handed in. Invalid: not UTF-8 (an overlong form, an
// encoded surrogate, a truncated or stray sequence, a code point beyond
// U+10FFFF); too long: the input box would not hold it. Either way nothing
// changed.
enum MerotronText : int { merotronTextTaken = 0, merotronTextInvalid = 1, merotronTextTooLong = 2 };

// 0 when the memory cannot be had.
char* merotron_alloc(std::size_t size);
void merotron_free(char* buffer);

// Sets the result separator and loads the window (the first category).
int merotron_load(const char* separator, std::size_t length);

void merotron_choose_measure(int index);
// side 0 is Combo1, 1 is Combo2.
void merotron_pick_system(int side, int position);
// The user's pick of Option(number); 0 when that slot cannot be picked.
int merotron_pick_slot(int number);
void merotron_calculate();

// Whether `inserted` UTF-16 units put in place of `replaced` ones fit an
// input box holding `length`: the page asks before any text crosses over.
int merotron_insertion_fits(std::size_t length, std::size_t replaced, std::size_t inserted);
// The user's edit of the input box: its UTF-16 units from start up to end
// replaced by `text`.
int merotron_edit_input(std::size_t start, std::size_t end, const char* text, std::size_t length);
// The input box's whole text.
int merotron_set_input(const char* text, std::size_t length);
// Each typed character through the key filter, in order; Enter calculates.
// Returns the characters the filter lets through, to be inserted, or 0 for
// text that is not UTF-8 (no character is typed then).
const char* merotron_type(const char* text, std::size_t length);

// inputShown: the page's box shows the model's input as it stands, and the
// state leaves its text out (its revision stays in).
const char* merotron_state(int inputShown);
// The window's fixed design: geometry, captions, menus, pictures, texts.
const char* merotron_design();
// Length in bytes of the text the last call returned.
std::size_t merotron_result_length();
}
