#pragma once
// What a restart must find after a power cut during a write road, whatever step the cut came
// after and whatever the disk kept of what was not yet flushed (MemoryFileServices.h):
//  - the character file is the old one or the new one, whole;
//  - every file the road makes (a backup, a copy under the new name) is whole or absent;
//  - every other file is as it was, so no companion file is lost, and a new character file
//    that holds the new character has every companion copied beside it;
//  - nothing else is there but our temporary files;
//  - once the road has finished, all it made is there;
//  - the next save of the character file in that folder succeeds.
// Shared by the power-cut tests and the edit fuzzer; no test framework here.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charfile/CharacterState.h"
#include "charfile/ReadCharacter.h"
#include "saving/CarryOutSave.h"
#include "saving/SaveDialogs.h"
#include "saving/SaveNames.h"
#include "saving/SavePlan.h"
#include "saving/TempFileNames.h"
#include "tests/support/MemoryFileServices.h"

namespace kestrune::powercut {

using Tree = MemoryFileServices::Tree;
using Entry = MemoryFileServices::Entry;

struct Road {
    Tree before;                       // the folder before the road
    Tree after;                        // the folder once it has finished
    std::string characterFile;         // the file that receives the new character (links followed)
    std::optional<Entry> between;      // what it may also hold between two steps (a rename's copy)
    std::vector<std::string> companions;  // what the new character file needs beside it
    std::string source;                // the character file the road started from
};

// The road of a save plan carried out over `before`.
inline Road RoadOf(const Tree& before, const SavePlan& plan, const std::string& source) {
    Road road{before, PlannedFolder(before, plan), MemoryFileServices::Resolve(before, plan.target), {}, {}, source};
    for (const PlannedCopy& copy : plan.copies) {
        if (copy.destination == road.characterFile)
            road.between = before.at(MemoryFileServices::Resolve(before, copy.source));
        else
            road.companions.push_back(copy.destination);
    }
    return road;
}

// One of our temporary files (".Bob.d2s.kestrune-a1B2c3").
inline bool IsOurTempFile(const std::string& path) {
    const std::string name = FileNameOfPath(path);
    return name.size() > 1 && IsTempFileOf(name, CutAtFirst(name.substr(1), '.'));
}

// The first way `found` breaks the rules above ("" when it keeps them); `finished`: the cut
// came once the road had carried out all its steps.
inline std::string Problem(const Road& road, const Tree& found, bool finished) {
    const auto at = [](const Tree& tree, const std::string& path) -> const Entry* {
        const auto entry = tree.find(path);
        return entry == tree.end() ? nullptr : &entry->second;
    };
    const Entry* now = at(found, road.characterFile);
    const Entry* old = at(road.before, road.characterFile);
    const Entry& made = road.after.at(road.characterFile);
    if (now ? !(*now == made || (old && *now == *old) || (road.between && *now == *road.between)) : old != nullptr)
        return "the character file " + road.characterFile + (now ? " is neither the old one nor the new one" : " is gone");
    if (now && *now == made)
        for (const std::string& companion : road.companions)
            if (!found.contains(companion)) return "the new character file is there without " + companion;
    if (finished && !(now && *now == made))
        return "the finished save is lost: " + road.characterFile + (now ? " is the old one" : " is gone");

    for (const auto& [path, entry] : road.after) {
        if (path == road.characterFile || IsOurTempFile(path)) continue;
        const Entry* was = at(road.before, path);
        const Entry* is = at(found, path);
        if (was && *was == entry) {
            if (!is || !(*is == entry)) return path + " is lost or changed";
        } else if (is && !(*is == entry)) {
            return path + " is not whole";
        } else if (!is && finished) {
            return "the finished save is lost: " + path + " is gone";
        }
    }
    for (const auto& [path, entry] : found)
        if (!road.after.contains(path) && !road.before.contains(path) && !IsOurTempFile(path))
            return path + " should not be there";
    return "";
}

// Answers yes, keeps the last report.
class QuietDialogs : public SaveDialogs {
public:
    bool Ask(const std::string&, const std::string&) override { return true; }
    void Tell(const std::string& text, const std::string&, MessageIcon) override { last = text; }
    std::string last;
};

// The next save in the folder, once the power is back: the character file (or, when it is not
// there, holds no character or another character than its name says, the file the road
// started from, when it lies beside it) saved in place must succeed and put its backup and
// the rebuilt file there. "" when it does or there is no such character there to save.
inline std::string NextSaveProblem(const Road& road, const Tree& found) {
    MemoryFileServices files;
    files.Restart(found);
    for (const std::string& path : {road.characterFile, road.source}) {
        if (FolderOfPath(path) != FolderOfPath(road.characterFile)) continue;
        std::vector<std::uint8_t> bytes;
        CharacterState state = NewCharacterState();
        if (!files.ReadWholeFile(path, bytes, SIZE_MAX).ok() || ReadCharacter(state, bytes)) continue;
        if (!files.CheckWritable(path).ok()) continue;  // a file that may not be written is left so
        state.m_filePath = path;
        const SavePlan plan = PlanSave(state, files);
        if (plan.road != SaveRoadKind::InPlace) continue;  // a file under another character's name
        if (plan.refused()) return "the next save of " + path + " is refused: " + plan.refusal->text;
        QuietDialogs dialogs;
        if (CarryOutSave(plan, files, dialogs) != SaveOutcome::Saved)
            return "the next save of " + path + " fails: " + dialogs.last;
        const Tree& saved = files.tree();
        if (saved.at(path).bytes != plan.image || saved.at(plan.backup).bytes != bytes)
            return "the next save of " + path + " does not leave the new file and its backup";
        return "";
    }
    return "";
}

// Carries out `road` by `carryOut` (true when it finished) over `files`, which holds
// road.before, with a cut after each step, and checks every outcome of every cut. Gives the
// problem of each cut that breaks a rule (of its first such outcome, or with `everyOutcome`
// of each), with the step and the outcome; none when every cut keeps them. `steps` (when
// given) gets the number of cuts.
inline std::vector<std::string> ProblemsOfEveryCut(MemoryFileServices& files, const Road& road,
                                                   const std::function<bool()>& carryOut,
                                                   std::size_t* steps = nullptr, bool everyOutcome = false) {
    files.PowerCutsFromHere();
    const bool finished = carryOut();
    const auto& cuts = files.cuts();
    if (steps) *steps = cuts.size();
    std::vector<std::string> problems;
    std::vector<Tree> saved;  // many cuts leave the same folder: each is saved once
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        MemoryFileServices::ForEachOutcome(cuts[i], [&](const Tree& found, const std::string& how) {
            std::string problem = Problem(road, found, finished && i + 1 == cuts.size());
            if (problem.empty() && std::find(saved.begin(), saved.end(), found) == saved.end()) {
                saved.push_back(found);
                problem = NextSaveProblem(road, found);
            }
            if (problem.empty()) return true;
            problems.push_back("after step " + std::to_string(i + 1) + " (" + cuts[i].step + how + "): " + problem);
            return everyOutcome;
        });
    }
    return problems;
}

}  // namespace kestrune::powercut
