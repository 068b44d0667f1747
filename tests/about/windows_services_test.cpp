// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows layer for real: registry keys that each test writes and removes,
// files in a folder of its own, and a marker program as the tool it starts.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "sys_info.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using about::RegistryKey;

// Keeps the handle's bits unchanged, so that a key opened by the services can be cast back to
// HKEY, as the handle test below does.
RegistryKey fromHkey(HKEY key) { return reinterpret_cast<RegistryKey>(key); }

// A name no other run uses at the same time: process id and tick count.
std::string uniqueName(std::string_view prefix) {
    // Room to spare: at most 10 digits for the process id, a dash and 20 digits for the 64-bit
    // tick count make 31, so neither conversion can run out of space and their error codes are not
    // looked at.
    std::array<char, 48> digits{};
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), GetCurrentProcessId()).ptr;
    *end++ = '-';
    end = std::to_chars(end, digits.data() + digits.size(), GetTickCount64()).ptr;
    // to_chars writes no closing zero, so the text is bounded by end. Process 1234 at tick 567890
    // gives the prefix followed by "1234-567890".
    return std::string(prefix) + std::string(digits.data(), end);
}

// Gives an empty string when the file cannot be opened, which a caller's comparison then reports
// as a mismatch.
std::string readFile(const std::string& name) {
    const HANDLE file =
        CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    // One read of up to 4096 bytes is enough for a marker report, which is a path shorter than
    // MAX_PATH and one word.
    std::string text(4096, '\0');
    DWORD read = 0;
    ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    CloseHandle(file);
    // Cuts the buffer to what arrived; after a failed read the count is still 0 and the text
    // becomes empty.
    text.resize(read);
    return text;
}

