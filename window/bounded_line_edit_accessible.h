// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes assistive tools see every BoundedLineEdit as a single-line text: its
// text, cursor, selection and geometry, with the too-long notice added to
// its description while it is shown; and, unless the box is read-only, the
// editing calls, which it takes as the user's undoable edits and refuses
// when the text would not fit. A read-only box offers assistive tools no
// way to change its text.
void installBoundedLineEditAccessibility();
