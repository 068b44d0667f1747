// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's services where there is no system registry and no
// system-information tool: no key opens, so the launcher ends with its message.
#include "system_services.h"

namespace about {
namespace {

constexpr long keyNotFound = 2;

class NoRegistryServices final : public SystemServices {
  public:
    long openKey(RegistryKey, const std::string&, RegistryKey&) override { return keyNotFound; }
    long queryValue(RegistryKey, const std::string&, std::uint32_t&, unsigned char*,
                    std::uint32_t&) override {
        return keyNotFound;
    }
    void closeKey(RegistryKey) noexcept override {}
    bool fileExists(const std::string&) override { return false; }
    bool startProgram(const std::string&) override { return false; }
};

} // namespace

SystemServices& platformServices() {
    static NoRegistryServices services;
    return services;
}

} // namespace about
