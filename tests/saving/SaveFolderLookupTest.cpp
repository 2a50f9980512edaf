/*
 * Runs LookUpSaveFolder over scripted registry results and answers, and checks the questions
 * asked, the folder returned and the process's current folder.
 */
#include <gtest/gtest.h>

#include "saving/SaveFolder.h"
#include "platform/files/PosixFileServices.h"
#include "tests/saving/SavingTestSupport.h"

namespace kestrune::savingtest {
namespace {

using SaveFolderLookup = SaveFolderTest;

TEST_F(SaveFolderLookup, UnreadableKeyOrValueAsksAndGoesOnInTheCurrentFolder) {
    const char* const keyQuestion = "Couldn't read Diablo II registry key!\nIgnore error?";
    const char* const valueQuestion = "Couldn't read Diablo II save path registry key!\nIgnore error?";
    SavePathLookup noKey;
    SavePathLookup noValue;
    noValue.keyReadable = true;
    SavePathLookup found;
    found.keyReadable = found.valueReadable = true;
    found.folder = dir_.string();

    // An unreadable key leaves the value unreadable too, so noKey with {true, false} asks both
    // questions and the second No ends in nullopt. With {true, true} it ends in ".", the folder
    // the process is already in.
    const struct {
        SavePathLookup registry;
        std::deque<bool> answers;
        std::vector<std::string> questions;
        std::optional<std::string> folder;
    } cases[] = {
        {noKey, {true, true}, {keyQuestion, valueQuestion}, "."},
        {noKey, {false}, {keyQuestion}, std::nullopt},
        {noKey, {true, false}, {keyQuestion, valueQuestion}, std::nullopt},
        {noValue, {true}, {valueQuestion}, "."},
        {noValue, {false}, {valueQuestion}, std::nullopt},
        {found, {}, {}, dir_.string()},
    };
    PosixFileServices files;
    // The current folder belongs to the whole process and the found case changes it, so it is kept
    // here and put back for the tests that follow.
    const fs::path start = fs::current_path();
    for (const auto& c : cases) {
        RecordingDialogs dialogs;
        dialogs.answers = c.answers;
        EXPECT_EQ(LookUpSaveFolder(c.registry, files, dialogs), c.folder);
        std::vector<std::string> asked;
        for (const auto& box : dialogs.boxes) {
            EXPECT_TRUE(box.question);
            EXPECT_EQ(box.caption, "REGISTRY ERROR");
            EXPECT_NE(box.details.find("Registry file read:"), std::string::npos) << "the details say where it looked";
            asked.push_back(box.text);
        }
        EXPECT_EQ(asked, c.questions);
    }
    // current_path() gives a path with links resolved, hence canonical().
    EXPECT_EQ(fs::current_path(), fs::canonical(dir_)) << "the save folder became current";
    fs::current_path(start);
}

}  // namespace
}  // namespace kestrune::savingtest
