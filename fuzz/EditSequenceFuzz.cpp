// libFuzzer target: the input's last bytes choose a sequence of kestrune-cli set edits (main
// values, points, the maximize commands, skills, inventory operations), the rest is a file.
// A file that loads gets the gold correction and the edits as set applies them (parsed by the
// tool's own parser, applied by its own ApplyEdit), is rebuilt and loaded again: it must load
// with the edited values, its item walk must stay inside the image, and a second rebuild must
// give the same bytes; the change list from the loaded character names every byte that the
// edits changed in the rebuilt file. Then the save plan is made for the edited character over
// a save folder the input invents (companion files, backups and names of the new name taken
// in any letter case, --out to a new or existing file or through a link, files that may not
// be written, a disk that fills), and carried out in memory: the folder must end exactly as
// the plan said, or, when a step failed, exactly as it was; and a power cut after any of its
// steps must leave the old character file or the new one, whole (tests/support/PowerCutChecks.h).
//   kestrune-sample --corpus CORPUS && kestrune-fuzz-edits CORPUS -max_total_time=60
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <fstream>
#include <iostream>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "charfile/ReadCharacter.h"
#include "charfile/WriteCharacter.h"
#include "fuzz/FuzzChecks.h"
#include "cli/ApplyEdit.h"
#include "cli/Commands.h"
#include "cli/SetEdits.h"
#include "editing/FieldChecks.h"
#include "editing/InventoryRules.h"
#include "saving/ChangedOnDisk.h"
#include "saving/SaveRoad.h"
#include "tables/ExperienceTable.h"
#include "tables/GoldLimits.h"
#include "tables/ItemTypeTable.h"
#include "saving/CarryOutSave.h"
#include "saving/SaveNames.h"
#include "saving/SavePlan.h"
#include "tests/support/ChangeCoverage.h"
#include "tests/support/MemoryFileServices.h"
#include "tests/support/PowerCutChecks.h"

namespace {

using namespace kestrune;

using fuzz::Require;
using fuzz::WalkItems;

enum class Value { None, Number, Points, Name, Class, Skill, Convert, Durability, Position, Gems };

// What an option of set takes, from the tool's own option list (the field table's first).
Value ValueOf(const cli::SetOption& option) {
    if (!option.takesValue) return Value::None;
    if (option.field) {
        switch (option.field->input) {
        case FieldInput::Typed: return option.field->kind == ExchangeKind::Text ? Value::Name : Value::Number;
        case FieldInput::Class: return Value::Class;
        case FieldInput::Points: return Value::Points;
        default: return Value::Number;
        }
    }
    switch (option.kind) {
    case cli::EditKind::Skill: return Value::Skill;
    case cli::EditKind::Convert: return Value::Convert;
    case cli::EditKind::Durability: return Value::Durability;
    case cli::EditKind::Socket:
    case cli::EditKind::Unsocket: return Value::Position;
    case cli::EditKind::Gems: return Value::Gems;
    default: return Value::Number;
    }
}

constexpr const char* kPositions[] = {"head", "left", "right"};
constexpr const char* kRows[] = {"head", "chest", "left", "right", "belt", "gloves", "boots"};
constexpr const char* kGroups[] = {"backpack", "belt", "stash", "cube"};

// A number near the interesting sizes: small, a limit, the top of 16 or 32 bits.
std::string Number(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return std::to_string(in.ConsumeIntegralInRange(0, 300));
    case 1: return std::to_string(in.ConsumeIntegralInRange(0, 10000));
    case 2: return std::to_string(in.ConsumeIntegral<std::uint32_t>());
    default: return std::to_string(in.ConsumeIntegral<std::uint64_t>());
    }
}

// A type of the table (by its number, now and then by its name), or now and then a number the
// table may not know.
std::string AnyType(FuzzedDataProvider& in, std::size_t rows) {
    if (in.ConsumeIntegralInRange(0, 7) == 0) return std::to_string(in.ConsumeIntegralInRange(0, 700));
    const ItemType& type = RawItemTypeTable()[in.ConsumeIntegralInRange<std::size_t>(0, rows - 1)];
    return in.ConsumeIntegralInRange(0, 3) == 0 ? std::string(type.name) : std::to_string(type.code);
}

