// SPDX-License-Identifier: GPL-3.0-or-later
// For the tests under wine: holds wine's desktop open for the whole run, so
// that no test program starts while the desktop is being made or closed.
//
// wine makes a desktop for the first program that asks for one, by starting
// a desktop process that creates the desktop window and then the parent of
// message-only windows; it closes the desktop a second after its last user
// has ended. A thread that asks in between the two windows keeps a desktop
// without that parent for good, and every message-only window it creates
// fails: Qt's event dispatcher then has no window for its timers, and no
// coarse timer of that program ever fires. With one program holding the
// desktop from before the first test to after the last, every test finds it
// whole.
//
// The installer check holds wine's session open with it where a scenario
// needs state that the wine server keeps only while it runs.
//
// Usage: wine_desktop.exe hold      starts the holder and returns once the
//                                    desktop is whole (0), or says why not (1)
//        wine_desktop.exe release   ends the holder and returns once it has
//                                    ended (0, also when none was running)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Named within the wine session, and so within the build's own prefix.
const wchar_t* const readyName = L"merotron-test-desktop-ready";
const wchar_t* const releaseName = L"merotron-test-desktop-release";
// Owned by the holder while it runs: its release tells the waiter it ended.
const wchar_t* const aliveName = L"merotron-test-desktop-alive";

int fail(const char* what) {
    std::fprintf(stderr, "wine_desktop: %s (error %lu)\n", what, GetLastError());
    return 1;
}

// The holder itself: joins the desktop, proves that a message-only window can
// be made on it, says so, and waits to be released.
int keep() {
    HANDLE alive = CreateMutexW(nullptr, TRUE, aliveName);
    HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, readyName);
    HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, releaseName);
    if (!alive || !ready || !release) return fail("cannot open the run's events");
    if (!GetDesktopWindow()) return fail("no desktop");
    HWND probe =
        CreateWindowExW(0, L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!probe) return fail("the desktop has no parent for message-only windows");
    DestroyWindow(probe);
    SetEvent(ready);
    WaitForSingleObject(release, INFINITE);
    ReleaseMutex(alive);
    return 0;
}

// Starts the holder as a program of its own, detached from this one's console
// and handles, so that it outlives this call and holds none of the caller's
// output open.
int hold() {
    wchar_t self[MAX_PATH];
    if (!GetModuleFileNameW(nullptr, self, MAX_PATH)) return fail("cannot name this program");
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, readyName);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, releaseName);
    if (!ready || !release) return fail("cannot create the run's events");
    // A holder left by a run that was interrupted still holds the desktop.
    if (HANDLE alive = OpenMutexW(SYNCHRONIZE, FALSE, aliveName)) {
        CloseHandle(alive);
        return 0;
    }
    ResetEvent(release);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" keep";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION holder = {};
    if (!CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                        &startup, &holder))
        return fail("cannot start the holder");
    CloseHandle(holder.hThread);
    const HANDLE either[] = {ready, holder.hProcess};
    const DWORD which = WaitForMultipleObjects(2, either, FALSE, INFINITE);
    CloseHandle(holder.hProcess);
    if (which != WAIT_OBJECT_0) {
        std::fputs("wine_desktop: the holder ended before the desktop was whole\n", stderr);
        return 1;
    }
    return 0;
}

int release() {
    HANDLE alive = OpenMutexW(SYNCHRONIZE, FALSE, aliveName);
    if (!alive) return 0;
    if (HANDLE release = OpenEventW(EVENT_MODIFY_STATE, FALSE, releaseName)) SetEvent(release);
    // Acquired, or abandoned, once the holder has let it go by ending.
    WaitForSingleObject(alive, INFINITE);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    const std::wstring mode = argc == 2 ? argv[1] : L"";
    if (mode == L"hold") return hold();
    if (mode == L"release") return release();
    if (mode == L"keep") return keep();
    std::fputs("usage: wine_desktop.exe hold|release\n", stderr);
    return 2;
}
