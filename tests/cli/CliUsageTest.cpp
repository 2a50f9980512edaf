// kestrune-cli usage: help texts and usage errors, which write nothing.
#include "CliRunner.h"

#include <algorithm>

#include "editing/MainFields.h"

namespace kestrune::clitest {
namespace {

// Holds the help texts against two references: each command's own help and the field table that
// MainFields returns. The help tests take a usage line, option, range or key from its source and
// search the help text for it, so a field added to the table without a help entry fails here. The
// last test feeds in malformed command lines and checks that they end with status 2, one line on
// stderr and an unchanged folder listing.
class CliUsage : public CliTest {};

TEST_F(CliUsage, HelpForTheToolAndEachCommand) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"show", "--help"}, {"set", "--help"}, {"set", "x.d2s", "-h"}}) {
        // In the last case x.d2s does not exist in the fresh folder, so -h has to be answered
        // without the file being read.
        const RunResult run = Run(args);
        EXPECT_EQ(run.status, 0) << args.front();
        EXPECT_EQ(run.out.find("Usage: kestrune-cli"), 0u) << run.out;
        EXPECT_EQ(run.err, "");
    }
    EXPECT_NE(Run({"set", "--help"}).out.find("--skill INDEX=LEVEL"), std::string::npos);
}

// The tool's summary names each command as the command's own help does, options and all.
TEST_F(CliUsage, TheSummaryGivesEachCommandsUsage) {
    const std::string summary = Run({"--help"}).out;
    for (const char* command : {"show", "set", "restore", "diff", "backups"}) {
        const std::string help = Run({command, "--help"}).out;
        const std::string prefix = "Usage: kestrune-cli ";
        ASSERT_EQ(help.find(prefix), 0u) << command;
        // Takes the rest of the help's first line, so for diff this is "diff [--json] A B".
        const std::string usage = help.substr(prefix.size(), help.find('\n') - prefix.size());
        const std::size_t at = summary.find("\n  " + usage);
        ASSERT_NE(at, std::string::npos) << usage << "\n" << summary;
        // The 3 is the length of the newline and two spaces searched for above. The next character
        // must end the usage, so a summary line that goes on with further options fails, and so
        // does a usage that runs up to the very end of the text.
        EXPECT_NE(std::string(" \n").find(summary[at + 3 + usage.size()]), std::string::npos) << usage;
    }
}

// set --help has a line for every field the tool sets, with the field's option and its range
// from the field table.
TEST_F(CliUsage, SetHelpListsEveryFieldWithItsRange) {
    const std::string help = Run({"set", "--help"}).out;
    for (const FieldEntry& field : MainFields()) {
        if (field.input == FieldInput::None) continue;
        // The space after the option keeps it from matching a longer option that begins the same
        // way.
        const std::size_t at = help.find("\n  " + std::string(field.option) + " ");
        ASSERT_NE(at, std::string::npos) << field.option << "\n" << help;
        if (!field.range || field.kind == ExchangeKind::ListIndex) continue;  // lists name their entries
        // The entry runs up to the next option line, so a range found in another field's entry
        // does not count. For the last option end is npos, and substr then takes the rest of the
        // text.
        const std::size_t end = help.find("\n  --", at + 1);
        EXPECT_NE(help.substr(at, end - at).find(RangeText(*field.range)), std::string::npos) << field.option;
    }
}

// show --help names the JSON key of every field of the table, in the order show --json writes
// them.
TEST_F(CliUsage, ShowHelpListsEveryFieldKeyInTheObjectsOrder) {
    const fs::path file = Path("Hero.d2s");
    sample::SampleCharacter hero;
    hero.name = "Hero";
    WriteBytes(file, sample::BuildCharacterFile(hero));
    const std::string help = Run({"show", "--help"}).out;
    const std::string json = Run({"show", "--json", file.string()}).out;
    std::vector<std::pair<std::size_t, std::size_t>> places;  // in the help, in the object
    for (const FieldEntry& field : MainFields()) {
        if (field.id == MainField::FilePath) continue;
        const std::string key(field.name);
        std::size_t inHelp = std::string::npos;
        for (std::size_t at = help.find(key, help.find("\n  --json")); at != std::string::npos; at = help.find(key, at + 1)) {
            const char before = help[at - 1], after = help[at + key.size()];
            if ((before == ' ' || before == '\n') && (after == ',' || after == ' ' || after == ':')) {
                inHelp = at;
                break;
            }
        }
        ASSERT_NE(inHelp, std::string::npos) << key << "\n" << help;
        const std::size_t inJson = json.find("\"" + key + "\":");
        ASSERT_NE(inJson, std::string::npos) << key;
        places.push_back({inHelp, inJson});
    }
    std::sort(places.begin(), places.end());
    for (std::size_t i = 1; i < places.size(); ++i)
        EXPECT_LT(places[i - 1].second, places[i].second) << help.substr(places[i].first, 20);
}