// The "from" types and skill names are chosen among those the character holds, once it is
// loaded: until then a mark and a number stand for them (ChooseHeldValues).
constexpr char kHeldItem = '\x01', kHeldGem = '\x02', kHeldSkill = '\x03';

std::string Held(FuzzedDataProvider& in, char mark) {
    return std::string(1, mark) + std::to_string(in.ConsumeIntegralInRange(0, 255)) + mark;
}

// The number of an item type whose record form is `form`, "0" for none.
std::string TypeOfForm(std::uint16_t form) {
    for (const ItemType& type : RawItemTypeTable())
        if (RecordForm(type.code) == form) return std::to_string(type.code);
    return "0";
}

// What the marks of Held stand for in a character: the types of the inventory dialog's from
// list, the gems socketed at each position, the names of the class's skills.
struct Holdings {
    std::vector<std::string> items, skills;
    std::array<std::vector<std::string>, std::size(kPositions)> gems;

    explicit Holdings(CharacterState& state) {
        const InventoryState inventory = OpenInventory(state);
        for (const ListEntry& entry : inventory.m_fromEntries) items.push_back(TypeOfForm(entry.data));
        for (std::size_t p = 0; p < gems.size(); ++p)
            for (const std::uint16_t form : GemFormsAt(inventory, SocketPosition(p))) gems[p].push_back(TypeOfForm(form));
        for (const SkillTree& tree : EnsureSkillTable(state)[state.m_classIndex % kClassCount].trees)
            for (const SkillSlot& slot : tree.skills)
                if (slot.name[0]) skills.emplace_back(slot.name);
    }

    std::string Value(char mark, unsigned pick, const std::string& arg) const {
        const auto from = [&](const std::vector<std::string>& list) { return list.empty() ? "0" : list[pick % list.size()]; };
        if (mark == kHeldSkill) return from(skills);
        if (mark == kHeldItem) return from(items);
        const std::string position = arg.substr(0, arg.find(':'));
        for (std::size_t p = 0; p < gems.size(); ++p)
            if (position == kPositions[p]) return from(gems[p]);
        return "0";
    }
};

void ChooseHeldValues(cli::Args& args, CharacterState& state) {
    std::optional<Holdings> holdings;
    for (std::string& arg : args)
        for (const char mark : {kHeldItem, kHeldGem, kHeldSkill}) {
            const std::size_t start = arg.find(mark);
            if (start == std::string::npos) continue;
            const std::size_t end = arg.find(mark, start + 1);
            const unsigned pick = unsigned(std::stoul(arg.substr(start + 1, end - start - 1)));
            if (!holdings) holdings.emplace(state);
            arg.replace(start, end - start + 1, holdings->Value(mark, pick, arg));
        }
}

std::string ValueFor(Value value, FuzzedDataProvider& in) {
    switch (value) {
    case Value::None: return "";
    case Value::Number: return Number(in);
    case Value::Points: return in.ConsumeBool() ? "off" : Number(in);
    case Value::Name: return in.ConsumeRandomLengthString(20);
    case Value::Class: return std::to_string(in.ConsumeIntegralInRange(0, 4));
    case Value::Skill: {
        const std::string skill = in.ConsumeBool() ? Held(in, kHeldSkill) : std::to_string(in.ConsumeIntegralInRange(0, 29));
        return skill + "=" + std::to_string(in.ConsumeIntegralInRange(0, 300));
    }
    case Value::Convert: {
        std::string text = Held(in, kHeldItem) + "=" + AnyType(in, kItemTypeCount);
        if (in.ConsumeBool()) text += "," + std::to_string(in.ConsumeIntegralInRange(0, 100));
        if (in.ConsumeBool()) text += std::string(",") + in.PickValueInArray(kGroups);
        return text;
    }
    case Value::Durability:
        return std::string(in.PickValueInArray(kRows)) + "=" + Number(in) + "/" + Number(in);
    case Value::Position: return in.PickValueInArray(kPositions);
    case Value::Gems: {
        std::string text = std::string(in.PickValueInArray(kPositions)) + ":" + Held(in, kHeldGem) + "=" +
                           AnyType(in, kGemTypeCount);
        if (in.ConsumeBool()) text += "," + std::to_string(in.ConsumeIntegralInRange(0, 10));
        return text;
    }
    }
    return "";
}

