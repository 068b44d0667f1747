// SPDX-License-Identifier: GPL-3.0-or-later
// StartSysInfo and GetKeyValue over a fake registry, file system and launcher.
#include "sys_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using about::RegistryKey;

const std::string pathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// The second place to look. Its MSINFO value names a folder, to which the tool's file name is
// added, while PATH under the first key is the full name of the program.
const std::string folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// The fake's answer for a wrong root, a key that is not there and a value that is not there alike.
constexpr long fileNotFound = 2;
// The fake's answer when the stored bytes do not fit the caller's buffer.
constexpr long moreData = 234;

// Type and bytes are set independently, so a row can hold what a well-behaved writer would not
// store: text without its closing zero, several zeros, or no bytes at all.
struct Value {
    std::uint32_t type;
    std::string data; // the bytes as stored, a closing zero included where there is one
};

// A text value as the registry stores it, with its closing zero byte.
Value text(const std::string& value) { return {about::registryText, value + '\0'}; }

// Keys below HKEY_LOCAL_MACHINE; every handle it gives out must come back once.
class FakeServices final : public about::SystemServices {
  public:
    // Key name to value name to value. A key with an empty inner map exists but holds nothing,
    // which is a different case from a key that is absent: the first is opened and must be closed
    // again.
    std::map<std::string, std::map<std::string, Value>> keys;
    // Names are matched exactly, letter case included, so a row must spell a file just as the code
    // under test composes it.
    std::set<std::string> files;
    bool startSucceeds = true;

    // Holds every attempt in order, failed ones too. It therefore shows whether the second key was
    // tried at all, even where the outcome would be the same.
    std::vector<std::string> opened;
    std::vector<std::string> tested;
    std::vector<std::string> started;
    // Handles given out and not yet returned, with the key each stands for.
    std::map<RegistryKey, std::string> open;
    // Counts closes of a handle that is not open, such as a second close of the same one.
    int strayCloses = 0;

    long openKey(RegistryKey root, const std::string& keyName, RegistryKey& key) override {
        opened.push_back(keyName);
        // The attempt is already recorded at this point. On failure the caller's key is left as it
        // was and no handle is created, so there is nothing to close.
        if (root != about::localMachine || !keys.contains(keyName)) return fileNotFound;
        // Numbers are not reused, so closing an old handle twice cannot pass for closing a newer
        // one.
        key = nextHandle_++;
        open[key] = keyName;
        return 0;
    }

    // On entry size is the room in the buffer, and on return the number of bytes stored or needed.
    // A missing value leaves type and size untouched.
    long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, unsigned char* buffer,
                    std::uint32_t& size) override {
        // Both lookups throw for a handle that is not open, so reading after the key was closed
        // fails the test instead of returning data.
        const auto& values = keys.at(open.at(key));
        const auto value = values.find(valueName);
        if (value == values.end()) return fileNotFound;
        // Set before the size is checked, so the caller learns the type even when the data does
        // not fit.
        type = value->second.type;
        const auto needed = static_cast<std::uint32_t>(value->second.data.size());
        // Data that fills the buffer exactly still fits. With 1024 bytes of room, 1024 needed
        // bytes are copied, while 1025 give moreData with size set to 1025 and the buffer
        // unchanged.
        if (needed > size) {
            size = needed;
            return moreData;
        }
        // A value without data copies nothing and still succeeds, with size 0. The caller has to
        // handle that case itself.
        std::memcpy(buffer, value->second.data.data(), needed);
        size = needed;
        return 0;
    }

    void closeKey(RegistryKey key) noexcept override {
        // The function is noexcept, so a wrong close is counted here and reported later by
        // expectAllKeysClosed.
        if (open.erase(key) == 0) ++strayCloses;
    }

    bool fileExists(const std::string& fileName) override {
        // Recorded whether or not the file exists, so the test can check every name that was asked
        // about.
        tested.push_back(fileName);
        return files.contains(fileName);
    }

    bool startProgram(const std::string& fileName) override {
        // Recorded before the outcome is known: a failed start is still listed, which tells it
        // apart from a program that was never started.
        started.push_back(fileName);
        return startSucceeds;
    }

  private:
    RegistryKey nextHandle_ = 100;
};

// Called after the code under test has returned or thrown. The two checks together mean that each
// handle given out was closed exactly once.
void expectAllKeysClosed(const FakeServices& services) {
    EXPECT_TRUE(services.open.empty()) << services.open.size() << " key(s) left open";
    EXPECT_EQ(services.strayCloses, 0) << "closed a key that was not open";
}

// One registry and file system with the outcome expected from it. The names tested for existence
// have no field here, because the test holds them to a general rule instead of a list.
struct SysInfoCase {
    const char* name;
    std::map<std::string, std::map<std::string, Value>> keys;
    std::set<std::string> files;
    bool startSucceeds;
    about::SysInfoResult result;
    std::vector<std::string> opened;
    std::vector<std::string> started;
};

