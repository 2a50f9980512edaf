// libFuzzer target: the input's last bytes choose a sequence of kestrune-cli set edits (main
// values, points, the maximize commands, skills, inventory operations), the rest is a file.
// A file that loads gets the gold correction and the edits as set applies them (parsed by the
// tool's own parser, applied by its own ApplyEdit), is rebuilt and loaded again: it must load
// with the edited values, its item walk must stay inside the image, and a second rebuild must
// give the same bytes.
//   kestrune-sample --corpus CORPUS && kestrune-fuzz-edits CORPUS -max_total_time=60
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <cstdlib>
#include <string>
#include <vector>

#include "charfile/ReadCharacter.h"
#include "charfile/WriteCharacter.h"
#include "fuzz/FuzzChecks.h"
#include "cli/ApplyEdit.h"
#include "cli/SetEdits.h"
#include "editing/FieldChecks.h"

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

std::string Type(FuzzedDataProvider& in) { return std::to_string(in.ConsumeIntegralInRange(0, 700)); }

std::string ValueFor(Value value, FuzzedDataProvider& in) {
    switch (value) {
    case Value::None: return "";
    case Value::Number: return Number(in);
    case Value::Points: return in.ConsumeBool() ? "off" : Number(in);
    case Value::Name: return in.ConsumeRandomLengthString(20);
    case Value::Class: return std::to_string(in.ConsumeIntegralInRange(0, 4));
    case Value::Skill:
        return std::to_string(in.ConsumeIntegralInRange(0, 29)) + "=" + std::to_string(in.ConsumeIntegralInRange(0, 300));
    case Value::Convert: {
        std::string text = Type(in) + "=" + Type(in);
        if (in.ConsumeBool()) text += "," + std::to_string(in.ConsumeIntegralInRange(0, 100));
        if (in.ConsumeBool()) text += std::string(",") + in.PickValueInArray(kGroups);
        return text;
    }
    case Value::Durability:
        return std::string(in.PickValueInArray(kRows)) + "=" + Number(in) + "/" + Number(in);
    case Value::Position: return in.PickValueInArray(kPositions);
    case Value::Gems: {
        std::string text = std::string(in.PickValueInArray(kPositions)) + ":" + Type(in) + "=" + Type(in);
        if (in.ConsumeBool()) text += "," + std::to_string(in.ConsumeIntegralInRange(0, 10));
        return text;
    }
    }
    return "";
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
    const std::vector<std::uint8_t> file = in.ConsumeRemainingBytes<std::uint8_t>();

    static const CharacterState fresh = NewCharacterState();
    CharacterState state = fresh;
    if (ReadCharacter(state, file)) return 0;
    WalkItems(state);

    std::string error;
    const auto parsed = cli::ParseSetArguments(args, error);
    if (std::getenv("KESTRUNE_FUZZ_SHOW"))  // the edits of a crash, to run them with the tool
        for (const std::string& arg : args) std::fprintf(stderr, "[%s] ", arg.c_str());
    if (!parsed) return 0;
    CorrectGoldAfterLoading(state);
    // As set applies them: the main-value edits in order, then the inventory edits; a refused
    // edit ends the run as it ends the tool (nothing is written).
    for (const bool inventory : {false, true})
        for (const cli::Edit& edit : parsed->edits)
            if (cli::IsInventoryEdit(edit.kind) == inventory && !cli::ApplyEdit(state, edit)) return 0;

    const std::vector<std::uint8_t> rebuilt = WriteCharacter(state);
    if (rebuilt.size() > kMaxFileSize) return 0;  // saving refuses it and writes nothing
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
    return 0;
}