// The questions answered yes, the reports dropped.
class SilentDialogs : public SaveDialogs {
public:
    bool Ask(const std::string&, const std::string&) override { return true; }
    void Tell(const std::string&, const std::string&, MessageIcon) override {}
};

// A save folder made from the bits of `choice` around the character file at `path`, and the
// target of the save.
SaveTarget InventFolder(std::uint32_t choice, const std::string& path, const std::string& newBase,
                        MemoryFileServices& files) {
    const auto bit = [&](int n) { return (choice >> n & 1u) != 0; };
    const auto rare = [&](int n) { return bit(n) && bit(n + 1); };  // one input in four
    const std::string base = SaveBaseName(path);
    const std::string in = "/save/";
    if (!rare(0)) files.AddFile(in + base + ".key", {1});
    if (!rare(1)) files.AddFile(in + base + ".ma0", {2});
    if (bit(2)) files.AddFile(in + base + ".ma1", {3, 3});
    if (bit(3)) files.AddFile(path + ".bak0000", {4});
    if (bit(4)) files.AddFile(in + base + ".D2S.BAK0001", {5});
    if (bit(5)) files.AddFolder(path + ".bak0002");
    switch (choice >> 6 & 3u) {
    case 1: files.AddFile(in + newBase + ".ma1", {6}); break;
    case 2: {
        std::string upper = newBase;  // the new name in another letter case
        for (char& ch : upper)
            if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
        files.AddFile(in + upper + ".D2S", {7});
        break;
    }
    case 3: files.AddLink(in + newBase + ".key", "gone"); break;
    default: break;
    }
    if (rare(22)) files.tree()[path].writable = false;
    SaveTarget target;
    target.force = bit(11);
    const auto out = [&](const std::string& name) {
        target.kind = SaveTarget::Kind::File;
        target.path = in + name;
    };
    switch (choice >> 8 & 7u) {
    case 4: out("out.d2s"); break;
    case 5:
        files.AddFile(in + "OUT.d2s", {8});
        out("out.d2s");
        break;
    case 6:
        files.AddFolder("/other");
        files.AddFile("/other/real.d2s", {9});
        files.AddLink(in + "link.d2s", "/other/real.d2s");
        out("link.d2s");
        break;
    case 7:
        files.AddLink(in + "link.d2s", "made.d2s");
        out("link.d2s");
        break;
    default: break;
    }
    if (rare(20)) target.kind = SaveTarget::Kind::StandardOutput;
    if (rare(24)) files.tree()["/save"].writable = false;
    const unsigned writes = choice >> 16 & 7u;  // half the time the disk fills
    files.writesLeft = writes >= 4 ? -1 : int(writes);
    return target;
}

// The plan carried out over a copy of the folder with the power cut after each step, in each
// outcome of what was not yet flushed: the old character file or the new one, whole, backups
// and copies whole or absent, every companion file, and the next save there succeeds.
void CutThePower(MemoryFileServices files, const SavePlan& plan, const std::string& path) {
    const powercut::Road road = powercut::RoadOf(files.tree(), plan, path);
    const std::vector<std::string> problems = powercut::ProblemsOfEveryCut(files, road, [&] {
        SilentDialogs dialogs;
        return CarryOutSave(plan, files, dialogs) != SaveOutcome::Stopped;
    });
    if (!problems.empty()) std::fprintf(stderr, "%s\n", problems.front().c_str());
    Require(problems.empty(), "a power cut leaves the old file or the new one, whole");
}

// The plan for `state` over the invented folder, carried out in memory.
void SaveInMemory(const CharacterState& state, const std::string& path, std::uint32_t choice) {
    MemoryFileServices files;
    files.AddFolder("/save");
    files.AddFile(path, state.m_fileImage);
    const SaveTarget target = InventFolder(choice, path, NameAsFileText(state.m_name), files);
    CharacterState saved = state;
    saved.m_filePath = path;
    CharacterState rebuilt = saved;
    const std::vector<std::uint8_t> image = WriteCharacter(rebuilt);
    const SavePlan plan = PlanSave(saved, files, target);
    Require(plan.refused() || plan.image == image, "the plan holds the rebuilt character");
    if (plan.road == SaveRoadKind::StandardOutput) return;
    if (!plan.refused()) CutThePower(files, plan, path);
    const MemoryFileServices::Tree before = files.tree();
    SilentDialogs dialogs;
    const SaveOutcome outcome = CarryOutSave(plan, files, dialogs);
    if (outcome == SaveOutcome::Stopped) {
        Require(plan.refused() || files.writesLeft == 0, "only a refusal or a full disk stops a save");
        Require(files.tree() == before, "a stopped save leaves the folder as it was");
        return;
    }
    Require(!plan.refused(), "a refused plan is not carried out");
    Require(files.tree() == PlannedFolder(before, plan), "the folder ends as the plan said");
}

