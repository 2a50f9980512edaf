#pragma once
// Wine prefixes in a fake home, as players' tools leave them: a system.reg with or without the
// game's key, and a save folder under drive_c.
#include <filesystem>
#include <fstream>
#include <string>

namespace kestrune::testfiles {

namespace fs = std::filesystem;

// The game's key, under Wow6432Node when `wow64`, with "Save Path" = `savePath` (a Windows
// path; none when empty).
inline std::string GameHive(const std::string& savePath, bool wow64 = false) {
    std::string hive = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n";
    hive += wow64 ? "#arch=win64\n\n[Software\\\\Wow6432Node\\\\Blizzard Entertainment\\\\Diablo II] 1700000000\n"
                  : "#arch=win32\n\n[Software\\\\Blizzard Entertainment\\\\Diablo II] 1700000000\n";
    hive += "\"InstallPath\"=\"C:\\\\Program Files\\\\Diablo II\\\\\"\n";
    if (!savePath.empty()) {
        std::string escaped;
        for (char ch : savePath) escaped += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
        hive += "\"Save Path\"=\"" + escaped + "\"\n";
    }
    return hive;
}

inline void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The save path every good prefix of the tests names, and where it lies in the prefix.
inline constexpr const char* kWindowsSavePath = "C:\\users\\player\\Saved Games\\Diablo II\\";
inline fs::path SaveFolderIn(const fs::path& prefix) { return prefix / "drive_c/users/player/Saved Games/Diablo II"; }

// A prefix whose registry names its save folder, which exists; returns the folder.
inline fs::path MakeGoodPrefix(const fs::path& prefix, bool wow64 = false) {
    WriteText(prefix / "system.reg", GameHive(kWindowsSavePath, wow64));
    fs::create_directories(SaveFolderIn(prefix));
    return SaveFolderIn(prefix);
}

}  // namespace kestrune::testfiles