// The spaces show that the path is passed on as it stands, with no quotes added and no cut at the
// first space.
const std::string spacedPath = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
// With its closing zero exactly the 1024 bytes of the buffer.
const std::string longest = "C:\\" + std::string(1020, 'x');

using enum about::SysInfoResult;

// Several rows contain a file that a careless join would find, so that only the path check keeps
// it from being started. An empty folder would give \MSINFO32.EXE, and the number 0x105 read as
// text would give 261\MSINFO32.EXE. Where opened lists only pathKey, the first value counted as
// read even if nothing could be started from it, so the second key must stay untouched. Text of
// 1025 bytes counts as missing instead, and both keys are tried.
const SysInfoCase sysInfoCases[] = {
    {"first value started unchanged, second key not read",
     {{pathKey, {{"PATH", text(spacedPath)}}}, {folderKey, {{"MSINFO", text("C:\\Info")}}}},
     {"C:\\Info\\MSINFO32.EXE"},
     true,                                                                                                      Started,
     {pathKey},
     {spacedPath}                                                                                                                                    },
    {"first value started without testing that the file exists",
     {{pathKey, {{"PATH", text("C:\\nowhere.exe")}}}},
     {},
     true,                                                                                                      Started,
     {pathKey},
     {"C:\\nowhere.exe"}                                                                                                                             },
    {"first missing, folder with MSINFO32.EXE",
     {{folderKey, {{"MSINFO", text("C:\\Info")}}}},
     {"C:\\Info\\MSINFO32.EXE"},
     true,                                                                                                      Started,
     {pathKey, folderKey},
     {"C:\\Info\\MSINFO32.EXE"}                                                                                                                      },
    {"first key without the value, folder with MSINFO32.EXE",
     {{pathKey, {{"OTHER", text("C:\\x.exe")}}}, {folderKey, {{"MSINFO", text("C:\\Info")}}}},
     {"C:\\Info\\MSINFO32.EXE"},
     true,                                                                                                      Started,
     {pathKey, folderKey},
     {"C:\\Info\\MSINFO32.EXE"}                                                                                                                      },
    {"first missing, folder without MSINFO32.EXE",
     {{folderKey, {{"MSINFO", text("C:\\Info")}}}},
     {"C:\\Info\\msinfo.exe"},
     true,                                                                                                      Unavailable,
     {pathKey, folderKey},
     {}                                                                                                                                              },
    {"both values missing, the empty path never started",
     {{pathKey, {}}, {folderKey, {}}},
     {"\\MSINFO32.EXE", ""},
     true,                                                                                                      Unavailable,
     {pathKey, folderKey},
     {}                                                                                                                                              },
    {"both keys missing",                                           {},                               {}, true, Unavailable, {pathKey, folderKey}, {}},
    {"text of 1024 bytes fits the buffer",
     {{pathKey, {{"PATH", text(longest)}}}},
     {},
     true,                                                                                                      Started,
     {pathKey},
     {longest}                                                                                                                                       },
    {"text over 1024 bytes counts as missing",
     {{pathKey, {{"PATH", text(longest + 'x')}}}},
     {},
     true,                                                                                                      Unavailable,
     {pathKey, folderKey},
     {}                                                                                                                                              },
    {"another type counts as read, leaving nothing to start",
     {{pathKey, {{"PATH", {2, "C:\\x.exe" + std::string(1, '\0')}}}},
      {folderKey, {{"MSINFO", text("C:\\Info")}}}},
     {"C:\\Info\\MSINFO32.EXE"},
     true,                                                                                                      Unavailable,
     {pathKey},
     {}                                                                                                                                              },
    {"empty text counts as read, leaving nothing to start",
     {{pathKey, {{"PATH", text("")}}}, {folderKey, {{"MSINFO", text("C:\\Info")}}}},
     {"C:\\Info\\MSINFO32.EXE"},
     true,                                                                                                      Unavailable,
     {pathKey},
     {}                                                                                                                                              },
    {"value without data ends in the message, second key not read",
     {{pathKey, {{"PATH", {about::registryText, ""}}}}, {folderKey, {{"MSINFO", text("C:\\Info")}}}},
     {"C:\\Info\\MSINFO32.EXE"},
     true,                                                                                                      Unavailable,
     {pathKey},
     {}                                                                                                                                              },
    {"path with two closing zeros started without them",
     {{pathKey, {{"PATH", {about::registryText, spacedPath + std::string(2, '\0')}}}}},
     {},
     true,                                                                                                      Started,
     {pathKey},
     {spacedPath}                                                                                                                                    },
    {"network path started",
     {{pathKey, {{"PATH", text("\\\\server\\tools\\msinfo32.exe")}}}},
     {},
     true,                                                                                                      Started,
     {pathKey},
     {"\\\\server\\tools\\msinfo32.exe"}                                                                                                             },
    {"relative path never started",
     {{pathKey, {{"PATH", text("marker.exe")}}}},
     {"marker.exe"},
     true,                                                                                                      Unavailable,
     {pathKey},
     {}                                                                                                                                              },
    {"path into a parent folder never started",
     {{pathKey, {{"PATH", text("..\\x\\marker.exe")}}}},
     {},
     true,                                                                                                      Unavailable,
     {pathKey},
     {}                                                                                                                                              },
    {"path on the current drive's root never started",
     {{pathKey, {{"PATH", text("\\MSINFO32.EXE")}}}},
     {},
     true,                                                                                                      Unavailable,
     {pathKey},
     {}                                                                                                                                              },
    {"path relative to a drive's current folder never started",
     {{pathKey, {{"PATH", text("C:marker.exe")}}}},
     {},
     true,                                                                                                      Unavailable,
     {pathKey},
     {}                                                                                                                                              },
    {"folder of another text type never tested",
     {{folderKey, {{"MSINFO", {2, "C:\\Info" + std::string(1, '\0')}}}}},
     {"\\MSINFO32.EXE", "C:\\Info\\MSINFO32.EXE"},
     true,                                                                                                      Unavailable,
     {pathKey, folderKey},
     {}                                                                                                                                              },
    {"binary folder never tested",
     {{folderKey, {{"MSINFO", {3, "\x01\x02"}}}}},
     {"\\MSINFO32.EXE"},
     true,                                                                                                      Unavailable,
     {pathKey, folderKey},
     {}                                                                                                                                              },
    {"folder holding only a zero byte never tested",
     {{folderKey, {{"MSINFO", text("")}}}},
     {"\\MSINFO32.EXE"},
     true,                                                                                                      Unavailable,
     {pathKey, folderKey},
     {}                                                                                                                                              },
    {"number as folder never tested",
     {{folderKey, {{"MSINFO", {about::registryNumber, std::string("\x05\x01\x00\x00", 4)}}}}},
     {"261\\MSINFO32.EXE"},
     true,                                                                                                      Unavailable,
     {pathKey, folderKey},
     {}                                                                                                                                              },
    {"relative folder never tested",
     {{folderKey, {{"MSINFO", text("Info")}}}},
     {"Info\\MSINFO32.EXE"},
     true,                                                                                                      Unavailable,
     {pathKey, folderKey},
     {}                                                                                                                                              },
    {"network folder with MSINFO32.EXE",
     {{folderKey, {{"MSINFO", text("\\\\server\\tools")}}}},
     {"\\\\server\\tools\\MSINFO32.EXE"},
     true,                                                                                                      Started,
     {pathKey, folderKey},
     {"\\\\server\\tools\\MSINFO32.EXE"}                                                                                                             },
    {"start that fails ends in the message",
     {{pathKey, {{"PATH", text("C:\\x.exe")}}}},
     {},
     false,                                                                                                     Unavailable,
     {pathKey},
     {"C:\\x.exe"}                                                                                                                                   },
};