// The change list from the loaded character to the edited one names every byte in which
// their rebuilt files differ (it is empty exactly when they are equal), and the count of the
// backups listing finds as many; a save's list, with what the rebuild corrects in the file
// as loaded, is empty exactly when the file written is the file read.
void CheckChangeList(const CharacterState& loaded, const CharacterState& edited) {
    const std::string problem = coverage::SaveListProblem(loaded, edited);
    if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
    Require(problem.empty(), "the change list names every change");
}

// Every field the window checks when it is left, left in turn as the user tabs through them, the
// gold warning answered: the experience then lies in the range of the level, and the gold,
// once no value is refused, within the level's limits.
void LeaveEveryField(const CharacterState& edited) {
    CharacterState state = edited;
    bool refused = false;
    for (const FieldEntry& field : MainFields()) {
        if (!CheckedWhenLeft(field)) continue;
        const FieldCheckResult result = CheckLeftField(state, field.id);
        refused |= result.refused;
        if (result.goldWarning) FinishGoldCorrection(state);
        if (field.id == MainField::Level && state.m_level >= 1 && state.m_level <= 99) {
            Require(state.m_experience >= ExperienceThreshold(state.m_level), "leaving the level: experience below it");
            if (state.m_level < 99)
                Require(state.m_experience <= ExperienceThreshold(state.m_level + 1u), "leaving the level: experience above it");
        }
        if (field.id == MainField::Experience)
            Require(state.m_level == LevelForExperience(state.m_experience), "leaving the experience: its level");
    }
    if (!refused && state.m_goldOverLimit == 0)
        Require(!GoldAboveLevelLimits(state), "gold above the limits after every field was left");
}

// Answers the questions by the bits of `answers`, one bit each, in turn.
class AnsweringDialogs : public SaveDialogs {
public:
    explicit AnsweringDialogs(std::uint32_t answers) : m_answers(answers) {}
    bool Ask(const std::string&, const std::string&) override {
        ++asked;
        return (m_answers >> (asked % 32) & 1u) != 0;
    }
    void Tell(const std::string&, const std::string&, MessageIcon) override {}
    unsigned asked = 0;

private:
    std::uint32_t m_answers;
};

// The window's save of the edited character, its question answered by the input, after the
// game may have saved the file meanwhile (set's look right before the file is replaced): a No
// or a file changed since it was read leaves the folder as it was.
void SaveAfterQuestionsAndChanges(const CharacterState& edited, const std::string& path, std::uint32_t choice) {
    MemoryFileServices files;
    files.AddFolder("/save");
    const std::string base = SaveBaseName(path);
    files.AddFile(path, edited.m_fileImage);
    files.AddFile("/save/" + base + ".key", {1});
    files.AddFile("/save/" + base + ".ma0", {2});
    std::vector<std::uint8_t> read;
    FileIdentity identity;
    Require(files.ReadIdentifiedFile(path, read, identity, kMaxFileSize + 1).ok(), "the file in memory reads");
    const bool changed = (choice & 3u) == 3u;
    if (changed) {
        std::vector<std::uint8_t> saved = read;
        saved.push_back(std::uint8_t(choice >> 8));  // the game wrote it again
        files.AddFile(path, saved);
    }
    Require(ChangedOnDisk(files, path, identity) == changed, "a change on disk is seen, and only a change");

    CharacterState state = edited;
    state.m_filePath = path;
    AnsweringDialogs dialogs(choice >> 2);
    const MemoryFileServices::Tree before = files.tree();
    if (changed) {
        SaveTarget target;
        target.loadedIdentity = identity;
        SavePlan plan = PlanSave(state, files, target);
        if (plan.road != SaveRoadKind::InPlace || plan.refused()) return;
        Require(CarryOutSave(plan, files, dialogs) == SaveOutcome::Stopped, "a file changed since it was read is kept");
        Require(files.tree() == before, "the folder stays as it was");
        return;
    }
    const SaveOutcome outcome = SaveCharacter(state, files, dialogs).outcome;
    // A refusal that the plan knows comes before the question, and stops the save.
    Require(dialogs.asked >= 1 || outcome == SaveOutcome::Stopped, "the save asks first unless its plan refuses");
    if (outcome == SaveOutcome::Declined || outcome == SaveOutcome::Stopped)
        Require(files.tree() == before, "a save declined or stopped changes nothing");
}

