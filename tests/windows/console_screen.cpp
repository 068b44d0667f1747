// SPDX-License-Identifier: GPL-3.0-or-later
// For the console test: runs a program in this program's console (wine's,
// when started from a terminal), set to the given code page, and writes in
// UTF-8 to the report file what the console's screen then shows, line by
// line as read back from its screen buffer: what a user reads there. The
// program's standard input is the file given, or nothing ("-").
// Usage: console_screen.exe CODE_PAGE INPUT_FILE|- REPORT_FILE PROGRAM [ARGUMENTS...]
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Rows of the screen buffer: enough that nothing a test writes scrolls away.
constexpr SHORT screenWidth = 120;
constexpr SHORT screenHeight = 500;

std::wstring quoted(const wchar_t* argument) {
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t* at = argument; *at; ++at) {
        if (*at == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        text.append(*at == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        text += *at;
    }
    text.append(backslashes * 2, L'\\');
    return text + L"\"";
}

void writeUtf8(HANDLE output, const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    DWORD written = 0;
    WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

int fail(HANDLE output, const wchar_t* what) {
    writeUtf8(output, std::wstring(what) + L" failed: " + std::to_wstring(GetLastError()) + L"\n");
    return 1;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 5) {
        std::fputs("usage: console_screen.exe CODE_PAGE INPUT_FILE|- REPORT_FILE PROGRAM [ARGUMENTS...]\n",
                   stderr);
        return 2;
    }
    const UINT codePage = static_cast<UINT>(std::wcstoul(argv[1], nullptr, 10));
    HANDLE report = CreateFileW(argv[3], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (report == INVALID_HANDLE_VALUE) return 1;

    if (!SetConsoleOutputCP(codePage) || !SetConsoleCP(codePage)) return fail(report, L"SetConsoleOutputCP");
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                &inherited, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE) return fail(report, L"CONOUT$");
    if (!SetConsoleScreenBufferSize(screen, COORD{screenWidth, screenHeight}))
        return fail(report, L"SetConsoleScreenBufferSize");
    // From a clean screen, its first line at the top.
    const COORD top{0, 0};
    DWORD cleared = 0;
    FillConsoleOutputCharacterW(screen, L' ', static_cast<DWORD>(screenWidth) * screenHeight, top, &cleared);
    SetConsoleCursorPosition(screen, top);
    HANDLE input = nullptr;
    if (std::wcscmp(argv[2], L"-") != 0) {
        input = CreateFileW(argv[2], GENERIC_READ, FILE_SHARE_READ, &inherited, OPEN_EXISTING, 0, nullptr);
        if (input == INVALID_HANDLE_VALUE) return fail(report, L"the input file");
    }

    std::wstring commandLine = quoted(argv[4]);
    for (int at = 5; at < argc; ++at)
        commandLine += L" " + quoted(argv[at]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = screen;
    startup.hStdError = screen;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[4], commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process))
        return fail(report, L"CreateProcessW");
    WaitForSingleObject(process.hProcess, 60000);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);

    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen, &info);
    std::wstring text;
    std::vector<wchar_t> row(static_cast<std::size_t>(info.dwSize.X));
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()), COORD{0, y}, &read);
        std::wstring line(row.data(), read);
        line.erase(line.find_last_not_of(L' ') + 1);
        text += line + L"\n";
    }
    writeUtf8(report, text);
    writeUtf8(report, L"exit code " + std::to_wstring(status) + L"\n");
    return 0;
}
