// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's services on Windows: the registry through advapi32, the file
// test and the program start through kernel32. Text passes in the ANSI code page.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "system_services.h"

namespace about {
namespace {

HKEY toHkey(RegistryKey key) { return reinterpret_cast<HKEY>(key); }

// A name with a zero byte inside would reach the system cut short, naming
// another file than the one asked about.
bool usableName(const std::string& name) { return !name.empty() && name.find('\0') == std::string::npos; }

class WindowsServices final : public SystemServices {
  public:
    long openKey(RegistryKey root, const std::string& keyName, RegistryKey& opened) override {
        // Reading values needs nothing more than the right to query them.
        HKEY key = nullptr;
        const LONG status = RegOpenKeyExA(toHkey(root), keyName.c_str(), 0, KEY_QUERY_VALUE, &key);
        if (status == ERROR_SUCCESS) opened = reinterpret_cast<RegistryKey>(key);
        return status;
    }

    long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, unsigned char* buffer,
                    std::uint32_t& size) override {
        DWORD valueType = 0;
        DWORD valueSize = size;
        const LONG status =
            RegQueryValueExA(toHkey(key), valueName.c_str(), nullptr, &valueType, buffer, &valueSize);
        type = valueType;
        size = valueSize;
        return status;
    }

    void closeKey(RegistryKey key) noexcept override { RegCloseKey(toHkey(key)); }

    bool fileExists(const std::string& fileName) override {
        if (!usableName(fileName)) return false;
        const DWORD attributes = GetFileAttributesA(fileName.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }

    bool startProgram(const std::string& fileName) override {
        if (!usableName(fileName)) return false;
        // The program is named by lpApplicationName, so a path with spaces is
        // never split; the command line only repeats it, quoted, as argument 0.
        std::string commandLine = "\"" + fileName + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(fileName.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process)) {
            return false;
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

} // namespace

SystemServices& platformServices() {
    static WindowsServices services;
    return services;
}

} // namespace about
