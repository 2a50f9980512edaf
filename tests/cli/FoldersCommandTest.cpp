// kestrune-cli folders: the prefixes of a fake home, good and broken, with their characters.
#include <sys/stat.h>

#include "CliRunner.h"
#include "saving/FileTimeText.h"
#include "tests/support/FakeHome.h"

namespace kestrune::clitest {
namespace {

using testfiles::MakeGoodPrefix;
using testfiles::WriteText;

// Builds a home folder with Wine prefixes inside the test's folder and runs the folders command
// against it. HOME and WINEPREFIX are set for that one command through env, so the prefixes and
// environment of the user who runs the tests do not leak into the listing.
class CliFolders : public CliTest {
protected:
    // The tool with HOME at the fake home and no WINEPREFIX (or the one given).
    RunResult Folders(const std::vector<std::string>& args, const std::string& winePrefix = "") const {
        // WINEPREFIX is removed first, and an assignment added below puts it back with the test's
        // own value; env handles its options before its assignments.
        std::string command = "env -u WINEPREFIX HOME=" + testfiles::ShellQuote(home_.string());
        if (!winePrefix.empty()) command += " WINEPREFIX=" + testfiles::ShellQuote(winePrefix);
        command += " " + testfiles::ShellQuote(KESTRUNE_CLI_PATH) + " folders";
        for (const std::string& arg : args) command += " " + testfiles::ShellQuote(arg);
        return testfiles::RunProgram(command, dir_);
    }

    void WriteCharacter(const fs::path& folder, const std::string& name, std::uint8_t level, std::uint8_t status,
                        std::int64_t time) {
        // Class index 3 is what the listing shows as Paladin. In the tests status 4 gives hardcore
        // "yes" and status 0 gives "no".
        sample::SampleCharacter c;
        c.name = name;
        c.level = level;
        c.status = status;
        c.classIndex = 3;
        const fs::path path = folder / (name + ".d2s");
        WriteBytes(path, sample::BuildCharacterFile(c));
        // The time is set after the bytes are written, since writing would move it to the present.
        testfiles::SetModifiedTime(path, time);
    }