// Every type the character holds converted, by the tool's own edits, to a type the input
// picks: the items of the from list, the gems socketed at each position. Whatever the input's
// edits were, every file of the corpus that holds items converts some.
void ConvertWhatItHolds(const CharacterState& loaded, std::uint32_t choice) {
    CharacterState state = loaded;
    cli::Args args = {"x.d2s"};
    for (unsigned pick = 0; pick < 4; ++pick) {
        const std::size_t to = (choice >> (8 * pick)) % kItemTypeCount;
        args.push_back("--convert");
        args.push_back(std::string(1, kHeldItem) + std::to_string(pick) + kHeldItem + "=" +
                       std::to_string(RawItemTypeTable()[to].code));
    }
    for (const char* position : kPositions) {
        args.push_back("--gems");
        args.push_back(std::string(position) + ":" + kHeldGem + "0" + kHeldGem + "=" +
                       std::to_string(RawItemTypeTable()[choice % kGemTypeCount].code));
    }
    ChooseHeldValues(args, state);
    std::string error;
    const auto parsed = cli::ParseSetArguments(args, error);
    Require(parsed.has_value(), "the conversions parse");
    for (const cli::Edit& edit : parsed->edits) cli::ApplyEdit(state, edit);  // a refusal changes nothing
    const std::vector<std::uint8_t> rebuilt = WriteCharacter(state);
    CharacterState again = NewCharacterState();
    Require(!ReadCharacter(again, rebuilt), "the converted file loads");
    WalkItems(again);
    Require(again.m_itemCount == state.m_itemCount && again.m_socketedCount == state.m_socketedCount,
            "conversions keep the item counts");
}

// The folder the printers read from: made once per run.
const std::string& PrintFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/kestrune-fuzz-XXXXXX";
        Require(::mkdtemp(pattern) != nullptr, "a temporary folder");
        return std::string(pattern);
    }();
    return folder;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  std::streamsize(bytes.size()));
}

// What a command prints on stdout.
std::string Printed(int (*command)(const cli::Args&), const cli::Args& args, int& status) {
    std::ostringstream out;
    std::streambuf* const was = std::cout.rdbuf(out.rdbuf());
    std::cout.clear();
    status = command(args);
    std::cout.rdbuf(was);
    std::cout.setstate(std::ios::badbit);
    return out.str();
}

void RequireJson(const std::string& text, const char* what) {
    Require(nlohmann::json::accept(text), what);
}

