/*
 * Each test writes a small Wine registry hive as text and checks one stage of the path from that
 * text to a folder on disk. FindRegistryText reads a value out of the text, MapWindowsPath turns a
 * Windows path into one inside a prefix, and LookUpSavePath does both for the system.reg of a
 * prefix on disk and reports what was missing. The Prefix tests write system.reg into dir_ and
 * replace it as they go, so their steps depend on order. The last test changes the process
 * environment and puts it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/files/WineRegistry.h"
#include "tests/support/TempFolder.h"

namespace kestrune::platformtest {
namespace {

// A hive as Wine writes it: escaped backslashes in names and strings, a time after the key.
const std::string kHive = R"(WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win32

[Software\\Blizzard Entertainment\\Diablo II] 1700000000
#time=1da1b2c3d4e5f60
"Install Path"="C:\\Program Files\\Diablo II"
"Save Path"="C:\\users\\bob\\Saved Games\\Diablo II\\"
"Resolution"=dword:00000001

[Software\\Other] 1700000001
"Save Path"="C:\\wrong\\"
)";

TEST(WineRegistry, FindsTheTextOfAValueUnderItsKey) {
    const RegistryValue found = FindRegistryText(kHive, kGameRegistryKey, kSavePathValue);
    EXPECT_TRUE(found.keyFound);
    EXPECT_EQ(found.text, std::optional<std::string>("C:\\users\\bob\\Saved Games\\Diablo II\\"));

    // Names are matched without regard to case.
    EXPECT_EQ(FindRegistryText(kHive, "SOFTWARE\\blizzard entertainment\\DIABLO II", "save path").text, found.text);

    // Three ways to get no text: the key is there without the value, the value is not a string, or
    // the key is absent. Only the last clears keyFound. The parent of an existing key counts as
    // absent, since the hive has no section of exactly that name.
    const RegistryValue noValue = FindRegistryText(kHive, kGameRegistryKey, "Missing");
    EXPECT_TRUE(noValue.keyFound);
    EXPECT_FALSE(noValue.text);
    EXPECT_FALSE(FindRegistryText(kHive, kGameRegistryKey, "Resolution").text) << "a dword is not text";
    EXPECT_FALSE(FindRegistryText(kHive, kGameRegistryKey32, kSavePathValue).keyFound);
    EXPECT_FALSE(FindRegistryText(kHive, "Software\\Blizzard Entertainment", kSavePathValue).keyFound);
}

// Each data string is pasted in after "Save Path"=, so its backslashes are the ones in the hive.
// The single byte \xe9 comes out as the two UTF-8 bytes C3 A9, \0 ends the text early, and \there
// is a tab followed by "here". Data of type hex, or without its closing quote, gives no text at
// all.
TEST(WineRegistry, ReadsEscapesAndTypedStrings) {
    const struct {
        const char* data;
        std::optional<std::string> text;
    } cases[] = {
        {R"("a\\b\"c")", "a\\b\"c"},
        {R"(str(2):"%USERPROFILE%\\Saves")", "%USERPROFILE%\\Saves"},
        {R"("caf\xe9\\x")", "caf\xC3\xA9\\x"},
        {R"("tab\there")", "tab\there"},
        {R"("first\0second")", "first"},
        {R"(hex:41,00)", std::nullopt},
        {R"("unterminated)", std::nullopt},
    };
    for (const auto& c : cases) {
        // This hive has neither the version line nor a time after the key, and the key must be
        // found all the same.
        const std::string hive = std::string("[Software\\\\Wow6432Node\\\\Blizzard Entertainment\\\\Diablo II]\n") +
                                 "\"Save Path\"=" + c.data + "\n";
        EXPECT_EQ(FindRegistryText(hive, kGameRegistryKey32, kSavePathValue).text, c.text) << c.data;
    }
}

TEST(WineRegistry, WindowsPathsMapIntoThePrefix) {
    // The prefix must not exist: drive C: falls back to drive_c only while there is no
    // dosdevices/c: in it. Other drives go through dosdevices with a lower-case letter, and a path
    // without a drive only gets its slashes turned.
    const std::string prefix = "/nonexistent-prefix";
    EXPECT_EQ(MapWindowsPath(prefix, "C:\\users\\bob\\Saved Games\\"), prefix + "/drive_c/users/bob/Saved Games/");
    EXPECT_EQ(MapWindowsPath(prefix, "d:\\saves"), prefix + "/dosdevices/d:/saves");
    EXPECT_EQ(MapWindowsPath(prefix, "Z:"), prefix + "/dosdevices/z:/");
    EXPECT_EQ(MapWindowsPath(prefix, "saves\\bob"), "saves/bob");
}

using Prefix = TempFolderTest;

TEST_F(Prefix, LooksUpTheSavePathInSystemReg) {
    const std::string prefix = dir_.string();
    // No system.reg: the key cannot be read.
    SavePathLookup lookup = LookUpSavePath(prefix);
    EXPECT_FALSE(lookup.keyReadable);
    EXPECT_FALSE(lookup.valueReadable);
    EXPECT_FALSE(LookUpSavePath(prefix + "/missing").keyReadable);

    // A 64-bit prefix keeps it under Wow6432Node; C: goes through dosdevices/c: once it exists.
    const std::string hive64 =
        "WINE REGISTRY Version 2\n#arch=win64\n\n"
        "[Software\\\\Wow6432Node\\\\Blizzard Entertainment\\\\Diablo II] 1700000000\n"
        "\"Save Path\"=\"C:\\\\users\\\\bob\\\\Saved Games\\\\Diablo II\\\\\"\n";
    WriteBytes(dir_ / "system.reg", Bytes(hive64.begin(), hive64.end()));
    lookup = LookUpSavePath(prefix);
    EXPECT_TRUE(lookup.keyReadable);
    EXPECT_TRUE(lookup.valueReadable);
    EXPECT_EQ(lookup.value, "C:\\users\\bob\\Saved Games\\Diablo II\\");
    EXPECT_EQ(lookup.folder, prefix + "/drive_c/users/bob/Saved Games/Diablo II/");

    fs::create_directories(dir_ / "drive_c");
    fs::create_directories(dir_ / "dosdevices");
    // The link target is relative to the dosdevices folder, so ../drive_c is the drive_c of this
    // prefix. The same hive now yields another folder.
    fs::create_directory_symlink("../drive_c", dir_ / "dosdevices" / "c:");
    EXPECT_EQ(LookUpSavePath(prefix).folder, prefix + "/dosdevices/c:/users/bob/Saved Games/Diablo II/");

    // The plain key of a 32-bit prefix.
    WriteBytes(dir_ / "system.reg", Bytes(kHive.begin(), kHive.end()));
    EXPECT_EQ(LookUpSavePath(prefix).value, "C:\\users\\bob\\Saved Games\\Diablo II\\");
}

// keyReadable and valueReadable are separate answers: in each case here the key is readable, and
// only the value decides the rest. 255 characters and the closing zero make 256 and fit; 256
// characters would need 257. An unreadable value must leave the folder empty.
TEST_F(Prefix, AKeyWithoutAReadableValueIsTheSecondQuestion) {
    const auto hiveWith = [](const std::string& valueLine) {
        const std::string text = "[Software\\\\Blizzard Entertainment\\\\Diablo II] 1\n" + valueLine + "\n";
        return Bytes(text.begin(), text.end());
    };
    const struct {
        std::string line;
        bool valueReadable;
    } cases[] = {
        {"\"Install Path\"=\"C:\\\\Games\"", false},
        {"\"Save Path\"=dword:00000001", false},
        {"\"Save Path\"=\"" + std::string(255, 'a') + "\"", true},   // fills the buffer with its zero
        {"\"Save Path\"=\"" + std::string(256, 'a') + "\"", false},  // does not fit
    };
    for (const auto& c : cases) {
        WriteBytes(dir_ / "system.reg", hiveWith(c.line));
        const SavePathLookup lookup = LookUpSavePath(dir_.string());
        EXPECT_TRUE(lookup.keyReadable) << c.line;
        EXPECT_EQ(lookup.valueReadable, c.valueReadable) << c.line;
        if (!c.valueReadable) {
            EXPECT_TRUE(lookup.folder.empty());
        }
    }
}

TEST_F(Prefix, TheLookupSaysWhatWasMissing) {
    const std::string key = "[Software\\\\Blizzard Entertainment\\\\Diablo II] 1\n";
    const std::string header = "WINE REGISTRY Version 2\n";
    // The literal "\x7f" is split from "ELF" because E is a hex digit and would otherwise be read
    // as part of the escape.
    const struct {
        std::optional<std::string> hive;  // none: no system.reg at all
        RegistryMiss miss;
    } cases[] = {
        {std::nullopt, RegistryMiss::NoHive},
        {header + "[Software\\\\Other] 1\n", RegistryMiss::NoKey},
        {"\x7f" "ELF garbage\n", RegistryMiss::NotAHive},
        {header + key + "\"Other\"=\"x\"\n", RegistryMiss::NoValue},
        {header + key + "\"Save Path\"=hex:41,00\n", RegistryMiss::NotText},
        {header + key + "\"Save Path\"=\"" + std::string(300, 'a') + "\"\n", RegistryMiss::TooLong},
        {header + key + "\"Save Path\"=\"C:\\\\saves\"\n", RegistryMiss::None},
    };
    const fs::path hive = dir_ / "system.reg";
    for (const auto& c : cases) {
        // Clears the file of the case before, so that the case without a hive really finds none.
        // Removing a file that is not there is no error.
        fs::remove(hive);
        if (c.hive) WriteBytes(hive, Bytes(c.hive->begin(), c.hive->end()));
        const SavePathLookup lookup = LookUpSavePath(dir_.string());
        EXPECT_EQ(lookup.miss, c.miss) << c.hive.value_or("(none)");
        EXPECT_EQ(lookup.prefix, dir_.string());
        EXPECT_EQ(lookup.hive, hive.string());
    }
    // The last case left a regular file here, which would also keep create_directory from making a
    // folder of that name. The two reasons expected below are the system's texts for ENOENT and
    // EISDIR.
    fs::remove(hive);
    EXPECT_EQ(LookUpSavePath(dir_.string()).hiveReason, "No such file or directory");
    fs::create_directory(hive);
    EXPECT_EQ(LookUpSavePath(dir_.string()).hiveReason, "Is a directory");
}

TEST(WineRegistry, ThePrefixIsWineprefixOrDotWineInHome) {
    const char* oldPrefix = std::getenv("WINEPREFIX");
    // Copied at once, because setenv may invalidate the pointer that getenv returned. Afterwards
    // oldPrefix only tells whether the variable was set.
    const std::string saved = oldPrefix ? oldPrefix : "";
    ::setenv("WINEPREFIX", "/opt/games/prefix", 1);
    EXPECT_EQ(WinePrefix(), "/opt/games/prefix");
    ::setenv("WINEPREFIX", "", 1);
    // An empty WINEPREFIX counts as unset, so the default in the home folder applies. Without HOME
    // there is nothing to compare with.
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(WinePrefix(), std::string(home) + "/.wine");
    }
    // A variable that was unset is removed again rather than left empty. The checks above are
    // EXPECTs, which do not end the test, so a failed one still gets here.
    if (oldPrefix) ::setenv("WINEPREFIX", saved.c_str(), 1);
    else ::unsetenv("WINEPREFIX");
}

}  // namespace
}  // namespace kestrune::platformtest
