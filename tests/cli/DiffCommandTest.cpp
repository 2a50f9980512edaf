// kestrune-cli diff: the change list between two character files, as text and JSON, and its
// exit status: 0 the same, 1 different, 2 any error.
#include "CliRunner.h"

namespace kestrune::clitest {
namespace {

// Two files in the test's folder differ in name, level and strength; the tests run the tool on
// their paths and compare status, standard output and standard error exactly. The second file is
// written under a fixed ASCII name, because Write names a file after its character and this name
// holds a raw Latin-1 byte.
class CliDiff : public CliTest {
protected:
    void SetUp() override {
        sample::SampleCharacter c;
        c.name = "Hero";
        c.level = 10;
        a_ = Write(c).string();
        c.level = 12;
        c.strength = 55;
        c.name = "Her\xF3";  // an 8-bit name: Latin-1 in the file, UTF-8 on the terminal
        b_ = Path("Other.d2s").string();
        WriteBytes(b_, sample::BuildCharacterFile(c));
    }
    std::string a_, b_;
};

TEST_F(CliDiff, TheSameFileHoldsTheSameValues) {
    // The first list spells out its type because the element type of the braced range is deduced
    // from it; the second is then converted to it.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"diff", a_, a_}, {"diff", "--json", a_, a_}}) {
        const RunResult run = Run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, args[1] == "--json" ? "{\"changes\":[]}\n" : "");
    }
}

TEST_F(CliDiff, EachChangeIsOneLineAndOneJsonObject) {
    // The expected lines come in the order name, level, strength, and fields that are equal in
    // both files give no line.
    RunResult run = Run({"diff", a_, b_});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Name: Hero -> Her\xC3\xB3\nLevel: 10 -> 12\nStrength: 20 -> 55\n");

    run = Run({"diff", "--json", a_, b_});
    EXPECT_EQ(run.status, 1) << run.err;
    // Numbers as numbers, as show --json gives them.
    EXPECT_EQ(ParsedJson(run.out),
              (Json{{"changes",
                     {{{"key", "name"}, {"label", "Name"}, {"before", "Hero"}, {"after", "Her\xC3\xB3"}},
                      {{"key", "level"}, {"label", "Level"}, {"before", 10}, {"after", 12}},
                      {{"key", "strength"}, {"label", "Strength"}, {"before", 20}, {"after", 55}}}}}));

    // The other way round, and with one file from standard input.
    run = testfiles::RunProgram(testfiles::ShellQuote(KESTRUNE_CLI_PATH) + " diff - " + testfiles::ShellQuote(a_) +
                                    " < " + testfiles::ShellQuote(b_),
                                dir_);
    // The files have changed places, so the level reads 12 -> 10 here.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "Name: Her\xC3\xB3 -> Hero\nLevel: 12 -> 10\nStrength: 55 -> 20\n");
}

TEST_F(CliDiff, ErrorsExitTwoWithOneLine) {
    WriteBytes(Path("junk.d2s"), {1, 2, 3});
    // These cover wrong operand counts, an unknown option, standard input named twice, a missing
    // file, three bytes that are no character, and a folder.
    const std::vector<std::vector<std::string>> cases = {
        {"diff"}, {"diff", a_}, {"diff", a_, b_, b_}, {"diff", "--bogus", a_, b_}, {"diff", "-", "-"},
        {"diff", a_, Path("missing.d2s").string()}, {"diff", Path("junk.d2s").string(), a_}, {"diff", a_, dir_.string()},
    };
    for (const std::vector<std::string>& args : cases) {
        const RunResult run = Run(args);
        EXPECT_EQ(run.status, 2) << args.size() << " " << args.back();
        // One newline means one message, and the empty output means a script never takes an error
        // for a change list.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
    const RunResult help = Run({"diff", "--help"});
    EXPECT_EQ(help.status, 0);
    // A find result of 0 means the help starts with this text.
    EXPECT_EQ(help.out.find("Usage: kestrune-cli diff [--json] A B"), 0u) << help.out;
    const std::string top = Run({"--help"}).out;
    EXPECT_NE(top.find("  diff [--json] A B"), std::string::npos) << top;
    EXPECT_NE(top.find("  backups [--json] FILE"), std::string::npos) << top;
}

}  // namespace
}  // namespace kestrune::clitest
