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

} // namespace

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

    // The data ends at the reported size, less one closing zero byte.
    const auto length = buffer[size - 1] == 0 ? size - 1 : size;
    const std::string_view data(reinterpret_cast<const char*>(buffer.data()), length);
    switch (type) {
    case registryText:
        KeyVal = data;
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
            path += "\\MSINFO32.EXE";
            if (!services.fileExists(path)) return SysInfoResult::Unavailable;
        }
        // A value of another type leaves the path empty: there is nothing to start.
        if (!path.empty() && services.startProgram(path)) return SysInfoResult::Started;
    } catch (const std::exception&) {}
    return SysInfoResult::Unavailable;
}

} // namespace about
