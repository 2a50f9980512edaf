// kestrune-cli set --dry-run against the real set, case by case: the same exit status, the
// same refusal, and the files the dry run says it would copy and write are exactly the files
// the real save then makes or changes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <set>
#include <sstream>

#include "tests/saving/SavingTestSupport.h"

namespace kestrune::savingtest {
namespace {

using RunResult = testfiles::CliRun;

using DryRunMatchesSave = CliSaveFolderTest;

// The files a dry run names as copied to, written or backed up to (paths as printed):
// "Would copy A to B.", "Would write P (N bytes)...", "... after a backup to B.".
std::set<std::string> NamedByDryRun(const std::string& out) {
    std::set<std::string> files;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t to = line.rfind(" to "), size = line.find(" (");
        if (line.starts_with("Would copy ") && to != std::string::npos) files.insert(line.substr(to + 4, line.size() - to - 5));
        if (line.starts_with("Would write ") && size != std::string::npos) files.insert(line.substr(12, size - 12));
        const std::string backup = " after a backup to ";
        if (const auto at = line.find(backup); at != std::string::npos)
            files.insert(line.substr(at + backup.size(), line.size() - at - backup.size() - 1));
    }
    return files;
}

// The files of the save folder that are new or hold other bytes than in `before` (links by the
// file they reach), as full paths.
std::set<std::string> Changed(const fs::path& folder, const std::map<std::string, Bytes>& before) {
    std::set<std::string> changed;
    for (const auto& [name, bytes] : Snapshot(folder)) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != bytes) changed.insert(fs::weakly_canonical(folder / name).string());
    }
    return changed;
}

// Makes a file that not even root may write (where the file system allows it).
bool MakeUnwritable(const fs::path& path) {
    if (::geteuid() != 0) {
        fs::permissions(path, fs::perms::owner_read);
        return true;
    }
    return std::system(("chattr +i " + testfiles::ShellQuote(path.string()) + " 2>/dev/null").c_str()) == 0;
}

void MakeWritable(const fs::path& path) {
    if (::geteuid() == 0) std::system(("chattr -i " + testfiles::ShellQuote(path.string()) + " 2>/dev/null").c_str());
}

TEST_F(DryRunMatchesSave, EveryCaseEndsAsTheDryRunSaid) {
    const std::string longName = std::string(248, 'x') + ".d2s";  // no room for ".bak0000"
    struct Case {
        const char* what;
        std::function<bool()> setUp;  // false: the case cannot be made here
        std::vector<std::string> args;                  // after "set FILE"
        int status;
        std::string file = "Bob.d2s";
    };
    const auto nothing = [] { return true; };
    const Case cases[] = {
        {"plain save", nothing, {"--level", "10"}, 0},
        {"rename with map files", nothing, {"--name", "New"}, 0},
        {"rename without map files", [this] {
             fs::remove(Path("Bob.ma0"));
             return fs::remove(Path("Bob.ma1"));
         }, {"--name", "New"}, 1},
        {"rename onto a character in another case", [this] { return !WriteCharacter("Merlina").empty(); },
         {"--name", "MERLINA"}, 1},
        {"--out new", nothing, {"--out", "out.d2s"}, 0},
        {"--out existing", [this] { return !WriteCharacter("Other").empty(); },
         {"--out", "Other.d2s"}, 1},
        {"--out existing, forced", [this] { return !WriteCharacter("Other").empty(); },
         {"--out", "Other.d2s", "--force"}, 0},
        {"--out through a link, forced", [this] {
             WriteCharacter("Other");
             fs::create_symlink("Other.d2s", Path("link.d2s"));
             return true;
         }, {"--out", "link.d2s", "--force"}, 0},
        {"--out through a dangling link", [this] {
             fs::create_symlink("made.d2s", Path("link.d2s"));
             return true;
         }, {"--out", "link.d2s"}, 0},
        {"no free backup name", [&] {
             WriteBytes(Path(longName), {7});
             return true;
         }, {"--out", longName, "--force"}, 1},
        {"unwritable character file", [this] { return MakeUnwritable(Path("Bob.d2s")); },
         {"--level", "10"}, 1},
        {"--out into a folder that does not exist", nothing, {"--out", "nowhere/out.d2s"}, 1},
        // Standard output is a file here (the runner's): it is still no file to put in place.
        {"--out /dev/stdout, forced", nothing, {"--out", "/dev/stdout", "--force"}, 1},
        {"--out a named pipe", [this] { return ::mkfifo(Path("pipe").c_str(), 0600) == 0; }, {"--out", "pipe"}, 1},
        {"--out a folder, forced", [this] { return fs::create_directory(Path("folder")); },
         {"--out", "folder", "--force"}, 1},
        {"standard input without --out", nothing, {"--level", "40"}, 2, "-"},
        {"a copy under another file name", [this] {
             fs::copy_file(Path("Bob.d2s"), Path("Bob copy.d2s"));
             return true;
         }, {"--level", "12"}, 1, "Bob copy.d2s"},
        {"a copy under another file name, renamed", [this] {
             for (const char* ext : {".d2s", ".key", ".ma0"})
                 fs::copy_file(Path(std::string("Bob") + ext), Path(std::string("bob_lvl30") + ext));
             return true;
         }, {"--name", "Robert"}, 0, "bob_lvl30.d2s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(dir_)) {
            MakeWritable(entry.path());
            fs::remove_all(entry.path());
        }
        fs::permissions(dir_, fs::perms::owner_all);
        WriteCharacter("Bob");
        if (!c.setUp()) {
            std::cout << "skipped, this file system cannot make it: " << c.what << '\n';
            continue;
        }
        std::vector<std::string> args = {"set", c.file};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto before = Snapshot(dir_);

        std::vector<std::string> dry = args;
        dry.push_back("--dry-run");
        const RunResult predicted = Run(dry);
        EXPECT_EQ(Snapshot(dir_), before) << "a dry run writes nothing";
        const RunResult real = Run(args);
        EXPECT_EQ(predicted.status, c.status) << predicted.out << predicted.err;
        EXPECT_EQ(real.status, predicted.status) << real.out << real.err;
        if (real.status != 0) {
            EXPECT_EQ(real.err, predicted.err);
            EXPECT_FALSE(real.err.empty());
            EXPECT_EQ(Snapshot(dir_), before);
            continue;
        }
        std::set<std::string> named;
        for (const std::string& path : NamedByDryRun(predicted.out)) {
            EXPECT_TRUE(fs::path(path).is_absolute()) << path;
            named.insert(fs::weakly_canonical(path).string());
        }
        EXPECT_FALSE(named.empty()) << predicted.out;
        EXPECT_EQ(Changed(dir_, before), named) << predicted.out;
        if (before.contains("link.d2s")) {
            EXPECT_TRUE(fs::is_symlink(Path("link.d2s"))) << "the link stays a link";
        }
    }
    MakeWritable(Path("Bob.d2s"));
}

}  // namespace
}  // namespace kestrune::savingtest
