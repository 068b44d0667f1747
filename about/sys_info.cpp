// SPDX-License-Identifier: GPL-3.0-or-later
#include "sys_info.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace about {
namespace {

constexpr std::uint32_t bufferSize = 1024;

// Closes an opened key on every way out, the thrown error included.
class KeyCloser {
  public:
    KeyCloser(SystemServices& services, RegistryKey key) : services_(services), key_(key) {}
    ~KeyCloser() { services_.closeKey(key_); }
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;

  private:
    SystemServices& services_;
    RegistryKey key_;
};

// The bytes taken from the last to the first as the digits of one number base
// 256; a number stored in fewer bytes (its zero top byte cut off) reads the same.
std::string numberText(std::string_view bytes) {
    std::uint32_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        number = number * 256 + static_cast<unsigned char>(*byte);
    }
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return std::string(digits.data(), end);
}

// A text value's data without the zero bytes that close it. An installer that
// counts the closing zero twice leaves two of them; both go, so that the text
// is the path that was meant.
std::string_view withoutClosingZeros(std::string_view data) {
    const auto end = data.find_last_not_of('\0');
    return end == std::string_view::npos ? std::string_view() : data.substr(0, end + 1);
}

} // namespace

bool isAbsoluteWindowsPath(std::string_view path) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const bool drivePath = path.size() >= 3 && isLetter(path[0]) && path[1] == ':' && path[2] == '\\';
    const bool uncPath = path.size() > 2 && path[0] == '\\' && path[1] == '\\' && path[2] != '\\';
    return drivePath || uncPath;
}

bool GetKeyValue(SystemServices& services, RegistryKey KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    RegistryKey key = 0;
    if (services.openKey(KeyRoot, KeyName, key) != 0) {
        KeyVal.clear();
        return false;
    }
    const KeyCloser closer(services, key);

    std::array<unsigned char, bufferSize> buffer{};
    std::uint32_t size = bufferSize;
    std::uint32_t type = 0;
    if (services.queryValue(key, SubKeyRef, type, buffer.data(), size) != 0) {
        KeyVal.clear();
        return false;
    }
    if (size == 0) throw RegistryValueError("registry value without data");
    if (size > bufferSize) throw RegistryValueError("registry value larger than its buffer");

    // The data ends at the reported size.
    const std::string_view data(reinterpret_cast<const char*>(buffer.data()), size);
    switch (type) {
    case registryText:
        KeyVal = withoutClosingZeros(data);
        break;
    case registryNumber:
        KeyVal = numberText(data);
        break;
    default:
        break;
    }
    return true;
}

SysInfoResult StartSysInfo(SystemServices& services) {
    try {
        std::string path;
        if (!GetKeyValue(services, localMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path)) {
            if (!GetKeyValue(services, localMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO",
                             path)) {
                return SysInfoResult::Unavailable;
            }
            // A folder that is empty (a value of another type) or relative would
            // name a file in whatever folder the program happens to run in.
            if (!isAbsoluteWindowsPath(path)) return SysInfoResult::Unavailable;
            path += "\\MSINFO32.EXE";
            if (!services.fileExists(path)) return SysInfoResult::Unavailable;
        }
        // Only a full path is started: an empty one names nothing, and a
        // relative one a program of that name in the current folder.
        if (isAbsoluteWindowsPath(path) && services.startProgram(path)) return SysInfoResult::Started;
    } catch (const std::exception&) {}
    return SysInfoResult::Unavailable;
}

} // namespace about
