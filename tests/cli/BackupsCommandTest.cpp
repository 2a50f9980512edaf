// kestrune-cli backups: a character's backups newest first, as a table and as JSON.
#include "CliRunner.h"
#include "saving/FileTimeText.h"

namespace kestrune::clitest {
namespace {

// Runs the backups command on a character file with hand-made backups beside it and checks the
// exit status, the table, the JSON and the messages. Each test starts with Hero.d2s at level 20 in
// a fresh folder, and Backup adds copies whose level, inner name and modification time the test
// picks. The listing is ordered by that time, while the number comes from the file name and the
// count of differences from comparing a backup with the character file as it is now.
class CliBackups : public CliTest {
protected:
    void SetUp() override {
        hero_.name = "Hero";
        hero_.level = 20;
        file_ = Write(hero_).string();
    }
    // A backup of Hero at `level`, made at `time`, holding the character `name`.
    void Backup(const std::string& suffix, std::uint8_t level, std::int64_t time, const std::string& name = "Hero") {
        sample::SampleCharacter c = hero_;
        c.level = level;
        c.name = name;
        WriteBytes(file_ + suffix, sample::BuildCharacterFile(c));
        // The time is set after the write, since writing would stamp the file with the current
        // time.
        testfiles::SetModifiedTime(file_ + suffix, time);
    }
    sample::SampleCharacter hero_;
    // Kept as a string so that a backup's path is simply this plus its suffix.
    std::string file_;
};

TEST_F(CliBackups, NewestFirstByTimeNotNumberWithWhatEachHolds) {
    Backup(".bak0000", 7, 1700000300);  // a reused number: the newest
    Backup(".bak0001", 5, 1700000100, "Merlina");  // another character, under Hero's name
    Backup(".bak0002", 20, 1700000200);  // the same values as the character file
    // Too short to load, yet it must still be listed. It comes last because its time is the
    // oldest.
    WriteBytes(file_ + ".bak0003", {1, 2, 3});
    testfiles::SetModifiedTime(file_ + ".bak0003", 1600000000);
    // One size serves the three readable rows too: changing the name or the level leaves the
    // file's length as it was.
    const std::size_t size = fs::file_size(file_);

    RunResult run = Run({"backups", file_});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The table shows local time, so the expected text goes through the same conversion and the
    // test passes in any time zone. The JSON below gives UTC and can be compared with fixed text.
    const auto row = [&](std::int64_t time, const std::string& rest) { return LocalTimeText(time) + rest; };
    const std::string sz = std::to_string(size);
    const std::string pad(8 - sz.size(), ' ');
    // DIFFER against Hero at level 20: level 7 alone gives 1, the same values give 0, and Merlina
    // at level 5 gives 2, for name and level.
    const std::string expected = "Backups of " + file_ + ", newest first:\n"
        "TIME                     SIZE  NAME              LEVEL  EXPERIENCE  DIFFER  BACKUP\n" +
        row(1700000300, "  " + pad + sz + "  Hero                  7           0       1  Hero.d2s.bak0000\n") +
        row(1700000200, "  " + pad + sz + "  Hero                 20           0       0  Hero.d2s.bak0002\n") +
        row(1700000100, "  " + pad + sz + "  Merlina               5           0       2  Hero.d2s.bak0001\n");
    // Only the start is compared, because the row of the unreadable backup follows and ends in a
    // reason whose wording is left open.
    EXPECT_TRUE(run.out.starts_with(expected)) << run.out;
    EXPECT_NE(run.out.find(row(1600000000, "         3  -                     -           -       -  Hero.d2s.bak0003: does not load: ")),
              std::string::npos)
        << run.out;

    run = Run({"backups", "--json", file_});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json listing = ParsedJson(run.out);
    EXPECT_EQ(listing["character"], file_);
    const Json& backups = listing["backups"];
    ASSERT_EQ(backups.size(), 4u) << run.out;
    const Json newest = {{"file", "Hero.d2s.bak0000"}, {"path", file_ + ".bak0000"}, {"number", 0},
                         {"time", "2023-11-14T22:18:20Z"}, {"modified", 1700000300}, {"size", size},
                         {"name", "Hero"}, {"classIndex", 0}, {"level", 7}, {"experience", 0}, {"differences", 1}};
    EXPECT_EQ(backups[0], newest);
    EXPECT_EQ(backups[1]["file"], "Hero.d2s.bak0002");
    Json unreadable = backups[3];
    EXPECT_TRUE(unreadable["problem"].is_string()) << run.out;
    // With the free-worded reason taken out, comparing the whole object also proves that name,
    // level and differences are absent for a backup that does not load.
    unreadable.erase("problem");
    EXPECT_EQ(unreadable, (Json{{"file", "Hero.d2s.bak0003"}, {"path", file_ + ".bak0003"}, {"number", 3},
                                {"time", "2020-09-13T12:26:40Z"}, {"modified", 1600000000}, {"size", 3}}));
}

TEST_F(CliBackups, ACharacterFileThatDoesNotLoadStillHasItsBackupsListed) {
    Backup(".bak0000", 7, 1700000300);
    WriteBytes(file_, {1, 2, 3});
    RunResult run = Run({"backups", "--json", file_});
    ASSERT_EQ(run.status, 0) << run.err;
    // The damaged character file costs one warning line on stderr. Stdout holds only the JSON, so
    // it still parses.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("warning"), std::string::npos) << run.err;
    const Json listing = ParsedJson(run.out);
    EXPECT_TRUE(listing["characterProblem"].is_string()) << run.out;
    EXPECT_EQ(listing["backups"][0]["level"], 7);
    // Null and not 0, since 0 would say that the backup holds the same values as the character
    // file.
    EXPECT_TRUE(listing["backups"][0]["differences"].is_null()) << run.out;

    EXPECT_TRUE(run.err.ends_with(". The values that differ are not counted.\n")) << run.err;

    // Without backups there is nothing to show: an error, its reason and what it means as sentences.
    fs::remove(file_ + ".bak0000");
    // The same damaged file now exits with 1: the status was 0 above only because there was a
    // backup to list.
    run = Run({"backups", file_});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.ends_with("The file is not loaded. It has no backups.\n")) << run.err;
    fs::remove(file_);
    EXPECT_TRUE(Run({"backups", file_}).err.ends_with(": No such file or directory. It has no backups.\n"));
}

// A folder's name is bytes: one that is not UTF-8 still gives JSON that a parser reads, with
// U+FFFD in place of the byte, and the character's 8-bit name as UTF-8.
TEST_F(CliBackups, JsonIsValidUtf8WhateverTheFolderIsCalled) {
    // A lone 0xE9 byte is not valid UTF-8. It should come back as U+FFFD, the bytes EF BF BD in
    // the expected path.
    const fs::path folder = dir_ / "saves\xE9";
    fs::create_directory(folder);
    sample::SampleCharacter c = hero_;
    c.name = "Her\xF3";
    const fs::path character = folder / "Hero.d2s";
    WriteBytes(character, sample::BuildCharacterFile(hero_));
    WriteBytes(character.string() + ".bak0000", sample::BuildCharacterFile(c));

    const RunResult run = Run({"backups", "--json", character.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // All output is ASCII, so other characters have to arrive as JSON escapes, which the parser
    // turns back into UTF-8.
    EXPECT_TRUE(std::all_of(run.out.begin(), run.out.end(), [](unsigned char ch) { return ch < 0x80; })) << run.out;
    const Json listing = ParsedJson(run.out);
    const std::string shownFolder = (dir_ / "saves\xEF\xBF\xBD").string();
    EXPECT_EQ(listing["character"], shownFolder + "/Hero.d2s");
    ASSERT_EQ(listing["backups"].size(), 1u) << run.out;
    EXPECT_EQ(listing["backups"][0]["path"], shownFolder + "/Hero.d2s.bak0000");
    // The name's byte 0xF3 is read as U+00F3, which is C3 B3 in UTF-8.
    EXPECT_EQ(listing["backups"][0]["name"], "Her\xC3\xB3");
}

TEST_F(CliBackups, NoBackupsAndUsage) {
    RunResult run = Run({"backups", file_});
    // For a character file that loads, having no backups is a normal answer with status 0, and the
    // JSON holds an empty array.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "No backups of " + file_ + ".\n");
    EXPECT_EQ(ParsedJson(Run({"backups", "--json", file_}).out), (Json{{"character", file_}, {"backups", Json::array()}}));

    // No file, two files, an unknown option, and standard input, which has no file name to find
    // backups by.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"backups"}, {"backups", file_, file_},
                                                 {"backups", "--bogus", file_}, {"backups", "-"}}) {
        run = Run(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
    run = Run({"backups", "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.find("Usage: kestrune-cli backups [--json] FILE"), 0u) << run.out;
}

}  // namespace
}  // namespace kestrune::clitest
