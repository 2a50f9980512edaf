// kestrune-cli set: edits applied as the main window applies them, saved and loaded back.
#include "CliRunner.h"
#include "tests/support/Fixtures.h"

#include "tables/ExperienceTable.h"
#include "tables/GoldLimits.h"

namespace kestrune::clitest {
namespace {

using sample::SampleCharacter;

// Writes a sample character, runs set on it and reads the result back with show --json, so an edit
// counts as done only once it has been saved and loaded again. The tables of accepted edits use
// SetAndShow, which expects success; the tests of refusals build their own command lines and
// compare the folder and the bytes before and after.
class SetCommand : public CliTest {
protected:
    // Runs set FILE ARGS --out OUT and shows OUT as JSON.
    std::string SetAndShow(const SampleCharacter& character, const std::vector<std::string>& edits,
                           RunResult* setRun = nullptr) {
        const fs::path file = Write(character);
        const fs::path out = Path("out.d2s");
        fs::remove(out);  // --out never replaces a file without --force
        std::vector<std::string> args = {"set", file.string()};
        args.insert(args.end(), edits.begin(), edits.end());
        args.insert(args.end(), {"--out", out.string()});
        const RunResult run = Run(args);
        // Lets a caller look at the warnings of the set run, since the return value is the JSON
        // from show.
        if (setRun) *setRun = run;
        EXPECT_EQ(run.status, 0) << run.err;
        const RunResult show = Run({"show", "--json", out.string()});
        EXPECT_EQ(show.status, 0) << show.err;
        return show.out;
    }
};

// The level and experience agree, and the gold is below the level 10 limit of 100000, so saving
// this character unedited corrects nothing. The refusal tests rely on that to get one message.
SampleCharacter Base() {
    SampleCharacter c;
    c.name = "Base";
    c.level = 10;
    c.experience = ExperienceThreshold(10);
    c.goldPerson = 5000;
    return c;
}

// Gold that is absent from the file counts as 0, which is within the limits.
bool GoldWithinLimits(const SampleCharacter& c) {
    return c.goldPerson.value_or(0) <= PersonGoldLimit(c.level) && c.goldStash.value_or(0) <= StashGoldLimit(c.level);
}

TEST_F(SetCommand, NoEditsSavesTheFileByteForByte) {
    std::vector<SampleCharacter> characters = sample::DemoCharacters();
    SampleCharacter oddStatus = Base();
    oddStatus.name = "Odd";
    // An unusual status value must pass through load and save unchanged.
    oddStatus.status = 36;
    characters.push_back(oddStatus);
    int saved = 0;
    for (const SampleCharacter& character : characters) {
        // Saving lowers gold above the limits, so such a character could not come back byte for
        // byte; that correction has its own test below.
        if (!GoldWithinLimits(character)) continue;
        ++saved;
        const fs::path file = Write(character);
        const fs::path out = Path(character.name + ".out");
        const RunResult run = Run({"set", file.string(), "--out", out.string()});
        ASSERT_EQ(run.status, 0) << character.name << ": " << run.err;
        EXPECT_EQ(run.err, "") << character.name;
        // Compares whole files, so a change in a field that show does not print is caught as well.
        EXPECT_EQ(ReadBytes(out), ReadBytes(file)) << character.name;
    }
    // Keeps the test from passing with nearly all characters skipped.
    EXPECT_GE(saved, 4);  // the demo characters within their limits, and the odd status
}

TEST_F(SetCommand, GoldAboveTheLimitsIsCorrectedWithAWarning) {
    SampleCharacter c = Base();
    // At level 5 the limit is 50000 both on the person and in the stash.
    c.level = 5;
    c.experience = ExperienceThreshold(5);
    c.goldPerson = 60000;
    RunResult run;
    // There are no edits: saving alone brings the correction about.
    const std::string json = SetAndShow(c, {}, &run);
    EXPECT_NE(run.err.find("warning: Gold values > legal values for your Level.  Setting gold values to maximum legal values."),
              std::string::npos) << run.err;
    EXPECT_EQ(JsonNumber(json, "goldPerson"), 50000);
    // The stash held no gold, yet it is raised to its limit too: the correction sets both values
    // to the maximum and does not just cut the one that was too high.
    EXPECT_EQ(JsonNumber(json, "goldStash"), 50000);
}

TEST_F(SetCommand, EditsLoadBackWithTheRightValues) {
    // Both point fields are present here, so dropping one can be seen to leave the other in place.
    SampleCharacter withPoints = Base();
    withPoints.statPoints = 5;
    withPoints.skillPoints = 2;
    SampleCharacter dead = Base();
    dead.name = "Dead";
    dead.status = 12;
    dead.maxLife = {70};
    SampleCharacter fresh = Base();
    fresh.level = 5;
    fresh.experience = 0;
    // The field is absent from the file, not 0, so --gold must add it.
    fresh.goldPerson.reset();

    struct Case {
        const char* what;
        SampleCharacter base;
        std::vector<std::string> edits;
        // Wide enough for experience values such as 3520485254, which do not fit a signed 32-bit
        // number. Flags are written as 0 or 1.
        std::vector<std::pair<std::string, long long>> expected;
    };
    // Several rows depend on the order of the edits. Gold of 90000 is accepted at level 10, then
    // --level 3 lowers it to 30000 and sets the stash to 50000. Status 0 followed by 12 leaves a
    // dead hardcore character with life 1. Level and experience pull each other along: 14175 gives
    // level 6, and level 3 gives 1500.
    const Case cases[] = {
        {"stat points added", Base(), {"--stat-points", "5"}, {{"hasStatPoints", 1}, {"statPoints", 5}, {"life", 40}}},
        {"stat points dropped", withPoints, {"--stat-points=off"}, {{"hasStatPoints", 0}, {"hasSkillPoints", 1}, {"skillPoints", 2}}},
        {"skill points added", Base(), {"--skill-points", "3"}, {{"hasSkillPoints", 1}, {"skillPoints", 3}}},
        {"skill points dropped", withPoints, {"--skill-points", "OFF"}, {{"hasSkillPoints", 0}, {"statPoints", 5}}},
        {"points changed", withPoints, {"--stat-points", "9", "--skill-points=255"}, {{"statPoints", 9}, {"skillPoints", 255}}},
        {"gold dropped", Base(), {"--gold", "0"}, {{"goldPerson", 0}, {"experience", 57715}}},
        {"gold added", fresh, {"--gold=7000"}, {{"goldPerson", 7000}}},
        {"stash gold", Base(), {"--stash-gold", "100000"}, {{"goldStash", 100000}, {"goldPerson", 5000}}},
        {"current life", Base(), {"--life", "30", "--max-life", "35"}, {{"life", 30}, {"maxLife", 35}}},
        {"out of dead hardcore", dead, {"--status", "4", "--life", "33"}, {{"status", 4}, {"life", 33}, {"maxLife", 70}}},
        {"back into dead hardcore", dead, {"--status", "0", "--status", "12"}, {{"status", 12}, {"life", 1}, {"vitalsPos", 581}}},
        {"level keeps experience", fresh, {"--level", "5"}, {{"level", 5}, {"experience", 7875}}},
        {"experience sets level", fresh, {"--experience=14175"}, {{"level", 6}, {"experience", 14175}}},
        {"level lowers gold", Base(), {"--gold", "90000", "--level", "3"}, {{"level", 3}, {"experience", 1500}, {"goldPerson", 30000}, {"goldStash", 50000}}},
        {"blanks around a number", Base(), {"--strength", " 77\t"}, {{"strength", 77}}},
        {"maximize stats on the dead", dead, {"--maximize-stats"}, {{"status", 4}, {"level", 99}, {"experience", 3520485254}, {"title", 12}, {"strength", 9000}, {"life", 8000}, {"goldPerson", 5000}}},
        {"maximize gold", fresh, {"--maximize-gold"}, {{"goldPerson", 50000}, {"goldStash", 50000}}},
        {"title and location", Base(), {"--title", "2", "--location", "3"}, {{"title", 8}, {"location", 3}}},
        {"class by name", Base(), {"--class", "bARBARIAN"}, {{"classIndex", 4}}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        const std::string json = SetAndShow(tc.base, tc.edits);
        for (const auto& [key, value] : tc.expected) {
            // JsonBool has a value only for a JSON boolean; any other key is compared as a number,
            // so one table serves both.
            if (const auto flag = JsonBool(json, key)) EXPECT_EQ(*flag, value != 0) << key << "\n" << json;
            else EXPECT_EQ(JsonNumber(json, key), value) << key << "\n" << json;
        }
    }
}

TEST_F(SetCommand, SkillsInBothCopies) {
    SampleCharacter c = Base();
    // A level on a skill that no edit names, to show that setting skills 3 and 29 leaves it alone.
    c.skills[4] = 6;
    std::string json = SetAndShow(c, {"--skill", "3=17", "--skill=29=0"});
    std::vector<long long> skills = JsonArray(json, "skillLevels");
    // Stops here if the array is short, since the lines below index into it.
    ASSERT_EQ(skills.size(), 30u);
    EXPECT_EQ(skills[3], 17);
    EXPECT_EQ(skills[4], 6);

    // Given twice, the option must still end at 20 for all thirty skills and not add up.
    json = SetAndShow(c, {"--maximize-skills", "--maximize-skills"});
    EXPECT_EQ(JsonArray(json, "skillLevels"), std::vector<long long>(30, 20));

    // A new class starts from its own row, which loading left at 0.
    json = SetAndShow(c, {"--class", "2", "--skill", "0=1"});
    skills = JsonArray(json, "skillLevels");
    EXPECT_EQ(JsonNumber(json, "classIndex"), 2);
    EXPECT_EQ(skills[0], 1);
    // The 6 belonged to the old class and must not carry over to the new one.
    EXPECT_EQ(skills[4], 0);
}

TEST_F(SetCommand, NameIsStoredAsLatin1) {
    // The argument is UTF-8, as a terminal sends it, and show must give the same UTF-8 back after
    // the name has been through the file.
    const std::string json = SetAndShow(Base(), {"--name", "Zo\xC3\xAB"});
    EXPECT_EQ(JsonValue(ParsedJson(json), "name"), Json("Zo\xC3\xAB")) << json;
}

TEST_F(SetCommand, RefusedEditsWriteNothing) {
    SampleCharacter badPoints = Base();
    badPoints.name = "BadPoints";
    badPoints.statPoints = 0;  // out of the exchange's range, reported whichever field is left
    struct Case {
        SampleCharacter base;
        std::vector<std::string> edits;
        const char* message;
    };
    // Close values meet different checks: level 150 fits a byte but not 1 to 99, while 300 fails
    // the byte range first; 4294967296 does not fit 32 unsigned bits and gets another message than
    // 3520485255, which is one above the maximum. The sixteen-letter name is one too long. For
    // --level 20 --gold 999999999 the limit is 200000, so the gold is judged by the new level.
    const Case cases[] = {
        {Base(), {"--level", "150"}, "Level: Please enter an integer between 1 and 99."},
        {Base(), {"--level", "300"}, "Please enter an integer between 0 and 255."},
        {Base(), {"--experience", "3520485255"}, "Please enter an integer between 0 and 3520485254."},
        {Base(), {"--experience", "4294967296"}, "Please enter a positive integer."},
        {Base(), {"--strength=-5"}, "Please enter a positive integer."},
        {Base(), {"--max-life", "5"}, "Please enter an integer between 10 and 8000."},
        {Base(), {"--mana", "8001"}, "Please enter an integer between 0 and 8000."},
        {Base(), {"--name", "A"}, "Character name must be at least 2 letters long."},
        {Base(), {"--name", "ABCDEFGHIJKLMNOP"}, "Please enter no more than 15 characters."},
        {Base(), {"--name", "Euro\xE2\x82\xAC"}, "Latin-1"},
        {Base(), {"--gold", "100001"}, "Gold on person: Please enter an integer between 0 and 100000."},
        {Base(), {"--stash-gold", "100001"}, "Gold in stash: Please enter an integer between 0 and 100000."},
        {Base(), {"--status", "12"}, "Cannot change Hardcore Mode to anything other than Hardcore alive or Non-Hardcore alive or dead"},
        {Base(), {"--stat-points", "0"}, "Stat points: Please enter an integer between 1 and 255."},
        {Base(), {"--skill-points", "x"}, "Please enter a positive integer."},
        {Base(), {"--skill", "3=21"}, "Please enter an integer between 0 and 20."},
        {Base(), {"--skill", "3="}, "Please enter an integer between 0 and 255."},
        {Base(), {"--level", "20", "--gold", "999999999"}, "Please enter an integer between 0 and 200000."},
        // A value the edit did not touch: the file's value and the option that sets it.
        {badPoints, {"--level", "12"},
         "--level 12: the file holds Stat points 0, which is refused: Please enter an integer between 1 and 255. "
         "Set it first, with --stat-points N"},
        {badPoints, {"--class", "1"}, "Please enter an integer between 1 and 255."},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.message);
        const fs::path file = Write(tc.base);
        const std::vector<std::uint8_t> before = ReadBytes(file);
        // Taken before the first run, so an output file, a backup or a temporary file left behind
        // shows up as a difference.
        const std::vector<std::string> listing = Listing();
        std::vector<std::string> args = {"set", file.string()};
        args.insert(args.end(), tc.edits.begin(), tc.edits.end());
        args.insert(args.end(), {"--out", Path("out.d2s").string()});
        RunResult run = Run(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(tc.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(Listing(), listing);

        // Saving in place is refused just the same.
        args.resize(args.size() - 2);
        run = Run(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(Listing(), listing);
        // The listing cannot show a file rewritten under its own name, so the bytes are compared
        // too.
        EXPECT_EQ(ReadBytes(file), before);
        // The bases have different names; removing each file gives the next row a folder without
        // it.
        fs::remove(file);
    }
}

TEST_F(SetCommand, RefusedFilesWriteNothing) {
    // The test needs a real file from the fixtures folder, and is skipped where there is none.
    KESTRUNE_SKIP_WITHOUT_FIXTURES();
    const fs::path copy = Path("Naofumi.d2s");
    // Works on a copy, so a run that did write would not touch the fixture.
    fs::copy_file(fs::path(KESTRUNE_FIXTURES_DIR) / "Naofumi.d2s", copy);
    const std::vector<std::uint8_t> before = ReadBytes(copy);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"set", copy.string()},
          std::vector<std::string>{"set", copy.string(), "--level", "10", "--out", Path("out.d2s").string()}}) {
        const RunResult run = Run(args);
        // A file that cannot be loaded gives status 1, while a refused edit gives 2. The first
        // command has no edits at all, so the refusal comes from the file.
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("version"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(Listing(), std::vector<std::string>{"Naofumi.d2s"});
        EXPECT_EQ(ReadBytes(copy), before);
    }
    const RunResult missing = Run({"set", Path("Nobody.d2s").string(), "--level", "3"});
    EXPECT_EQ(missing.status, 1);
    // A missing file must not be created by the attempt to edit it.
    EXPECT_EQ(Listing(), std::vector<std::string>{"Naofumi.d2s"});
}

TEST_F(SetCommand, SavesInPlaceAfterABackup) {
    const fs::path file = Write(Base());
    const std::vector<std::uint8_t> before = ReadBytes(file);
    const RunResult run = Run({"set", file.string(), "--level=12"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The suffix goes after the full file name, extension included, and the backup holds the bytes
    // from before the edit.
    EXPECT_EQ(ReadBytes(file.string() + ".bak0000"), before);
    const RunResult show = Run({"show", "--json", file.string()});
    EXPECT_EQ(JsonNumber(show.out, "level"), 12);
    // The experience follows the level: it was 57715 at level 10.
    EXPECT_EQ(JsonNumber(show.out, "experience"), 90180);
}

// --out never replaces a file unless --force is given: the character file itself (by its own
// path, a link or another spelling) is refused with its own message, any other file with one
// that names it and --force; with --force the file replaced is backed up first.
TEST_F(SetCommand, OutOntoAnExistingFileNeedsForceAndThenBacksItUp) {
    const fs::path file = Write(Base());
    const std::vector<std::uint8_t> before = ReadBytes(file);
    // The link's target is a bare file name, which is resolved from the folder the link is in, so
    // it points at the character file.
    fs::create_symlink(file.filename(), Path("Link.d2s"));
    SampleCharacter other = Base();
    other.name = "Other";
    const fs::path otherFile = Write(other);
    const std::vector<std::uint8_t> otherBefore = ReadBytes(otherFile);
    const std::vector<std::string> listing = Listing();
    // The first three are the same file by its own path, through the link and with an extra "." in
    // the path; a plain comparison of path texts would miss the last two.
    for (const fs::path& out : {file, Path("Link.d2s"), Path(".") / file.filename(), otherFile}) {
        SCOPED_TRACE(out.string());
        const RunResult run = Run({"set", file.string(), "--level=12", "--out", out.string()});
        EXPECT_EQ(run.status, 1);
        // Path comparison is by text, so it holds for otherFile alone and picks the message for
        // it.
        EXPECT_NE(run.err.find(out == otherFile ? "already exists" : "is the character file itself"),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("--force"), std::string::npos) << run.err;
        EXPECT_EQ(ReadBytes(file), before);
        // An overwritten target would leave the listing as it was, so both files are compared by
        // content.
        EXPECT_EQ(ReadBytes(otherFile), otherBefore);
        EXPECT_EQ(Listing(), listing);
    }

    const RunResult forced = Run({"set", file.string(), "--level=12", "--out", otherFile.string(), "--force"});
    ASSERT_EQ(forced.status, 0) << forced.err;
    const std::string onlyTheFile = "Only the character file was written: the key and map files were not copied.\n";
    // The whole output is compared. The backup is named after the file being replaced, not the one
    // being edited, and is reported before the write.
    EXPECT_EQ(forced.out, "Created backup of save game to " + otherFile.string() +
                              ".bak0000.\nWrote the edited character to " + otherFile.string() + ".\n" + onlyTheFile);
    EXPECT_EQ(ReadBytes(otherFile.string() + ".bak0000"), otherBefore);
    const fs::path fresh = Path("Fresh.d2s");
    // Nothing is replaced here, so the backup line must be absent.
    EXPECT_EQ(Run({"set", file.string(), "--level=12", "--out", fresh.string()}).out,
              "Wrote the edited character to " + fs::absolute(fresh).string() + ".\n" + onlyTheFile);
    EXPECT_EQ(JsonNumber(Run({"show", "--json", otherFile.string()}).out, "level"), 12);
    // With --out the source stays as it was, even when the target is forced.
    EXPECT_EQ(ReadBytes(file), before);

    // --force alone means nothing, and says so.
    const RunResult alone = Run({"set", file.string(), "--level=12", "--force"});
    // Refused as a usage error, so the edit is not saved in place either.
    EXPECT_EQ(alone.status, 2);
    EXPECT_NE(alone.err.find("--force goes with --out"), std::string::npos) << alone.err;
    EXPECT_EQ(ReadBytes(file), before);
}

// A skill by its name in the character's class as it is when the edit comes, levels 0 to 20.
TEST_F(SetCommand, SkillByName) {
    struct Case {
        std::vector<std::string> edits;
        int status;
        int fileIndex;  // where the level lands
        const char* message;
    };
    // Case is ignored, but the name must be whole: "Multiple" is not taken for Multiple Shot.
    // Teeth is unknown to the Amazon and accepted once --class Necromancer has come before it. A
    // level of 21 passes the byte range and fails 0 to 20, whereas -1 fails the byte range and
    // gets the other message.
    const Case cases[] = {
        {{"--skill", "Multiple Shot=5"}, 0, 6, ""},
        {{"--skill=mULTIPLE sHOT=20"}, 0, 6, ""},
        {{"--skill", "lightning fury=0"}, 0, 29, ""},
        {{"--class", "Necromancer", "--skill", "Teeth=3"}, 0, 1, ""},
        {{"--skill", "Teeth=3"}, 2, 0, "--skill Teeth=3: the Amazon has no skill called \"Teeth\""},
        {{"--skill", "Multiple=3"}, 2, 0, "the Amazon has no skill called \"Multiple\""},
        {{"--skill", "Multiple Shot=21"}, 2, 0, "skill Multiple Shot: Please enter an integer between 0 and 20."},
        {{"--skill", "Multiple Shot=-1"}, 2, 0, "Please enter an integer between 0 and 255."},
        {{"--skill", "=3"}, 2, 0, "--skill takes INDEX=LEVEL or NAME=LEVEL"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.edits.back());
        SampleCharacter c = Base();
        // Starting from 1 everywhere makes both a level of 0 and a level written to the wrong
        // skill visible.
        c.skills.fill(1);
        const fs::path file = Write(c);
        const fs::path out = Path("out.d2s");
        std::vector<std::string> args = {"set", file.string()};
        args.insert(args.end(), tc.edits.begin(), tc.edits.end());
        args.insert(args.end(), {"--out", out.string()});
        const RunResult run = Run(args);
        EXPECT_EQ(run.status, tc.status) << run.err;
        if (tc.status != 0) {
            EXPECT_NE(run.err.find(tc.message), std::string::npos) << run.err;
            EXPECT_FALSE(fs::exists(out));
            // No file was written, so there is nothing to show or remove.
            continue;
        }
        const std::vector<long long> levels = JsonArray(Run({"show", "--json", out.string()}).out, "skillLevels");
        ASSERT_EQ(levels.size(), 30u);
        const std::string& edit = tc.edits.back();
        // Takes the text after the last equals sign, because --skill=mULTIPLE sHOT=20 holds two;
        // the level here is 20.
        const long long level = std::stoll(edit.substr(edit.rfind('=') + 1));
        // The other 29 levels are checked too. They stay at 1, except in the row with more than
        // two arguments, where the change of class resets them to 0.
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(levels[i], i == tc.fileIndex ? level : (tc.edits.size() > 2 ? 0 : 1)) << i;
        // Clears the way for the next row, as --out refuses a file that exists.
        fs::remove(out);
    }
}

}  // namespace
}  // namespace kestrune::clitest
