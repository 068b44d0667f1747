// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the system-information tool: once the test lets it go, writes
// its own file name and how it was asked to show its window to the file named
// in its environment, then ends.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace {

std::string environment(const char* name) {
    char value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableA(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(value, length) : std::string();
}

bool writeFile(const std::string& name, const std::string& text) {
    const HANDLE file =
        CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == text.size();
}

} // namespace

int main() {
    const std::string marker = environment("MEROTRON_MARKER_FILE");
    const std::string release = environment("MEROTRON_MARKER_RELEASE");
    if (marker.empty() || release.empty()) return 1;

    // Waiting here shows that whoever started this program did not wait for it.
    for (int tries = 0; GetFileAttributesA(release.c_str()) == INVALID_FILE_ATTRIBUTES; ++tries) {
        if (tries == 600) return 2;
        Sleep(50);
    }

    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoA(&startup);
    const bool normalWindow =
        (startup.dwFlags & STARTF_USESHOWWINDOW) && startup.wShowWindow == SW_SHOWNORMAL;

    // Written aside and renamed, so that the test never reads half a file.
    const std::string partial = marker + ".partial";
    if (!writeFile(partial, std::string(self) + "\n" + (normalWindow ? "normal" : "other"))) return 3;
    return MoveFileA(partial.c_str(), marker.c_str()) ? 0 : 4;
}
