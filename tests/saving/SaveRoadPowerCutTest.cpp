// A power cut after any step of any write road, whatever the disk kept of what was not yet
// flushed, leaves the old character file or the new one, whole; backups and copies whole or
// absent; every companion file; and a folder where the next save succeeds
// (tests/support/PowerCutChecks.h). With a flush left out of the file services the same
// checks fail, so they would see a service that forgot one.
#include <gtest/gtest.h>

#include <functional>

#include "saving/CarryOutSave.h"
#include "saving/RestoreBackup.h"
#include "saving/SavePlan.h"
#include "tests/saving/SavingTestSupport.h"
#include "tests/support/MemoryFileServices.h"
#include "tests/support/PowerCutChecks.h"

namespace kestrune::savingtest {
namespace {

using powercut::ProblemsOfEveryCut;
using FolderSetup = std::function<void(MemoryFileServices&)>;

Bytes CharacterBytes(const std::string& name, int level = 1) {
    sample::SampleCharacter character = Character(name);
    character.level = std::uint8_t(level);
    return sample::BuildCharacterFile(character);
}

// /save with Bob.d2s and its key and map files, then what the case adds.
MemoryFileServices Folder(const FolderSetup& setUp) {
    MemoryFileServices files;
    files.AddFolder("/save");
    files.AddFile("/save/Bob.d2s", CharacterBytes("Bob"));
    files.AddFile("/save/Bob.key", {1, 2, 3});
    files.AddFile("/save/Bob.ma0", {4});
    files.AddFile("/save/Bob.ma1", {5, 6});
    setUp(files);
    return files;
}

struct SaveCase {
    const char* what;
    FolderSetup setUp;
    const char* name;  // the edited name
    SaveTarget target;
};

SaveTarget Out(const std::string& path, bool force) {
    SaveTarget target;
    target.kind = SaveTarget::Kind::File;
    target.path = path;
    target.force = force;
    return target;
}

// Bob.d2s loaded, edited (a higher level, the case's name) and saved to the case's target.
std::vector<std::string> ProblemsOfSave(const SaveCase& c, std::size_t* steps = nullptr, bool everyOutcome = false) {
    MemoryFileServices files = Folder(c.setUp);
    std::vector<std::uint8_t> bytes;
    files.ReadWholeFile("/save/Bob.d2s", bytes, SIZE_MAX);
    CharacterState state = NewCharacterState();
    EXPECT_FALSE(ReadCharacter(state, bytes));
    state.m_filePath = "/save/Bob.d2s";
    state.m_name = c.name;
    state.m_level = 9;
    const SavePlan plan = PlanSave(state, files, c.target);
    EXPECT_FALSE(plan.refused()) << plan.refusal->text;
    const powercut::Road road = powercut::RoadOf(files.tree(), plan, state.m_filePath);
    return ProblemsOfEveryCut(files, road, [&] {
        RecordingDialogs dialogs;
        return CarryOutSave(plan, files, dialogs) != SaveOutcome::Stopped;
    }, steps, everyOutcome);
}

void ExpectEveryCutSafe(const SaveCase& c) {
    SCOPED_TRACE(c.what);
    std::size_t steps = 0;
    EXPECT_EQ(ProblemsOfSave(c, &steps), std::vector<std::string>{});
    EXPECT_GT(steps, 0u);
}

const FolderSetup kNothing = [](MemoryFileServices&) {};

TEST(SaveRoadPowerCut, InPlace) {
    const SaveCase cases[] = {
        {"the first save", kNothing, "Bob", {}},
        {"beside earlier backups and a leftover temporary file", [](MemoryFileServices& f) {
             f.AddFile("/save/Bob.d2s.bak0000", CharacterBytes("Bob", 2));
             f.AddFile("/save/.Bob.d2s.kestrune-Ab12Cd", {1, 2});
         }, "Bob", {}},
        {"the name in another letter case", kNothing, "BOB", {}},
    };
    for (const SaveCase& c : cases) ExpectEveryCutSafe(c);
}

TEST(SaveRoadPowerCut, Rename) {
    const SaveCase cases[] = {
        {"with key and map files", kNothing, "New", {}},
        {"beside another character", [](MemoryFileServices& f) {
             f.AddFile("/save/Merlina.d2s", CharacterBytes("Merlina"));
             f.AddFile("/save/Merlina.ma0", {7});
         }, "New", {}},
    };
    for (const SaveCase& c : cases) ExpectEveryCutSafe(c);
}

TEST(SaveRoadPowerCut, Out) {
    const SaveCase cases[] = {
        {"a new file", kNothing, "Bob", Out("/save/out.d2s", false)},
        {"forced over another character", [](MemoryFileServices& f) {
             f.AddFile("/save/out.d2s", CharacterBytes("Merlina"));
         }, "Bob", Out("/save/out.d2s", true)},
        {"forced through a link into another folder", [](MemoryFileServices& f) {
             f.AddFolder("/other");
             f.AddFile("/other/real.d2s", CharacterBytes("Real"));
             f.AddLink("/save/link.d2s", "/other/real.d2s");
         }, "Bob", Out("/save/link.d2s", true)},
    };
    for (const SaveCase& c : cases) ExpectEveryCutSafe(c);
}

TEST(SaveRoadPowerCut, Restore) {
    struct Case {
        const char* what;
        bool characterFileThere;
    };
    for (const Case c : {Case{"over the character file, which is backed up first", true},
                         Case{"when the character file is gone", false}}) {
        SCOPED_TRACE(c.what);
        MemoryFileServices files = Folder([&](MemoryFileServices& f) {
            f.AddFile("/save/Bob.d2s.bak0000", CharacterBytes("Bob", 5));
            if (!c.characterFileThere) f.tree().erase("/save/Bob.d2s");
        });
        powercut::Road road;
        road.before = files.tree();
        road.after = road.before;
        road.characterFile = road.source = "/save/Bob.d2s";
        if (c.characterFileThere) road.after["/save/Bob.d2s.bak0001"] = road.before.at("/save/Bob.d2s");
        road.after["/save/Bob.d2s"] = road.before.at("/save/Bob.d2s.bak0000");
        std::size_t steps = 0;
        EXPECT_EQ(ProblemsOfEveryCut(files, road, [&] {
            RecordingDialogs dialogs;
            return RestoreBackup("/save/Bob.d2s.bak0000", files, dialogs) == RestoreOutcome::Restored;
        }, &steps), std::vector<std::string>{});
        EXPECT_GT(steps, 0u);
    }
}

// The checks are only worth something if they fail where a flush is missing: with the data
// flush left out a renamed file may be cut short (the backup first, then the character file);
// with the folder flush left out a save that has finished may be undone, and a renamed
// character may come back without its companion files.
TEST(SaveRoadPowerCut, TheChecksFailWhenAFlushIsLeftOut) {
    const FolderSetup oneMap = [](MemoryFileServices& f) { f.tree().erase("/save/Bob.ma1"); };
    struct Case {
        SaveCase save;
        bool flushesFiles, flushesFolders;
        std::vector<const char*> caught;  // a problem found at some cut, for each
    };
    const Case cases[] = {
        {{"in place, no data flush", kNothing, "Bob", {}}, false, true,
         {"/save/Bob.d2s.bak0000 is not whole", "the character file /save/Bob.d2s is neither the old one nor the new one"}},
        {{"in place, no folder flush", kNothing, "Bob", {}}, true, false,
         {"the finished save is lost: /save/Bob.d2s is the old one"}},
        {{"rename, no data flush", oneMap, "New", {}}, false, true,
         {"/save/New.ma0 is not whole", "the character file /save/New.d2s is neither the old one nor the new one"}},
        {{"rename, no folder flush", oneMap, "New", {}}, true, false,
         {"the new character file is there without /save/New.ma0", "the finished save is lost: /save/New.d2s is the old one"}},
        {{"--out a new file, no data flush", kNothing, "Bob", Out("/save/out.d2s", false)}, false, true,
         {"the character file /save/out.d2s is neither the old one nor the new one"}},
        {{"--out a new file, no folder flush", kNothing, "Bob", Out("/save/out.d2s", false)}, true, false,
         {"the finished save is lost: /save/out.d2s is gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save.what);
        SaveCase broken = c.save;
        broken.setUp = [&](MemoryFileServices& f) {
            c.save.setUp(f);
            f.flushesFiles = c.flushesFiles;
            f.flushesFolders = c.flushesFolders;
        };
        const std::vector<std::string> problems = ProblemsOfSave(broken, nullptr, true);
        for (const char* expected : c.caught) {
            const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
                return problem.find(expected) != std::string::npos;
            });
            EXPECT_TRUE(found) << expected << "\namong:\n" << ::testing::PrintToString(problems);
        }
    }
}

}  // namespace
}  // namespace kestrune::savingtest
