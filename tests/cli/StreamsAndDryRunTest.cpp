// kestrune-cli with "-" for standard input and output, --out through a link, --dry-run, and the
// refusal of an edit because of a value the file already holds out of range.
#include "CliRunner.h"

#include "tables/ExperienceTable.h"

namespace kestrune::clitest {
namespace {

using sample::SampleCharacter;
using testfiles::RunProgram;
using testfiles::ShellQuote;

class CliStreams : public CliTest {
protected:
    // The tool with `args`, standard input from `input` when given.
    RunResult RunWithInput(const std::vector<std::string>& args, const fs::path& input) const {
        std::string command = ShellQuote(KESTRUNE_CLI_PATH);
        for (const std::string& arg : args) command += " " + ShellQuote(arg);
        // The inner redirection wins over the runner's </dev/null.
        return RunProgram("cd " + ShellQuote(dir_.string()) + " && " + command + " <" + ShellQuote(input.string()),
                          dir_);
    }

    SampleCharacter Hero() const {
        SampleCharacter c;
        c.name = "Hero";
        c.level = 10;
        c.experience = ExperienceThreshold(10);
        return c;
    }
};

TEST_F(CliStreams, StandardInputAndOutputCarryTheFile) {
    const fs::path file = Write(Hero());
    ASSERT_EQ(Run({"set", file.string(), "--level", "20", "--out", Path("ref.d2s").string()}).status, 0);
    const std::vector<std::uint8_t> expected = ReadBytes(Path("ref.d2s"));

    // --out -: the image alone on stdout, nothing else written.
    const RunResult toStdout = Run({"set", file.string(), "--level", "20", "--out", "-"});
    ASSERT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(std::vector<std::uint8_t>(toStdout.out.begin(), toStdout.out.end()), expected);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Hero.d2s", "ref.d2s"}));

    // set - --out OUT and show -.
    const RunResult fromStdin = RunWithInput({"set", "-", "--level", "20", "--out", "piped.d2s"}, file);
    ASSERT_EQ(fromStdin.status, 0) << fromStdin.err;
    EXPECT_EQ(ReadBytes(Path("piped.d2s")), expected);
    const RunResult shown = RunWithInput({"show", "--json", "-"}, Path("piped.d2s"));
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(JsonNumber(shown.out, "level"), 20);

    // A character from stdin has no file of its own to save to.
    const RunResult noTarget = RunWithInput({"set", "-", "--level", "20"}, file);
    EXPECT_EQ(noTarget.status, 2);
    EXPECT_NE(noTarget.err.find("--out"), std::string::npos) << noTarget.err;
    // Its dry run ends as the save does.
    const RunResult dry = RunWithInput({"set", "-", "--level", "20", "--dry-run"}, file);
    EXPECT_EQ(dry.status, 2) << dry.err;
    EXPECT_EQ(dry.err, noTarget.err);
    // Something that is no character file on stdin is refused as a file is.
    EXPECT_EQ(RunWithInput({"show", "-"}, Path(".")).status, 1);
}

TEST_F(CliStreams, ReportsGoToStderrWhileTheImageGoesToStdout) {
    SampleCharacter c = Hero();
    c.items = {sample::BackpackItem(346), sample::StashItem(346)};  // two Minor Healing Potions
    const fs::path file = Write(c);
    const std::vector<std::string> convert = {"--convert", "346=353"};
    std::vector<std::string> toFile = {"set", file.string(), "--out", Path("ref.d2s").string()};
    toFile.insert(toFile.end(), convert.begin(), convert.end());
    const RunResult reference = Run(toFile);
    ASSERT_EQ(reference.status, 0) << reference.err;
    ASSERT_NE(reference.out.find("Converted"), std::string::npos) << reference.out;

    std::vector<std::string> toStdout = {"set", file.string(), "--out", "-"};
    toStdout.insert(toStdout.end(), convert.begin(), convert.end());
    const RunResult run = Run(toStdout);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(std::vector<std::uint8_t>(run.out.begin(), run.out.end()), ReadBytes(Path("ref.d2s")));
    EXPECT_NE(run.err.find("Converted"), std::string::npos) << run.err;
}

TEST_F(CliStreams, OutThroughALinkWritesItsTargetAndKeepsTheLink) {
    const fs::path file = Write(Hero());
    const fs::path target = Path("target.d2s"), link = Path("link.d2s");
    WriteBytes(target, ReadBytes(file));
    fs::create_symlink(target.filename(), link);
    // The file behind the link exists: replaced only when forced, after its backup.
    EXPECT_EQ(Run({"set", file.string(), "--level", "30", "--out", link.string()}).status, 1);
    const RunResult run = Run({"set", file.string(), "--level", "30", "--out", link.string(), "--force"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(JsonNumber(Run({"show", "--json", target.string()}).out, "level"), 30);
    EXPECT_EQ(ReadBytes(target.string() + ".bak0000"), ReadBytes(file));

    // A dangling link: the file it names is made and the link stays a link.
    const fs::path dangling = Path("dangling.d2s");
    fs::create_symlink("made.d2s", dangling);
    const RunResult made = Run({"set", file.string(), "--level", "31", "--out", dangling.string()});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(JsonNumber(Run({"show", "--json", Path("made.d2s").string()}).out, "level"), 31);

    // A device is refused and left alone.
    const RunResult device = Run({"set", file.string(), "--out", "/dev/null"});
    EXPECT_EQ(device.status, 1);
    EXPECT_NE(device.err.find("device"), std::string::npos) << device.err;
}

TEST_F(CliStreams, DryRunPrintsTheChangesAndWritesNothing) {
    const fs::path file = Write(Hero());
    const std::vector<std::uint8_t> before = ReadBytes(file);
    const RunResult run = Run({"set", file.string(), "--level", "20", "--strength", "150", "--dry-run"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Level: 10 -> 20\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Strength: 20 -> 150\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("after a backup to " + file.string() + ".bak0000"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Experience: " + std::to_string(ExperienceThreshold(10)) + " -> " +
                           std::to_string(ExperienceThreshold(20))),
              run.out.find("Experience:"))
        << run.out;
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(Listing(), std::vector<std::string>{"Hero.d2s"});

    // A refused edit still refuses.
    EXPECT_EQ(Run({"set", file.string(), "--level", "200", "--dry-run"}).status, 2);
    EXPECT_EQ(Listing(), std::vector<std::string>{"Hero.d2s"});
}

TEST_F(CliStreams, AnUntouchedValueOutOfRangeIsNamedWithItsOption) {
    SampleCharacter c = Hero();
    c.maxLife = sample::Vital{5};
    const fs::path file = Write(c);
    const RunResult run = Run({"set", file.string(), "--level", "12"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("the file holds Life (max) 5"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--max-life"), std::string::npos) << run.err;
    // Set first, the edit goes through.
    EXPECT_EQ(Run({"set", file.string(), "--max-life", "50", "--level", "12"}).status, 0);
}

TEST_F(CliStreams, SetReportsTheChangesItMadeAsTheDryRunListsThem) {
    const fs::path file = Write(Hero());
    const std::vector<std::string> edits = {"--level", "20", "--strength", "150", "--skill", "Jab=3"};
    std::vector<std::string> dry = {"set", file.string(), "--dry-run"}, real = {"set", file.string()};
    dry.insert(dry.end(), edits.begin(), edits.end());
    real.insert(real.end(), edits.begin(), edits.end());
    const RunResult planned = Run(dry);
    ASSERT_EQ(planned.status, 0) << planned.err;
    const std::string changes = planned.out.substr(0, planned.out.find("Would "));
    ASSERT_NE(changes.find("Level: 10 -> 20\n"), std::string::npos) << planned.out;
    ASSERT_NE(changes.find("Skill Jab: 0 -> 3\n"), std::string::npos) << planned.out;

    const RunResult done = Run(real);
    ASSERT_EQ(done.status, 0) << done.err;
    EXPECT_NE(done.err.find(changes), std::string::npos) << done.err;
    EXPECT_EQ(done.out.find("Level:"), std::string::npos) << done.out;  // stdout keeps the reports only
    // Nothing changed: nothing listed.
    const RunResult again = Run({"set", file.string(), "--level", "20"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, "");
}

// A value that begins with "--" is the next option, so the option before it has no value; and
// --dry-run anywhere means nothing is written.
TEST_F(CliStreams, OptionValuesAreNeverOptionsAndDryRunAnywhereWritesNothing) {
    const fs::path file = Write(Hero());
    const std::vector<std::uint8_t> before = ReadBytes(file);
    const std::string f = file.string(), out = Path("out.d2s").string();
    const struct {
        std::vector<std::string> args;
        const char* named;
    } missing[] = {
        {{"set", "Hero.d2s", "--name", "--dry-run"}, "--name"},
        {{"set", f, "--name", "--dry-run"}, "--name"},
        {{"set", f, "--level", "--strength", "50"}, "--level"},
        {{"set", f, "--out", "--dry-run"}, "--out"},
        {{"set", f, "--stat-points", "--out", out}, "--stat-points"},
    };
    for (const auto& c : missing) {
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.status, 2) << c.named;
        EXPECT_NE(run.err.find(std::string("set: ") + c.named + " needs a"), std::string::npos) << run.err;
        EXPECT_EQ(Listing(), std::vector<std::string>{"Hero.d2s"}) << c.named;
    }
    // (Hero has no map files, so a rename would be refused, and its dry run says so.)
    const std::string noMaps = "Error copying all save files!";
    for (const auto& [args, status] : std::vector<std::pair<std::vector<std::string>, int>>{
             {{"set", f, "--out", out, "--level", "20", "--dry-run"}, 0},
             {{"set", "--dry-run", f, "--name", "Other"}, 1},
             {{"set", f, "--level=20", "--dry-run", "--out", "-"}, 0}}) {
        const RunResult run = Run(args);
        EXPECT_EQ(run.status, status) << run.err;
        if (status == 0) {
            EXPECT_NE(run.out.find("Nothing was written"), std::string::npos) << run.out;
        } else {
            EXPECT_NE(run.err.find(noMaps), std::string::npos) << run.err;
        }
        EXPECT_EQ(Listing(), std::vector<std::string>{"Hero.d2s"});
    }
    EXPECT_EQ(ReadBytes(file), before);
    // A value that does begin with "--" can be given after '='; the name rules judge it (and
    // then the rename's own checks).
    const RunResult dashes = Run({"set", f, "--name=--x", "--dry-run"});
    EXPECT_EQ(dashes.status, 1);
    EXPECT_NE(dashes.err.find(noMaps), std::string::npos) << dashes.err;
}

}  // namespace
}  // namespace kestrune::clitest
