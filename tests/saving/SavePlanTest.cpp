// The save plan over a folder held in memory: each road, each refusal, and carrying a plan out
// gives exactly what it said (or, when a step fails, exactly what was there).
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "charfile/ReadCharacter.h"
#include "charfile/WriteCharacter.h"
#include "saving/CarryOutSave.h"
#include "saving/SavePlan.h"
#include "tests/saving/SavingTestSupport.h"
#include "tests/support/MemoryFileServices.h"

namespace kestrune::savingtest {
namespace {

using Kind = SaveTarget::Kind;
using Road = SaveRoadKind;

// NAME.d2s (the typical character of that name) with NAME.key, .ma0 and .ma1 in /save.
void AddCharacter(MemoryFileServices& files, const std::string& name, bool maps = true) {
    // The companion files differ in content, so a comparison of whole trees also notices a copy
    // that landed under the wrong extension.
    files.AddFile("/save/" + name + ".d2s", sample::BuildCharacterFile(Character(name)));
    files.AddFile("/save/" + name + ".key", {1, 2, 3});
    if (!maps) return;
    files.AddFile("/save/" + name + ".ma0", {4});
    files.AddFile("/save/" + name + ".ma1", {5, 6});
}

// Reads the file into a fresh state; ReadCharacter gives a false value on success. m_filePath is
// set by hand because PlanSave goes by it: its base name against the name inside decides between
// saving in place and renaming.
CharacterState Loaded(MemoryFileServices& files, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(files.ReadWholeFile(path, bytes, SIZE_MAX).ok()) << path;
    CharacterState state = NewCharacterState();
    EXPECT_FALSE(ReadCharacter(state, bytes));
    state.m_filePath = path;
    return state;
}

SaveTarget Out(const std::string& path, bool force = false) {
    SaveTarget target;
    target.kind = Kind::File;
    target.path = path;
    target.force = force;
    return target;
}

SaveTarget ToStandardOutput() {
    SaveTarget target;
    target.kind = Kind::StandardOutput;
    return target;
}

// The name has 248 + 4 = 252 bytes, within the 255 that Linux allows; with the 8 of ".bak0000" it
// would have 260.
const std::string kLong = "/save/" + std::string(248, 'x') + ".d2s";  // no room for ".bak0000"

// Each row makes a plan and compares it with the row; all but standard output then carry the same
// plan out. The tree afterwards is compared with PlannedFolder, which works out the result from
// the earlier tree and the plan, so a file left over or missing that the plan does not account for
// fails the row.
TEST(SavePlan, EachRoadAndRefusalAndTheFolderAfterwardsIsWhatThePlanSaid) {
    struct Case {
        const char* what;
        // Runs before the character is loaded, so a row can add, remove or write-protect files
        // that both the load and the plan will see.
        std::function<void(MemoryFileServices&)> setUp;  // besides Bob's four files
        const char* name;                                 // the edited name
        SaveTarget target;
        Road road;
        const char* refusal;  // part of the refusal's text, "" for none
        // The path that is written in the end, with links followed and the letter case of a file
        // already there.
        const char* planned;  // the plan's target
        const char* backup;
        // Files copied on the rename road, the character file among them: .d2s, .key, .ma0 and
        // .ma1 make 4, and the copy of Bob without a .ma1 makes 3.
        std::size_t copies;
        const char* loaded = "/save/Bob.d2s";  // the file the state is loaded from
        bool deletedSince = false;             // and deleted once it is loaded
    };
    const auto nothing = [](MemoryFileServices&) {};
    // A copy of Bob under another file name, with its own map and key files.
    const auto copyOfBob = [](MemoryFileServices& f) {
        // The bytes are the same, so the name inside is still Bob while the file's base name is
        // "Bob copy". That mismatch puts the row on the rename road although the name was not
        // edited.
        f.AddFile("/save/Bob copy.d2s", f.tree().at("/save/Bob.d2s").bytes);
        f.AddFile("/save/Bob copy.ma0", {4});
        f.AddFile("/save/Bob copy.key", {1});
    };
    // An empty target {} leaves the road to the names: Bob and BOB match Bob.d2s and save in
    // place, New does not and renames. A target made by Out() stays on the Out road even when it
    // names the character file or is refused.
    const Case cases[] = {
        {"plain save", nothing, "Bob", {}, Road::InPlace, "", "/save/Bob.d2s", "/save/Bob.d2s.bak0000", 0},
        {"backups taken in any case", [](MemoryFileServices& f) {
             // A number is taken whatever the letter case and whether a file or a folder holds it:
             // 0000 and 0001 are gone, so the backup becomes 0002.
             f.AddFile("/save/Bob.d2s.bak0000", {9});
             f.AddFolder("/save/BOB.D2S.BAK0001");
         }, "BOB", {}, Road::InPlace, "", "/save/Bob.d2s", "/save/Bob.d2s.bak0002", 0},
        {"rename with map files", nothing, "New", {}, Road::Rename, "", "/save/New.d2s", "", 4},
        {"rename without map files", [](MemoryFileServices& f) {
             // Both map files have to go for this refusal; the renamed copy of Bob further down
             // has only .ma0 and passes.
             f.tree().erase("/save/Bob.ma0");
             f.tree().erase("/save/Bob.ma1");
         }, "New", {}, Road::Rename, "Error copying all save files!", "", "", 0},
        {"rename onto a name taken in another case", [](MemoryFileServices& f) { AddCharacter(f, "Merlina"); },
         "MERLINA", {}, Road::Rename, "Character file MERLINA already exists.  Please choose a different character name.",
         "", "", 0},
        {"rename onto a dangling link", [](MemoryFileServices& f) { f.AddLink("/save/New.ma1", "gone"); },
         "New", {}, Road::Rename, "Character file New already exists.", "", "", 0},
        {"rename without a key file", [](MemoryFileServices& f) { f.tree().erase("/save/Bob.key"); },
         "New", {}, Road::Rename, "Key file /save/Bob.key does not exist", "", "", 0},
        {"rename in a folder that may not be written", [](MemoryFileServices& f) { f.tree()["/save"].writable = false; },
         "New", {}, Road::Rename, "Can't write file /save/New.d2s!", "", "", 0},
        {"--out new", nothing, "Bob", Out("/save/out.d2s"), Road::Out, "", "/save/out.d2s", "", 0},
        {"--out existing", [](MemoryFileServices& f) { f.AddFile("/save/out.d2s", {7}); },
         "Bob", Out("/save/out.d2s"), Road::Out, "--out /save/out.d2s already exists.  Give --force", "", "", 0},
        {"--out existing, forced", [](MemoryFileServices& f) { f.AddFile("/save/out.d2s", {7}); },
         "Bob", Out("/save/out.d2s", true), Road::Out, "", "/save/out.d2s", "/save/out.d2s.bak0000", 0},
        {"--out existing in another case, forced", [](MemoryFileServices& f) { f.AddFile("/save/OUT.d2s", {7}); },
         "Bob", Out("/save/out.d2s", true), Road::Out, "", "/save/OUT.d2s", "/save/OUT.d2s.bak0000", 0},
        {"--out the character file itself", nothing, "Bob", Out("/save/Bob.d2s"), Road::Out,
         "--out /save/Bob.d2s is the character file itself", "", "", 0},
        {"--out through a link, forced", [](MemoryFileServices& f) {
             // The link itself stays. The plan follows it to /other/real.d2s and puts the backup
             // beside that file, not beside the link.
             f.AddFolder("/other");
             f.AddFile("/other/real.d2s", {7});
             f.AddLink("/save/link.d2s", "/other/real.d2s");
         }, "Bob", Out("/save/link.d2s", true), Road::Out, "", "/other/real.d2s", "/other/real.d2s.bak0000", 0},
        {"--out through a dangling link", [](MemoryFileServices& f) { f.AddLink("/save/link.d2s", "made.d2s"); },
         "Bob", Out("/save/link.d2s"), Road::Out, "", "/save/made.d2s", "", 0},
        {"--out into a folder that does not exist", nothing, "Bob", Out("/nowhere/out.d2s"), Road::Out,
         "Can't write file /nowhere/out.d2s!", "", "", 0},
        {"no free backup name", [](MemoryFileServices& f) { f.AddFile(kLong, {7}); },
         "Bob", Out(kLong, true), Road::Out, "No free backup file name is left for", "", "", 0},
        {"a character file that may not be written", [](MemoryFileServices& f) { f.tree()["/save/Bob.d2s"].writable = false; },
         "Bob", {}, Road::InPlace, "Can't write file /save/Bob.d2s!", "", "", 0},
        {"standard output", nothing, "Bob", ToStandardOutput(), Road::StandardOutput, "", "", "", 0},
        {"--out /dev/stdout", nothing, "Bob", Out("/dev/stdout"), Road::Out,
         "--out /dev/stdout is a file that a process has open", "", "", 0},
        // The name inside was not changed: no rename is meant, whether or not the name is free.
        {"a copy under another file name", copyOfBob, "Bob", {}, Road::Rename,
         "Bob copy.d2s holds the character Bob under another file name.  A save writes a character's files under the "
         "name inside (Bob.d2s), so this copy is not saved in place.  Save it with \"Save character as\" in the "
         "window or kestrune-cli set --out FILE, or change the character's name.\nNothing was written.",
         "", "", 0, "/save/Bob copy.d2s"},
        {"a copy under another file name, the original gone", [&](MemoryFileServices& f) {
             // The copy is made first because it takes its bytes from Bob.d2s; at() would throw
             // once that entry is erased.
             copyOfBob(f);
             f.tree().erase("/save/Bob.d2s");
         }, "Bob", {}, Road::Rename, "holds the character Bob under another file name", "", "", 0, "/save/Bob copy.d2s"},
        {"a copy under another file name, renamed", copyOfBob, "New", {}, Road::Rename, "", "/save/New.d2s", "", 3,
         "/save/Bob copy.d2s"},
        {"a character file deleted since", nothing, "Bob", {}, Road::InPlace,
         "Character file /save/Bob.d2s no longer exists", "", "", 0, "/save/Bob.d2s", true},
        {"a character file deleted since, renamed", nothing, "New", {}, Road::Rename,
         "Character file /save/Bob.d2s no longer exists", "", "", 0, "/save/Bob.d2s", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileServices files;
        files.AddFolder("/save");
        AddCharacter(files, "Bob");
        c.setUp(files);
        CharacterState state = Loaded(files, c.loaded);
        // Deleted only after loading, so the state is complete and just the plan can notice that
        // the file is gone.
        if (c.deletedSince) files.DeleteFile(c.loaded);
        state.m_name = c.name;
        const SavePlan plan = PlanSave(state, files, c.target);

        EXPECT_EQ(plan.road, c.road);
        EXPECT_EQ(plan.refused(), *c.refusal != '\0');
        if (plan.refused()) {
            EXPECT_NE(plan.refusal->text.find(c.refusal), std::string::npos) << plan.refusal->text;
        } else {
            EXPECT_EQ(plan.target, c.planned);
            EXPECT_EQ(plan.backup, c.backup);
            EXPECT_EQ(plan.copies.size(), c.copies);
            EXPECT_EQ(plan.image, kestrune::WriteCharacter(state));
        }
        if (plan.road == Road::StandardOutput) continue;  // its caller writes the image

        const MemoryFileServices::Tree before = files.tree();
        RecordingDialogs dialogs;
        const SaveOutcome outcome = CarryOutSave(plan, files, dialogs);
        EXPECT_EQ(outcome, plan.refused() ? SaveOutcome::Stopped
                           : plan.road == Road::Rename ? SaveOutcome::Renamed : SaveOutcome::Saved);
        EXPECT_TRUE(files.tree() == PlannedFolder(before, plan));
        // A plan with an empty report shows no box, any other exactly one, which is what the last
        // check of the loop compares.
        ASSERT_LE(dialogs.boxes.size(), 1u);
        if (plan.refused()) {
            EXPECT_EQ(dialogs.boxes.at(0).text, plan.refusal->text);
        } else {
            EXPECT_EQ(dialogs.boxes.empty() ? "" : dialogs.boxes[0].text, plan.report.text);
        }
    }
}

// On a full disk each step in turn fails; whatever the step, the folder is as it was: the
// copies and the backup that this attempt made are removed again, and only those.
TEST(SavePlan, AFailedStepLeavesTheFolderAsItWas) {
    // Bob takes the in-place road with its backup, New the rename road with its copies.
    for (const char* name : {"Bob", "New"}) {
        // The loop has no limit of its own. With 0 writes the very first one fails, with 1 the
        // second, and so on until there is room for all of them and the save goes through, which
        // ends the loop. The test thus needs no count of a road's writes.
        for (int writes = 0;; ++writes) {
            SCOPED_TRACE(std::string(name) + " after " + std::to_string(writes) + " writes");
            MemoryFileServices files;
            files.AddFolder("/save");
            AddCharacter(files, "Bob");
            // It moves the in-place attempt's own backup to number 0001, and its survival shows
            // that the clean-up removes what was made and not whatever looks like a backup.
            files.AddFile("/save/Bob.d2s.bak0000", {9});  // an earlier backup
            CharacterState state = Loaded(files, "/save/Bob.d2s");
            state.m_name = name;
            const SavePlan plan = PlanSave(state, files);
            ASSERT_FALSE(plan.refused());
            const MemoryFileServices::Tree before = files.tree();
            // Set only now, so that building the folder and planning are not hit by the full disk.
            files.writesLeft = writes;
            RecordingDialogs dialogs;
            const SaveOutcome outcome = CarryOutSave(plan, files, dialogs);
            if (outcome != SaveOutcome::Stopped) {
                EXPECT_TRUE(files.tree() == PlannedFolder(before, plan));
                break;
            }
            EXPECT_TRUE(files.tree() == before);
            ASSERT_EQ(dialogs.Reports().size(), 1u);
            const std::string text = dialogs.Reports()[0].text;
            EXPECT_NE(text.find("No space left on device"), std::string::npos) << text;
            EXPECT_NE(text.find(std::string(name) == "Bob" ? "\nNothing was written: the character file was not changed."
                                                           : "\nNothing was saved under the new name."),
                      std::string::npos)
                << text;
        }
    }
}

// A save that knows what the file was when read looks again before its backup and once more
// right before the rename: a file changed or deleted meanwhile is not written over, and the
// failure says which it was.
TEST(SavePlan, AFileChangedOrGoneSinceItWasReadIsNotWrittenOver) {
    // The game's save of a newer Bob, at a chosen moment.
    const auto gameSaves = [](MemoryFileServices& files) {
        // Level 50 differs from the 10 that the save would write, so the bytes left in the folder
        // tell whose file won.
        sample::SampleCharacter newer = Character("Bob");
        newer.level = 50;
        files.WriteFileAtomic("/save/Bob.d2s", sample::BuildCharacterFile(newer));
    };
    // Files whose backup copy lets the game save right after it.
    class GameSavesDuringBackup : public MemoryFileServices {
    public:
        std::function<void(MemoryFileServices&)> during;
        FileResult CopyToNewFile(const std::string& source, const std::string& destination) override {
            // The copy is finished first, so the backup holds the old bytes and only the look
            // before the rename can catch the change.
            const FileResult copied = MemoryFileServices::CopyToNewFile(source, destination);
            // exchange() empties during before the call, so the game saves once even if more
            // copies follow.
            if (during) std::exchange(during, nullptr)(*this);
            return copied;
        }
    };
    const std::string changed =
        "/save/Bob.d2s has changed on disk since it was read (the game may have saved it, or another save of it ran "
        "at the same time).\nNothing was written: the character file was not changed.";
    const struct {
        const char* what;
        std::function<void(MemoryFileServices&)> before, duringBackup;
        std::string report;
    } cases[] = {
        {"saved by the game before", gameSaves, nullptr, changed},
        {"saved by the game during the backup", nullptr, gameSaves, changed},
        {"deleted", [](MemoryFileServices& files) { files.DeleteFile("/save/Bob.d2s"); }, nullptr,
         "Character file /save/Bob.d2s no longer exists (it was deleted or moved since it was read).  To write the "
         "character anew, use \"Save character as\" in the window or kestrune-cli set --out FILE.\n"
         "Nothing was written: the character file was not changed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameSavesDuringBackup files;
        files.AddFolder("/save");
        AddCharacter(files, "Bob");
        SaveTarget target;
        target.loadedIdentity.emplace();
        std::vector<std::uint8_t> bytes;
        // The identity is taken while the file is still the one that Loaded() reads next; it is
        // what CarryOutSave later compares with the file on disk.
        ASSERT_TRUE(files.ReadIdentifiedFile("/save/Bob.d2s", bytes, *target.loadedIdentity, SIZE_MAX).ok());
        CharacterState state = Loaded(files, "/save/Bob.d2s");
        state.m_level = 10;
        // Planned while the file is still unchanged, so the plan is not refused and the change has
        // to be found while carrying it out.
        const SavePlan plan = PlanSave(state, files, target);
        ASSERT_FALSE(plan.refused());

        // What the game leaves, untouched by the save.
        MemoryFileServices gameOnly;
        // A second set of files with the same tree receives only the game's change. Its tree is
        // the expected one: the newer Bob.d2s, or none, and no .bak0000.
        gameOnly.tree() = files.tree();
        for (const auto& change : {c.before, c.duringBackup})
            if (change) change(gameOnly);
        const MemoryFileServices::Tree expected = gameOnly.tree();

        if (c.before) c.before(files);
        files.during = c.duringBackup;
        RecordingDialogs dialogs;
        EXPECT_EQ(CarryOutSave(plan, files, dialogs), SaveOutcome::Stopped);
        EXPECT_TRUE(files.tree() == expected) << "the newer file stays and no backup is left";
        ASSERT_EQ(dialogs.Reports().size(), 1u);
        EXPECT_EQ(dialogs.Reports()[0].text, c.report);
    }

    // Unchanged, the same plan goes through.
    MemoryFileServices files;
    // The counterpart to the rows above: with an identity that still matches, the look at the file
    // must not stop the save.
    files.AddFolder("/save");
    AddCharacter(files, "Bob");
    SaveTarget fresh;
    fresh.loadedIdentity.emplace();
    ASSERT_TRUE(files.IdentifyFile("/save/Bob.d2s", *fresh.loadedIdentity).ok());
    CharacterState again = Loaded(files, "/save/Bob.d2s");
    RecordingDialogs dialogs;
    EXPECT_EQ(CarryOutSave(PlanSave(again, files, fresh), files, dialogs), SaveOutcome::Saved);
}

}  // namespace
}  // namespace kestrune::savingtest