// show, show --json, diff and backups of the edited file, with the loaded one as its backup:
// each prints, and what --json prints is JSON (valid UTF-8 too).
void PrintEverything(const std::vector<std::uint8_t>& loaded, const std::vector<std::uint8_t>& edited) {
    const std::string file = PrintFolder() + "/Printed.d2s", backup = file + ".bak0000";
    WriteBytes(file, edited);
    WriteBytes(backup, loaded);
    int status = 0;
    Require(!Printed(cli::RunShow, {file}, status).empty() && status == 0, "show prints the character");
    RequireJson(Printed(cli::RunShow, {"--json", file}, status), "show --json prints JSON");
    Require(status == 0, "show --json succeeds");
    Printed(cli::RunDiff, {backup, file}, status);
    Require(status == 0 || status == 1, "diff compares");
    RequireJson(Printed(cli::RunDiff, {"--json", backup, file}, status), "diff --json prints JSON");
    Require(!Printed(cli::RunBackups, {file}, status).empty() && status == 0, "backups lists the backup");
    RequireJson(Printed(cli::RunBackups, {"--json", file}, status), "backups --json prints JSON");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The tool prints its refusals, warnings and reports through the C++ streams; at this rate
    // they would only slow the run. libFuzzer's own reports go to stderr as before.
    std::cout.setstate(std::ios::badbit);
    std::cerr.setstate(std::ios::badbit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // The edits come from the end of the input, so the file at its start stays a file.
    cli::Args args = {"x.d2s"};
    const int edits = in.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < edits; ++i) {
        const std::vector<cli::SetOption>& options = cli::SetOptions();
        const cli::SetOption& option = options[in.ConsumeIntegralInRange<std::size_t>(0, options.size() - 1)];
        args.push_back(std::string(option.name));
        if (const Value value = ValueOf(option); value != Value::None) args.push_back(ValueFor(value, in));
    }
    const std::uint32_t folder = in.ConsumeIntegral<std::uint32_t>();
    const std::vector<std::uint8_t> file = in.ConsumeRemainingBytes<std::uint8_t>();

    static const CharacterState fresh = NewCharacterState();
    CharacterState state = fresh;
    if (ReadCharacter(state, file)) return 0;
    WalkItems(state);
    const CharacterState loaded = state;
    ConvertWhatItHolds(state, folder);
    ChooseHeldValues(args, state);

    std::string error;
    const auto parsed = cli::ParseSetArguments(args, error);
    if (std::getenv("KESTRUNE_FUZZ_SHOW"))  // the edits of a crash, to run them with the tool
        for (const std::string& arg : args) std::fprintf(stderr, "[%s] ", arg.c_str());
    if (!parsed) return 0;
    // The character file is named after the character (so that a save without --name stays in
    // place) or, one input in four, after another one (so that it is renamed).
    const bool other = (folder >> 26 & 3u) == 3u || NameFileProblem(state.m_name).has_value();
    const std::string path = "/save/" + (other ? std::string("Other") : NameAsFileText(state.m_name)) + ".d2s";
    CorrectGoldAfterLoading(state);
    // As set applies them: the main-value edits in order, then the inventory edits; a refused
    // edit ends the run as it ends the tool (nothing is written).
    for (const bool inventory : {false, true})
        for (const cli::Edit& edit : parsed->edits)
            if (cli::IsInventoryEdit(edit.kind) == inventory && !cli::ApplyEdit(state, edit)) return 0;

    const std::vector<std::uint8_t> rebuilt = WriteCharacter(state);
    if (rebuilt.size() > kMaxFileSize) return 0;  // saving refuses it and writes nothing
    CheckChangeList(loaded, state);  // as the dry run and set's report list them
    CharacterState again = fresh;
    const auto refusal = ReadCharacter(again, rebuilt);
    if (refusal) std::fprintf(stderr, "refusal: %s\n", refusal->message.c_str());
    Require(!refusal, "the edited file loads");
    WalkItems(again);
    // The values the edits set come back (loading lowers a current vital above its maximum,
    // which the main window allows, so those are not compared).
    Require(again.m_name == state.m_name, "the name loads back");
    Require(again.m_classIndex == state.m_classIndex, "the class loads back");
    Require(again.m_level == state.m_level, "the level loads back");
    Require(again.m_experience == state.m_experience, "the experience loads back");
    Require(again.m_strength == state.m_strength, "the strength loads back");
    Require(again.m_goldPerson == state.m_goldPerson && again.m_goldStash == state.m_goldStash,
            "the gold loads back");
    Require(again.m_maxLife == state.m_maxLife, "the maximum life loads back");
    if (state.m_classIndex < state.m_skillLevels.size())  // the file holds the class's own row only
        Require(again.m_skillLevels[state.m_classIndex] == state.m_skillLevels[state.m_classIndex],
                "the skill levels load back");
    Require(again.m_itemCount == state.m_itemCount && again.m_socketedCount == state.m_socketedCount,
            "the item counts load back");
    // Once loading's corrections are made, rebuilding is a fixed point.
    const std::vector<std::uint8_t> second = WriteCharacter(again);
    CharacterState third = fresh;
    Require(!ReadCharacter(third, second), "the second rebuild loads");
    Require(WriteCharacter(third) == second, "a second rebuild gives the same bytes");

    SaveInMemory(state, path, folder);
    LeaveEveryField(state);
    SaveAfterQuestionsAndChanges(state, path, folder >> 12);
    if ((folder >> 28) == 0) PrintEverything(file, rebuilt);  // one input in sixteen: it reads and writes files
    return 0;
}