TEST(StartSysInfo, FollowsTheRegistryToTheTool) {
    for (const auto& row : sysInfoCases) {
        SCOPED_TRACE(row.name);
        // New for each row, so that records and open handles do not carry over to the next one.
        FakeServices services;
        services.keys = row.keys;
        services.files = row.files;
        services.startSucceeds = row.startSucceeds;

        // No row expects an exception. The value without data, for which GetKeyValue throws, has
        // to come out of here as Unavailable.
        EXPECT_EQ(about::StartSysInfo(services), row.result);
        // Vectors compare in order, so this also requires the first key to be tried before the
        // second.
        EXPECT_EQ(services.opened, row.opened);
        EXPECT_EQ(services.started, row.started);
        // Applies to every row: a relative name must be turned down before the file system is
        // asked, since the answer would depend on the current folder. The rule comes from
        // isAbsoluteWindowsPath, which has its own table below.
        for (const std::string& name : services.tested)
            EXPECT_TRUE(about::isAbsoluteWindowsPath(name)) << "tested " << name;
        expectAllKeysClosed(services);
    }
}

TEST(IsAbsoluteWindowsPath, AcceptsOnlyFullNames) {
    const struct {
        const char* path;
        bool absolute;
    } rows[] = {
        {"C:\\Windows\\msinfo32.exe",       true },
        {"c:\\",                            true },
        {"\\\\server\\share\\msinfo32.exe", true },
        {"\\\\?\\C:\\long\\msinfo32.exe",   true },
        {"",                                false},
        {"msinfo32.exe",                    false},
        {"..\\x\\msinfo32.exe",             false},
        {"\\msinfo32.exe",                  false},
        {"C:msinfo32.exe",                  false},
        {"C:",                              false},
        {"1:\\msinfo32.exe",                false},
        {"\\\\\\server\\msinfo32.exe",      false},
        {"261",                             false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(about::isAbsoluteWindowsPath(row.path), row.absolute) << row.path;
}

// keyVal is the text expected after the call, which starts from "before". A row that expects
// "before" therefore says that the call succeeded without writing to it.
struct KeyValueCase {
    const char* name;
    Value value;
    bool result;
    std::string keyVal;
};

// Strings with zero bytes inside are given with their length, as a plain literal would end at the
// first zero. Numbers are stored lowest byte first: 05 01 00 00 is 0x105, or 256 + 5 = 261, and 78
// 56 34 12 is 0x12345678, or 305419896. FF FF FF FF must read as 4294967295, so the number is
// unsigned. For text only the zeros at the end are cut: a, 0, b, 0 keeps its first three bytes.
const KeyValueCase keyValueCases[] = {
    {"text cut before its closing zero",       text("C:\\a b\\c.exe"),                          true,                             "C:\\a b\\c.exe"                                                      },
    {"text without a closing zero kept whole", {about::registryText, "abc"},                    true,                             "abc"                                                                 },
    {"every closing zero byte is cut",         {about::registryText, std::string("ab\0\0", 4)}, true,                             "ab"                                                                  },
    {"zero byte inside the text kept",
     {about::registryText, std::string("a\0b\0", 4)},
     true,                                                                                                                        std::string("a\0b",                                                     3)},
    {"text of zero bytes only reads empty",                                        {about::registryText, std::string(3, '\0')},                                                   true, ""                },
    {"number 0x00000105",                                        {about::registryNumber, std::string("\x05\x01\x00\x00", 4)},                                                                     true,   "261"},
    {"number with every byte used",                                        {about::registryNumber, "\x78\x56\x34\x12"},                                                           true,         "305419896"                                },
    {"largest number",                                        {about::registryNumber, "\xFF\xFF\xFF\xFF"},                                                                        true,                      "4294967295"},
    {"number zero",                                        {about::registryNumber, std::string(4, '\0')},                                                                           true,                       "0"                              },
    {"another type leaves the text as it was",                                        {3, "\x01\x02"},                                                true,                          "before"              },
};

TEST(GetKeyValue, ConvertsByType) {
    for (const auto& row : keyValueCases) {
        SCOPED_TRACE(row.name);
        FakeServices services;
        services.keys = {
            {pathKey, {{"PATH", row.value}}}
        };
        // Starts with a known text, so that a string left alone can be told from one that was
        // emptied.
        std::string keyVal = "before";

        EXPECT_EQ(about::GetKeyValue(services, about::localMachine, pathKey, "PATH", keyVal), row.result);
        EXPECT_EQ(keyVal, row.keyVal);
        expectAllKeysClosed(services);
    }
}

// Covers both ways to fail. First the key opens but has no value, so a handle must be closed; then
// the key itself is missing and there is no handle to close.
TEST(GetKeyValue, FailureEmptiesTheText) {
    FakeServices services;
    services.keys = {
        {pathKey, {}}
    };
    std::string keyVal = "before";
    EXPECT_FALSE(about::GetKeyValue(services, about::localMachine, pathKey, "PATH", keyVal));
    EXPECT_EQ(keyVal, "");

    // Set again, because the first call has already emptied it and the second check would
    // otherwise prove nothing.
    keyVal = "before";
    EXPECT_FALSE(about::GetKeyValue(services, about::localMachine, folderKey, "MSINFO", keyVal));
    EXPECT_EQ(keyVal, "");
    expectAllKeysClosed(services);
}

// Unlike a missing value, a text value of zero bytes is found and read successfully, yet has
// nothing to convert. It is reported by an exception instead of false.
TEST(GetKeyValue, ValueWithoutDataIsAnErrorAfterClosingTheKey) {
    FakeServices services;
    services.keys = {
        {pathKey, {{"PATH", {about::registryText, ""}}}}
    };
    std::string keyVal = "before";
    EXPECT_THROW(about::GetKeyValue(services, about::localMachine, pathKey, "PATH", keyVal),
                 about::RegistryValueError);
    // The exception leaves the caller's text as it was, whereas a plain failure empties it.
    EXPECT_EQ(keyVal, "before");
    // The key was opened before the exception arose, so it must be closed on that way out too.
    expectAllKeysClosed(services);
}

#ifndef _WIN32
// Uses the real services in place of the fake. The test is built only outside Windows, since on
// Windows the result would depend on the machine and the tool could really start.
TEST(PlatformServices, WithoutRegistryTheToolIsUnavailable) {
    EXPECT_EQ(about::StartSysInfo(about::platformServices()), Unavailable);
}
#endif

} // namespace
