// SPDX-License-Identifier: GPL-3.0-or-later
// The README is the user's page: what an administrator, a publisher or a
// developer needs goes to docs/, and the README keeps a sentence and a link.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

constexpr std::uintmax_t readmeBound = 16000; // bytes: 16 kB

TEST(Readme, StaysWithinSixteenKilobytes) {
    const std::uintmax_t size = std::filesystem::file_size(std::string(SOURCE_DIR) + "/README.md");
    EXPECT_LE(size, readmeBound) << "README.md is " << size
                                 << " bytes: move the detail that is not the user's into docs/";
}

} // namespace
