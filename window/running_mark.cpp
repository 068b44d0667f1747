// SPDX-License-Identifier: GPL-3.0-or-later
#include "running_mark.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

void markProgramRunning() {
#ifdef Q_OS_WIN
    // Named mutexes that the installer opens by name; the handles stay open
    // until the process ends, when the system closes them. One in the
    // session's namespace, and one in the global namespace for an installer
    // run in another session (another user's, or a remote desktop).
    CreateMutexW(nullptr, FALSE, L"MerotronRunning");
    CreateMutexW(nullptr, FALSE, L"Global\\MerotronRunning");
#endif
}
