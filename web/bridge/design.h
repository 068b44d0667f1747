// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class JsonWriter;

// The window's fixed design as the page draws it: the same geometry, texts,
// menus and pictures that the desktop window is built from.
void writeDesign(JsonWriter& json);
