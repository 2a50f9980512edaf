// kestrune-cli folders' work without the printing: the search of a home with 50 Wine prefixes
// (ten each of wineprefixes, Lutris's ~/Games, Bottles, PlayOnLinux and Proton), each with a
// system.reg of some 200 keys and a save folder of 20 characters, every character loaded with
// all checks. Goal: at most 50 ms; the columns goal_ms and met (1 or 0) say whether it was
// met.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/PosixFileServices.h"
#include "platform/files/PrefixSearch.h"
#include "saving/FolderCharacters.h"
#include "tools/SampleCharacter.h"

namespace {

namespace fs = std::filesystem;
using namespace kestrune;

constexpr int kPrefixesPerPlace = 10;
constexpr int kCharactersPerFolder = 20;
constexpr double kGoalMilliseconds = 50;

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A hive with other software's keys around the game's, as an installed prefix has.
std::string Hive() {
    std::string hive = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n";
    for (int i = 0; i < 200; ++i) {
        hive += "[Software\\\\Vendor" + std::to_string(i) + "\\\\Product] 1700000000\n#time=1da1b2c3d4e5f60\n";
        hive += "\"Install Path\"=\"C:\\\\Program Files\\\\Product " + std::to_string(i) + "\"\n";
        hive += "\"Version\"=dword:00000001\n\n";
        if (i == 120) {
            hive += "[Software\\\\Blizzard Entertainment\\\\Diablo II] 1700000000\n";
            hive += "\"Save Path\"=\"C:\\\\users\\\\player\\\\Saved Games\\\\Diablo II\\\\\"\n\n";
        }
    }
    return hive;
}

void MakePrefix(const fs::path& prefix, const std::string& hive) {
    const fs::path saves = prefix / "drive_c/users/player/Saved Games/Diablo II";
    fs::create_directories(saves);
    WriteFile(prefix / "system.reg", hive);
    for (int i = 0; i < kCharactersPerFolder; ++i) {
        sample::SampleCharacter c = sample::TypicalCharacter();
        c.name = "Hero" + std::to_string(i);
        const auto bytes = sample::BuildCharacterFile(c);
        std::ofstream(saves / (c.name + ".d2s"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
}

// The fake home, made once and removed when the program ends.
struct FakeHome {
    fs::path root;
    FakeHome() {
        std::string pattern = (fs::temp_directory_path() / "kestrune-folders-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        const std::string hive = Hive();
        for (int i = 0; i < kPrefixesPerPlace; ++i) {
            const std::string n = std::to_string(i);
            MakePrefix(root / ".local/share/wineprefixes" / ("game" + n), hive);
            MakePrefix(root / "Games" / ("diablo-ii-" + n), hive);
            MakePrefix(root / ".local/share/bottles/bottles" / ("bottle" + n), hive);
            MakePrefix(root / ".PlayOnLinux/wineprefix" / ("pol" + n), hive);
            MakePrefix(root / ".local/share/Steam/steamapps/compatdata" / std::to_string(2536520 + i) / "pfx", hive);
        }
    }
    ~FakeHome() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

void FoldersOfFiftyPrefixes(benchmark::State& run) {
    static const FakeHome home;
    double total = 0;
    for (auto _ : run) {
        const auto start = std::chrono::steady_clock::now();
        const auto listing = ListPrefixCharacters(SystemFileServices(), FindWinePrefixes(home.root.string(), ""));
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (listing.size() != 5 * kPrefixesPerPlace) run.SkipWithError("not every prefix was found");
        benchmark::DoNotOptimize(listing.data());
    }
    const double mean = total / double(run.iterations());
    // The goal and whether this run met it, as columns (they stay in the aggregated rows).
    run.counters["goal_ms"] = kGoalMilliseconds;
    run.counters["met"] = mean <= kGoalMilliseconds ? 1 : 0;
    run.SetLabel("within " + std::to_string(int(kGoalMilliseconds)) + " ms: " +
                 (mean <= kGoalMilliseconds ? "met" : "NOT MET"));
}

BENCHMARK(FoldersOfFiftyPrefixes)->Unit(benchmark::kMillisecond);

}  // namespace
