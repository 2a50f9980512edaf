// The names a character may take: what the game's files under Wine can be called, and what the
// 8-bit name can hold. The same rules and messages reach the tool and the window.
#include <gtest/gtest.h>

#include "charfile/Latin1Text.h"
#include "editing/Latin1TextProblem.h"
#include "saving/SaveNames.h"
#include "tests/saving/SavingTestSupport.h"
#include "tests/support/RunCli.h"

namespace kestrune::savingtest {
namespace {

struct NameCase {
    const char* name;     // UTF-8, as typed
    const char* problem;  // a piece of the refusal, or nullptr when the name is taken
};

// Every character a Windows file name cannot hold, the two endings, Latin-1's limit.
const NameCase kNames[] = {
    {"Bob", nullptr},
    {"Zo\xC3\xAB", nullptr},
    {"Mr. Bob", nullptr},
    {"Bo\\b", "cannot hold the character \"\\\""},
    {"Bo/b", "cannot hold the character \"/\""},
    {"Bo:b", "cannot hold the character \":\""},
    {"Bo*b", "cannot hold the character \"*\""},
    {"Bo?b", "cannot hold the character \"?\""},
    {"Bo\"b", "cannot hold the character \"\"\""},
    {"Bo<b", "cannot hold the character \"<\""},
    {"Bo>b", "cannot hold the character \">\""},
    {"Bo|b", "cannot hold the character \"|\""},
    {"Bo\tb", "cannot hold a control character (0x09)"},
    {"Bob ", "cannot end in a space"},
    {"Bob.", "cannot end in a dot"},
    {"\xC5\x81ukasz", "\"\xC5\x81ukasz\" holds \"\xC5\x81\", which cannot be stored: only the characters of Latin-1"},
};

TEST(NameRules, EachRefusalSaysWhichCharacterIsTheProblem) {
    for (const NameCase& c : kNames) {
        std::optional<std::string> problem = Latin1TextProblem(c.name);
        if (!problem) problem = NameFileProblem(*Utf8ToLatin1(c.name));
        if (!c.problem) {
            EXPECT_FALSE(problem) << c.name << ": " << *problem;
            continue;
        }
        ASSERT_TRUE(problem) << c.name;
        EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
    }
}

class CliNames : public SaveFolderTest {};

TEST_F(CliNames, TheToolRefusesTheSameNamesBeforeWritingAnything) {
    WriteCharacter("Old");
    const auto before = Snapshot(root_);
    for (const NameCase& c : kNames) {
        if (!c.problem) continue;
        const testfiles::CliRun run = testfiles::RunCli({"set", "Old.d2s", "--name", c.name}, root_, dir_);
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
        EXPECT_EQ(Snapshot(root_), before) << c.name;
    }
}

}  // namespace
}  // namespace kestrune::savingtest
