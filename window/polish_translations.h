// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Loads the toolkit's own Polish texts (context menus, standard buttons)
// from the translations that Debian installs with Qt. Without them the
// toolkit stays English; the program's own texts are Polish either way.
// Returns whether they were found.
bool installPolishTranslations(QCoreApplication& application);
