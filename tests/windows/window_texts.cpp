// SPDX-License-Identifier: GPL-3.0-or-later
// For the installer check: prints, in UTF-8, a line for the text of each
// static control of every visible top-level window with the given title, so
// that a native message box's words can be read.
// Usage: window_texts.exe TITLE
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

void printUtf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fputc('\n', stdout);
}

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK printStatic(HWND child, LPARAM) {
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    if (_wcsicmp(className, L"Static") == 0 && IsWindowVisible(child)) {
        const std::wstring text = textOf(child);
        if (!text.empty()) printUtf8(text);
    }
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM title) {
    if (IsWindowVisible(window) && textOf(window) == reinterpret_cast<const wchar_t*>(title))
        EnumChildWindows(window, printStatic, 0);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fputs("usage: window_texts.exe TITLE\n", stderr);
        return 2;
    }
    EnumWindows(printWindow, reinterpret_cast<LPARAM>(argv[1]));
    return 0;
}