TEST_F(CliUsage, UsageErrorsExitTwoAndWriteNothing) {
    const fs::path file = Path("Hero.d2s");
    sample::SampleCharacter hero;
    hero.name = "Hero";
    WriteBytes(file, sample::BuildCharacterFile(hero));
    const std::string f = file.string();
    const std::string out = Path("out.d2s").string();
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"show"},
        {"show", "--bogus", f},
        {"show", f, f},
        {"set"},
        {"set", "--out", out},
        {"set", f, "--bogus", "--out", out},
        {"set", f, "--level"},
        {"set", f, "--out"},
        {"set", f, "--out", out, "--out", out},
        {"set", f, f, "--out", out},
        {"set", f, "--class", "Wizard", "--out", out},
        {"set", f, "--class", "5", "--out", out},
        {"set", f, "--title", "4", "--out", out},
        {"set", f, "--location", "-1", "--out", out},
        {"set", f, "--status", "5", "--out", out},
        {"set", f, "--status", "16", "--out", out},
        {"set", f, "--skill", "30=1", "--out", out},
        {"set", f, "--skill", "3", "--out", out},
        {"set", f, "--maximize-gold=1", "--out", out},
        {"set", "--out", out, "--", f, "--level", "5"},  // after "--" every word is a FILE
        {"show", "--json=1", f},
        {"show", "--json", "--textconv", f},
        {"restore"},
        {"restore", "-"},  // a backup's name says which file it replaces: standard input has none
        {"diff", f},
        {"backups", "--bogus", f},
    };
    for (const std::vector<std::string>& args : cases) {
        const RunResult run = Run(args);
        std::string joined;
        for (const std::string& arg : args) joined += arg + " ";
        EXPECT_EQ(run.status, 2) << joined;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << joined << ": " << run.err;
        EXPECT_EQ(run.out, "") << joined;
        EXPECT_EQ(Listing(), std::vector<std::string>{"Hero.d2s"}) << joined;
        // One form for every command: "kestrune-cli: COMMAND: ... (try kestrune-cli COMMAND --help)".
        const bool command = args.size() > 0 && args[0] != "frobnicate";
        const std::string named = command ? args[0] + " " : "";
        EXPECT_TRUE(run.err.starts_with("kestrune-cli: " + (command ? args[0] + ": " : std::string())) &&
                    run.err.ends_with(" (try kestrune-cli " + named + "--help)\n"))
            << joined << ": " << run.err;
    }
}

// The promise: a failure is one line, the last; a warning before it (gold lowered to the
// level's limits as the file loads) is a line of its own.
TEST_F(CliUsage, AFailureIsOneLineAfterItsWarnings) {
    sample::SampleCharacter rich;
    rich.name = "Rich";
    rich.level = 2;
    rich.goldPerson = 999999;
    WriteBytes(Path("Rich.d2s"), sample::BuildCharacterFile(rich));
    const RunResult run = Run({"set", Path("Rich.d2s").string(), "--level", "150"});
    EXPECT_EQ(run.status, 2);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < run.err.size();) {
        const std::size_t end = run.err.find('\n', at);
        lines.push_back(run.err.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_TRUE(lines[0].starts_with("kestrune-cli: warning: Gold values > legal values")) << run.err;
    EXPECT_TRUE(lines[1].starts_with("kestrune-cli: --level 150: ")) << run.err;
    EXPECT_EQ(Listing(), std::vector<std::string>{"Rich.d2s"});
    EXPECT_NE(Run({"--help"}).out.find("Every failure prints one line on stderr"), std::string::npos);
}

}  // namespace
}  // namespace kestrune::clitest