    // The folder is made canonical so that the paths the tests expect hold no symbolic link.
    // "home" is appended afterwards because it does not exist yet, and fs::canonical fails on a
    // missing path.
    fs::path home_ = fs::canonical(dir_) / "home";
};

TEST_F(CliFolders, ListsEachPrefixWithItsSaveFolderOrWhyAndItsCharacters) {
    const fs::path lutris = home_ / "Games/diablo-ii";
    const fs::path saves = MakeGoodPrefix(lutris);
    WriteText(home_ / ".config/lutris/games/diablo-ii-1.yml", "game:\n  prefix: " + lutris.string() + "\n");
    WriteCharacter(saves, "Paladino", 24, 4, 1700000000);
    WriteCharacter(saves, "Zealot", 3, 0, 1700000100);
    WriteBytes(saves / "Broken.d2s", {1, 2, 3});
    // Neither an empty file nor a pipe is read (a pipe would keep the listing waiting).
    WriteBytes(saves / "Empty.d2s", {});
    ASSERT_EQ(::mkfifo((saves / "Pipe.d2s").c_str(), 0600), 0);
    // This prefix is a bare folder without system.reg, so it is listed with a reason in place of a
    // save folder.
    fs::create_directories(home_ / ".local/share/bottles/bottles/empty");

    RunResult run = Folders({});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The expected start stops where the reason for Broken.d2s begins, so the wording of that
    // reason is left open. Broken.d2s comes first although it was written after the two
    // characters.
    const std::string expected =
        "Lutris: diablo-ii\n"
        "  prefix:      " + lutris.string() + "\n"
        "  found in:    " + (home_ / ".config/lutris/games/diablo-ii-1.yml").string() + "\n"
        "  save folder: " + saves.string() + "/\n"
        "  NAME              CLASS        LEVEL  HARDCORE  LAST SAVED           FILE\n"
        "  Broken.d2s: does not load: ";
    EXPECT_TRUE(run.out.starts_with(expected)) << run.out;
    // These lines are searched for one by one, so their order is not checked. The times go through
    // LocalTimeText because the text listing uses the local time zone, which differs between
    // machines.
    for (const std::string& line : std::vector<std::string>{"  Paladino          Paladin         24  yes       " + LocalTimeText(1700000000) + "  Paladino.d2s\n",
                                   "  Empty.d2s: does not load: the file is empty (0 bytes)\n",
                                   "  Pipe.d2s: does not load: the file is empty (0 bytes)\n",
                                   "  Zealot            Paladin          3  no        " + LocalTimeText(1700000100) + "  Zealot.d2s\n",
                                   "\nBottles: empty\n  prefix:      " + (home_ / ".local/share/bottles/bottles/empty").string() + "\n",
                                   "  no save folder: cannot read " + (home_ / ".local/share/bottles/bottles/empty/system.reg").string() +
                                       ": No such file or directory\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;

    run = Folders({"--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json prefixes = ParsedJson(run.out)["prefixes"];
    // Needed before indexing: prefixes is const, and a const Json array has no bounds check on
    // [0].
    ASSERT_GE(prefixes.size(), 2u) << run.out;
    Json lutrisPrefix = prefixes[0];
    const Json characters = lutrisPrefix["characters"];
    // The characters were copied out above; without them the rest of the object can be compared
    // whole, so a missing or an extra key fails the test.
    lutrisPrefix.erase("characters");
    EXPECT_EQ(lutrisPrefix, (Json{{"name", "Lutris: diablo-ii"}, {"source", "lutris"}, {"path", lutris.string()},
                                  {"foundIn", (home_ / ".config/lutris/games/diablo-ii-1.yml").string()},
                                  {"registry", (lutris / "system.reg").string()}, {"saveFolder", saves.string() + "/"}}));
    ASSERT_FALSE(characters.empty());
    EXPECT_EQ(characters[0]["file"], "Broken.d2s");
    // Unlike the text listing, JSON gives the time in UTC, so 1700000000 can be expected as a
    // fixed string. The search below compares the whole object.
    const Json paladino = {{"file", "Paladino.d2s"}, {"path", saves.string() + "/Paladino.d2s"}, {"name", "Paladino"},
                           {"class", "Paladin"}, {"classIndex", 3}, {"level", 24}, {"hardcore", true},
                           {"lastSaved", "2023-11-14T22:13:20Z"}, {"modified", 1700000000}};
    EXPECT_NE(std::find(characters.begin(), characters.end(), paladino), characters.end()) << run.out;
    const Json& bottles = prefixes.back();
    EXPECT_EQ(bottles["name"], "Bottles: empty");
    EXPECT_EQ(bottles["source"], "bottles");
    EXPECT_TRUE(bottles["saveFolder"].is_null());
    EXPECT_TRUE(bottles["problem"].get<std::string>().starts_with("cannot read ")) << run.out;
    // A prefix that cannot be read still has its characters as an empty array, not null, so a
    // reader can loop over it without a test.
    EXPECT_EQ(bottles["characters"], Json::array());
}

TEST_F(CliFolders, WineprefixComesFirstAndUsageIsChecked) {
    // This prefix lies outside the fake home, so WINEPREFIX is what leads the tool to it; .wine is
    // found in the home as well and must come later.
    const fs::path prefix = fs::canonical(dir_) / "own-prefix";
    MakeGoodPrefix(prefix);
    MakeGoodPrefix(home_ / ".wine");
    RunResult run = Folders({}, prefix.string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("WINEPREFIX: own-prefix\n")) << run.out;
    EXPECT_NE(run.out.find("\nWine: .wine\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  no characters\n"), std::string::npos) << run.out;

    // With the home emptied and WINEPREFIX unset, the prefix made above is still on disk but must
    // not be listed. Finding nothing counts as success, with status 0.
    fs::remove_all(home_);
    fs::create_directories(home_);
    run = Folders({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "No Wine prefix found.\n");
    EXPECT_EQ(ParsedJson(Folders({"--json"}).out), (Json{{"prefixes", Json::array()}}));

    // The command takes no file operands, so one is a usage error like an unknown option.
    EXPECT_EQ(Folders({"some-file"}).status, 2);
    EXPECT_EQ(Folders({"--bogus"}).status, 2);
    run = Folders({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: kestrune-cli folders [--json]\n")) << run.out;
}

}  // namespace
}  // namespace kestrune::clitest
