// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// The page's way into MainForm: events in, state out as JSON. Strings pass
// as UTF-8 in the module's memory, in buffers from merotron_alloc that the
// caller frees; a returned text stays valid until the next call.
extern "C" {

char* merotron_alloc(std::size_t size);
void merotron_free(char* buffer);

// Sets the result separator and loads the window (the first category).
void merotron_load(const char* separator, std::size_t length);

void merotron_choose_measure(int index);
// side 0 is Combo1, 1 is Combo2.
void merotron_pick_system(int side, int position);
// The user's pick of Option(number); 0 when that slot cannot be picked.
int merotron_pick_slot(int number);
void merotron_calculate();

// The input box's text as it now stands (typed, pasted, deleted).
void merotron_set_input(const char* text, std::size_t length);
// Each typed character through the key filter, in order; Enter calculates.
// Returns the characters the filter lets through, to be inserted.
const char* merotron_type(const char* text, std::size_t length);

const char* merotron_state();
// The window's fixed design: geometry, captions, menus, pictures, texts.
const char* merotron_design();
// Length in bytes of the text the last call returned.
std::size_t merotron_result_length();
}