// True for folders as well as files; the clean-up in WindowsFiles depends on that to find the
// folders it has to remove.
bool exists(const std::string& name) { return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A key below HKEY_CURRENT_USER\Software, written for one test and removed after it.
class WindowsRegistry : public ::testing::Test {
  protected:
    void SetUp() override {
        keyName_ = uniqueName("Software\\Merotron tests\\run ");
        // Creates the missing parent key too. The key is not volatile, so it would outlive the run
        // if TearDown did not delete it.
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, keyName_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key_, nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        RegCloseKey(key_);
        // Takes the values and any subkeys along with the key.
        RegDeleteTreeA(HKEY_CURRENT_USER, keyName_.c_str());
        // RegDeleteKeyA refuses a key that still has subkeys, so the shared parent stays while
        // another run has its own key below it.
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Merotron tests");
    }

    void write(const char* name, DWORD type, const void* data, DWORD size) {
        ASSERT_EQ(RegSetValueExA(key_, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    }
    void writeText(const char* name, const std::string& text) {
        // The size of a REG_SZ value counts its closing zero, hence the one byte more than the
        // text's length.
        write(name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
    }

    // Hands over the root and the key's name, not key_, so the code under test has to open the key
    // itself with the rights it chooses.
    bool read(const char* name, std::string& keyVal) {
        return about::GetKeyValue(about::platformServices(), fromHkey(HKEY_CURRENT_USER), keyName_, name,
                                  keyVal);
    }

    std::string keyName_;
    HKEY key_ = nullptr;
};

TEST_F(WindowsRegistry, ReadsEachKindOfValue) {
    const std::string spacedPath = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
    // With its closing zero this takes 1024 bytes, the most that is expected to be read; one more
    // 'x' makes 1025 and must fail.
    const std::string longest(1023, 'x');
    // 0x105 is 256 + 5, so the expected text is "261", in decimal.
    const DWORD number = 0x00000105;
    // Shows that the number is taken as unsigned: read as signed it would come out as "-1".
    const DWORD largest = 0xFFFFFFFF;
    const BYTE binary[] = {1, 2, 3};
    writeText("text", spacedPath);
    writeText("longest text", longest);
    writeText("too long text", longest + 'x');
    write("number", REG_DWORD, &number, sizeof(number));
    write("largest number", REG_DWORD, &largest, sizeof(largest));
    write("binary", REG_BINARY, binary, sizeof(binary));

    struct Row {
        const char* value;
        bool result;
        std::string keyVal;
    };
    // Three outcomes are told apart: text and numbers replace keyVal, a failed read empties it,
    // and binary data counts as read but leaves it as it was.
    const Row rows[] = {
        {"text",           true,  spacedPath  },
        {"longest text",   true,  longest     },
        {"too long text",  false, ""          },
        {"number",         true,  "261"       },
        {"largest number", true,  "4294967295"},
        {"binary",         true,  "before"    },
        {"missing",        false, ""          },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        // Set afresh for each row, so that a string left alone can be told from one that was
        // emptied.
        std::string keyVal = "before";
        EXPECT_EQ(read(row.value, keyVal), row.result);
        EXPECT_EQ(keyVal, row.keyVal);
    }
}

TEST_F(WindowsRegistry, ValueWithoutDataIsAnError) {
    // The value exists but holds zero bytes, which is a different case from a missing value: it
    // throws and leaves keyVal alone, where a missing one returns false and empties it.
    write("empty", REG_BINARY, nullptr, 0);
    std::string keyVal = "before";
    EXPECT_THROW(read("empty", keyVal), about::RegistryValueError);
    EXPECT_EQ(keyVal, "before");
}

TEST_F(WindowsRegistry, MissingKeyIsNotRead) {
    std::string keyVal = "before";
    EXPECT_FALSE(about::GetKeyValue(about::platformServices(), fromHkey(HKEY_CURRENT_USER),
                                    keyName_ + "\\missing", "text", keyVal));
    EXPECT_EQ(keyVal, "");
}

TEST_F(WindowsRegistry, OpensForQueryingOnlyAndClosesForReal) {
    writeText("text", "value");
    about::SystemServices& services = about::platformServices();
    RegistryKey opened = 0;
    ASSERT_EQ(services.openKey(fromHkey(HKEY_CURRENT_USER), keyName_, opened), ERROR_SUCCESS);
    const HKEY handle = reinterpret_cast<HKEY>(opened);

    const char data[] = "changed";
    // key_ has full access to the same key, so a refusal here comes from the rights asked for by
    // openKey and not from the key's own permissions.
    EXPECT_EQ(RegSetValueExA(handle, "text", 0, REG_SZ, reinterpret_cast<const BYTE*>(data), sizeof(data)),
              ERROR_ACCESS_DENIED);
    DWORD size = 0;
    // Asks for the size only. Success proves the handle good before closeKey, which gives the same
    // query's failure afterwards its meaning.
    EXPECT_EQ(RegQueryValueExA(handle, "text", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);

    services.closeKey(opened);
    EXPECT_EQ(RegQueryValueExA(handle, "text", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
}

TEST(WindowsLocalMachine, IsTheSystemsRootAndReadsWithQueryRights) {
    EXPECT_EQ(about::localMachine, fromHkey(HKEY_LOCAL_MACHINE));
    std::string keyVal;
    // An ordinary user may query this key but not write to it, so the read would fail if the key
    // were opened with write access.
    EXPECT_TRUE(about::GetKeyValue(about::platformServices(), about::localMachine,
                                   "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "CurrentVersion",
                                   keyVal));
    EXPECT_FALSE(keyVal.empty());
}

// A folder of its own with a space in its name, removed after the test.
class WindowsFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        char temp[MAX_PATH] = {};
        ASSERT_GT(GetTempPathA(MAX_PATH, temp), 0u);
        // GetTempPathA ends its path with a backslash, so the folder's name can follow directly.
        folder_ = std::string(temp) + uniqueName("merotron test ");
        ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    }
    void TearDown() override {
        // Removes the files and folders that this test made, deepest first; a
        // marker program may take a moment to end and let go of its file.
        for (auto name = made_.rbegin(); name != made_.rend(); ++name) {
            // Waits about two seconds at most for each name (100 tries of 20 ms). Names that were
            // recorded but never created are passed over at once.
            for (int tries = 0; exists(*name) && tries < 100; ++tries) {
                // A name may be a file or a folder; DeleteFileA fails on a folder, and then
                // RemoveDirectoryA gets its turn.
                if (!DeleteFileA(name->c_str()) && !RemoveDirectoryA(name->c_str())) Sleep(20);
            }
        }
        // Works only on an empty folder, so it has to come after the loop.
        RemoveDirectoryA(folder_.c_str());
        // A null value removes the variable, so programs started by later tests do not inherit it.
        SetEnvironmentVariableA("MEROTRON_MARKER_FILE", nullptr);
        SetEnvironmentVariableA("MEROTRON_MARKER_RELEASE", nullptr);
    }

    std::string makeFolder(const std::string& name) {
        const std::string path = folder_ + "\\" + name;
        EXPECT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
        // TearDown walks this list backwards, so a folder must be recorded before anything put
        // inside it.
        made_.push_back(path);
        return path;
    }
    std::string copyMarker(const std::string& name) {
        char self[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, self, MAX_PATH);
        std::string marker = self;
        // Looks for the marker program beside the test program: the part up to and including the
        // last backslash is kept and the file name replaced.
        marker = marker.substr(0, marker.find_last_of('\\') + 1) + MARKER_PROGRAM;
        const std::string path = folder_ + "\\" + name;
        // TRUE makes the copy fail if the name is taken. A subfolder in the name must have been
        // made with makeFolder first. ASSERT_TRUE cannot be used here, since the function returns
        // a value.
        EXPECT_TRUE(CopyFileA(marker.c_str(), path.c_str(), TRUE)) << marker;
        made_.push_back(path);
        return path;
    }
    // Creates nothing; it only records the name, so that a file made later by the test or by the
    // marker program is removed too.
    std::string inFolder(const std::string& name) {
        made_.push_back(folder_ + "\\" + name);
        return made_.back();
    }

    std::string folder_;
    std::vector<std::string> made_;
};

TEST_F(WindowsFiles, FileExistsForFilesOnly) {
    const std::string file = copyMarker("MSINFO32.EXE");
    // The name ends like a program's, so only the file attributes can tell it from one.
    const std::string subfolder = makeFolder("MSINFO32 folder.EXE");
    about::SystemServices& services = about::platformServices();
    EXPECT_TRUE(services.fileExists(file));
    EXPECT_FALSE(services.fileExists(subfolder));
    EXPECT_FALSE(services.fileExists(folder_ + "\\missing.exe"));
    EXPECT_FALSE(services.fileExists(""));
    // Cut at the zero byte the name would be the folder, which exists.
    EXPECT_FALSE(services.fileExists(subfolder + std::string(1, '\0') + "\\MSINFO32.EXE"));
}

TEST_F(WindowsFiles, StartsTheFileNamedWithoutSplittingOrWaiting) {
    makeFolder("Prog Files");
    // Split at its first space, the path would name this program instead.
    copyMarker("Prog.exe");
    const std::string tool = copyMarker("Prog Files\\MSINFO32.EXE");
    const std::string marker = inFolder("marker.txt");
    const std::string release = inFolder("release.txt");
    // The marker program finds both names in the environment it inherits, so they must be set
    // before it is started.
    ASSERT_TRUE(SetEnvironmentVariableA("MEROTRON_MARKER_FILE", marker.c_str()));
    ASSERT_TRUE(SetEnvironmentVariableA("MEROTRON_MARKER_RELEASE", release.c_str()));

    ASSERT_TRUE(about::platformServices().startProgram(tool));
    // The tool waits for the release file: had the start waited, it would not have returned.
    EXPECT_FALSE(exists(marker));
    // The file's mere existence is the signal; it stays empty.
    const HANDLE file = CreateFileA(release.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);

    // Gives up after about 30 seconds (600 tries of 50 ms); the report then reads as empty and the
    // comparison fails.
    for (int tries = 0; !exists(marker) && tries < 600; ++tries)
        Sleep(50);
    const std::string report = readFile(marker);
    const std::string expected = tool + "\nnormal";
    // Ignores case because Windows may report the program's path in other letter case than it was
    // started with.
    EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, report.c_str(), -1, expected.c_str(), -1),
              CSTR_EQUAL)
        << report;
}

TEST_F(WindowsFiles, StartFailsWithoutAProgram) {
    about::SystemServices& services = about::platformServices();
    EXPECT_FALSE(services.startProgram(folder_ + "\\missing.exe"));
    EXPECT_FALSE(services.startProgram(""));
    EXPECT_FALSE(services.startProgram(makeFolder("tool")));
}

} // namespace

// The launcher end to end, through the two values under HKEY_LOCAL_MACHINE,
// run with the test's own folder as the current folder. It never changes a
// system that holds either value already: such a test is skipped.
class WindowsSysInfo : public WindowsFiles {
  protected:
    static constexpr const char* pathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    static constexpr const char* folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

    static bool keyExists(const char* key) {
        HKEY opened = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
            return false;
        RegCloseKey(opened);
        return true;
    }

    void SetUp() override {
        WindowsFiles::SetUp();
        std::string value;
        for (const auto& [key, name] : {
                 std::pair{pathKey,   "PATH"  },
                 std::pair{folderKey, "MSINFO"}
        }) {
            if (about::GetKeyValue(about::platformServices(), about::localMachine, key, name, value))
                GTEST_SKIP() << key << " holds " << name << " already";
        }
        // Must be noted before the first write, which creates a missing key; afterwards there is
        // no telling whether the test made it.
        pathKeyExisted_ = keyExists(pathKey);
        folderKeyExisted_ = keyExists(folderKey);
        ownsValues_ = true;

        char current[MAX_PATH] = {};
        GetCurrentDirectoryA(MAX_PATH, current);
        previousFolder_ = current;
        ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
        // The marker reports at once: the release file is there before it starts.
        const std::string marker = inFolder("marker.txt");
        const std::string release = inFolder("release.txt");
        ASSERT_TRUE(SetEnvironmentVariableA("MEROTRON_MARKER_FILE", marker.c_str()));
        ASSERT_TRUE(SetEnvironmentVariableA("MEROTRON_MARKER_RELEASE", release.c_str()));
        const HANDLE file = CreateFileA(release.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }
    void TearDown() override {
        if (ownsValues_) {
            RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, pathKey, "PATH");
            RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, folderKey, "MSINFO");
            // Only keys that the tests brought into being are deleted; one that was there before
            // loses just the value.
            if (!pathKeyExisted_) RegDeleteKeyA(HKEY_LOCAL_MACHINE, pathKey);
            if (!folderKeyExisted_) RegDeleteKeyA(HKEY_LOCAL_MACHINE, folderKey);
            // Windows does not remove a folder that is a process's current one, so this must come
            // before WindowsFiles::TearDown.
            SetCurrentDirectoryA(previousFolder_.c_str());
        }
        WindowsFiles::TearDown();
    }

    // Stores the bytes exactly as given and adds no closing zero, so each caller decides how its
    // text ends. Needs the right to write below HKEY_LOCAL_MACHINE.
    void write(const char* key, const char* name, DWORD type, const std::string& data) {
        HKEY opened = nullptr;
        ASSERT_EQ(
            RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr),
            ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(opened, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                                 static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
        RegCloseKey(opened);
    }
    static about::SysInfoResult start() { return about::StartSysInfo(about::platformServices()); }

    std::string previousFolder_;
    bool ownsValues_ = false;
    bool pathKeyExisted_ = false;
    bool folderKeyExisted_ = false;
};

TEST_F(WindowsSysInfo, StartsOnlyAFullPath) {
    copyMarker("marker.exe");
    makeFolder("x");
    copyMarker("x\\marker.exe");
    const std::string zero(1, '\0');
    // Each of these names a real copy of the marker, seen from the current folder, so the refusal
    // is due to the path being relative and not to a missing file.
    for (const std::string& path :
         {std::string("marker.exe"), std::string("x\\marker.exe"), std::string(".\\marker.exe")}) {
        SCOPED_TRACE(path);
        write(pathKey, "PATH", REG_SZ, path + zero);
        EXPECT_EQ(start(), about::SysInfoResult::Unavailable);
    }
}

TEST_F(WindowsSysInfo, TestsOnlyAFullFolder) {
    // The DWORD 261 turned into text would name this folder, so a number wrongly taken as a
    // relative folder would find a program to start.
    makeFolder("261");
    copyMarker("261\\MSINFO32.EXE");
    makeFolder("Info");
    copyMarker("Info\\MSINFO32.EXE");
    const DWORD number = 261;
    const struct {
        const char* name;
        DWORD type;
        std::string data;
    } folders[] = {
        {"expandable text",  REG_EXPAND_SZ, std::string("Info") + '\0'},
        {"binary",           REG_BINARY,    "Info"                    },
        {"a zero byte only", REG_SZ,        std::string(1,              '\0')},
        {"a number",                  REG_DWORD,                      std::string(reinterpret_cast<const char*>(&number),                      sizeof(number))},
        {"a relative folder",   REG_SZ,                std::string("Info") + '\0'  },
    };
    for (const auto& folder : folders) {
        SCOPED_TRACE(folder.name);
        // PATH is not written in this test, so the folder value is the only one that could lead to
        // a program.
        write(folderKey, "MSINFO", folder.type, folder.data);
        EXPECT_EQ(start(), about::SysInfoResult::Unavailable);
    }
}

TEST_F(WindowsSysInfo, StartsAPathWrittenWithTwoClosingZeros) {
    const std::string tool = copyMarker("MSINFO32.EXE");
    // One zero more than REG_SZ needs. If it stayed in the path, fileExists would refuse the name,
    // as it does any with a zero byte inside in the test above.
    write(pathKey, "PATH", REG_SZ, tool + std::string(2, '\0'));
    ASSERT_EQ(start(), about::SysInfoResult::Started);
    // The start does not wait for the program, so its report is polled for, again for about 30
    // seconds at most.
    for (int tries = 0; !exists(folder_ + "\\marker.txt") && tries < 600; ++tries)
        Sleep(50);
    EXPECT_TRUE(exists(folder_ + "\\marker.txt"));
}
