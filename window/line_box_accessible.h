// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes assistive tools see every LineBox as a single-line text: its text,
// cursor, selection and geometry, and, unless the box is read-only, the
// editing calls, which it takes as a paste (undoable, not filtered). A
// read-only box offers assistive tools no way to change its text.
void installLineBoxAccessibility();
