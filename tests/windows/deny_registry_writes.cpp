// SPDX-License-Identifier: GPL-3.0-or-later
// For the installer check: creates a registry key (if missing) and gives it a
// security descriptor that lets everyone read it and no one change it, as a
// locked-down machine's policy would. With "allow", gives it back full access.
// Usage: deny_registry_writes.exe HKLM|HKCU KEY [allow]
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <sddl.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::wcscmp(argv[3], L"allow") != 0)) {
        std::fputs("usage: deny_registry_writes.exe HKLM|HKCU KEY [allow]\n", stderr);
        return 2;
    }
    const HKEY root = std::wcscmp(argv[1], L"HKLM") == 0 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    HKEY key = nullptr;
    LONG status =
        RegCreateKeyExW(root, argv[2], 0, nullptr, 0, WRITE_DAC | KEY_WOW64_64KEY, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) {
        std::fprintf(stderr, "RegCreateKeyExW failed: %ld\n", status);
        return 1;
    }
    // Protected DACL: read for everyone, and full control too when allowed.
    const wchar_t* sddl = argc == 4 ? L"D:P(A;;KA;;;WD)" : L"D:P(A;;KR;;;WD)";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor, nullptr)) {
        std::fprintf(stderr, "ConvertStringSecurityDescriptorToSecurityDescriptorW failed: %lu\n",
                     GetLastError());
        return 1;
    }
    status = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) {
        std::fprintf(stderr, "RegSetKeySecurity failed: %ld\n", status);
        return 1;
    }
    return 0;
}
