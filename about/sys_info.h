// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system_services.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace about {

inline constexpr std::string_view sysInfoUnavailableMessage =
    "System Information Is Unavailable At This Time";

// A registry value read with a size that cannot be cut to: no data at all, or
// more than the buffer holds.
class RegistryValueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whether a path names a file by its full name: a drive letter, a colon and a
// backslash, or a network path behind two backslashes. Anything else depends
// on the current drive or folder.
bool isAbsoluteWindowsPath(std::string_view path);

// Reads the value SubKeyRef of the key KeyName below KeyRoot into KeyVal: a text
// without its closing zero bytes, a 32-bit number as its decimal digits; any
// other type leaves KeyVal as it was. False, with KeyVal emptied, when the key
// or the value cannot be read; throws RegistryValueError for a value without
// data. Every key opened here is closed before it returns.
bool GetKeyValue(SystemServices& services, RegistryKey KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

enum class SysInfoResult { Started, Unavailable };

// Starts the system-information tool found through the registry; only a full
// path is ever tested or started. Unavailable means the caller shows
// sysInfoUnavailableMessage.
SysInfoResult StartSysInfo(SystemServices& services);

} // namespace about
