// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace about {

// A registry key as the platform hands it out: an open key or a predefined root.
using RegistryKey = std::uintptr_t;

// The predefined root HKEY_LOCAL_MACHINE, with the platform's own value
// (0x80000002 widened with its sign to the width of a pointer).
inline constexpr RegistryKey localMachine =
    static_cast<RegistryKey>(static_cast<std::intptr_t>(static_cast<std::int32_t>(0x80000002u)));

// Registry value types that are told apart.
inline constexpr std::uint32_t registryText = 1;   // REG_SZ
inline constexpr std::uint32_t registryNumber = 4; // REG_DWORD, a 32-bit number

// The services of the platform that the system-information launcher uses. The
// registry calls keep the shape of the platform's own: a status of 0 is success.
class SystemServices {
  public:
    virtual ~SystemServices() = default;

    // Opens keyName below root with the right to read its values.
    virtual long openKey(RegistryKey root, const std::string& keyName, RegistryKey& opened) = 0;
    // Reads valueName of an open key into buffer; size is the buffer's size in
    // bytes on entry and the number of bytes of the value on return.
    virtual long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                            unsigned char* buffer, std::uint32_t& size) = 0;
    virtual void closeKey(RegistryKey key) noexcept = 0;

    // Whether a file (not a folder) of this full name exists.
    virtual bool fileExists(const std::string& fileName) = 0;
    // Starts the program of this file name in a normal window, without waiting;
    // the name is the program itself, never a command line to be split.
    virtual bool startProgram(const std::string& fileName) = 0;
};

// The services of the platform this program was built for.
SystemServices& platformServices();

} // namespace about
