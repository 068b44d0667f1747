// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks this program as running for as long as the process lives, so that
// the installer and the uninstaller can ask the user to close it before they
// replace or remove its files. Does nothing where no installer looks.
void markProgramRunning();
