// SPDX-License-Identifier: GPL-3.0-or-later
// For the installer check: changes the user's decimal separator as the
// Control Panel does, then tells every window that the regional settings
// changed (WM_SETTINGCHANGE "intl").
// Usage: set_decimal_separator.exe SEPARATOR
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2 || std::wcslen(argv[1]) == 0 || std::wcslen(argv[1]) > 3) {
        std::fputs("usage: set_decimal_separator.exe SEPARATOR (1 to 3 characters)\n", stderr);
        return 2;
    }
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, argv[1])) {
        std::fprintf(stderr, "SetLocaleInfoW failed: %lu\n", GetLastError());
        return 1;
    }
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 5000, &result);
    return 0;
}
