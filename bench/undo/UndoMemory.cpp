// The bytes the edit history keeps for a step, for a plain value and for an inventory OK, on
// the typical character and on the largest file the editor takes (8 MiB). A step keeps what it
// changed: the first step holds the loaded image once, every further one only its own runs.
// Goal: 200 inventory OKs on the 8 MiB file within 2x the memory of the first.
//
//   kestrune-bench-undo [--quick]     (--quick: 20 steps, nothing judged)
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "app/EditHistory.h"
#include "charfile/ReadCharacter.h"
#include "editing/InventoryRules.h"
#include "inventory/TypeConversion.h"
#include "tools/SampleCharacter.h"

namespace {

using namespace kestrune;

constexpr std::uint16_t kFormA = 338, kFormB = 0x1A0;

CharacterState Loaded(std::size_t tail) {
    sample::SampleCharacter c = sample::TypicalCharacter();
    c.items.clear();
    for (int i = 0; i < 50; ++i) c.items.push_back(sample::BackpackItem(i % 2 ? kFormA : kFormB));
    if (tail) {
        c.tail.clear();
        c.tail.resize(kMaxFileSize - sample::BuildCharacterFile(c).size(), 0x5A);
    }
    CharacterState state = NewCharacterState();
    if (ReadCharacter(state, sample::BuildCharacterFile(c))) std::fprintf(stderr, "the sample is refused\n");
    return state;
}

void PlainValue(CharacterState& state, int i) { state.m_goldPerson = std::uint32_t(i % 2 ? 1000 : 2000); }

// The inventory dialog's OK after a backpack item of the first record's form was converted.
void InventoryOk(CharacterState& character, int) {
    InventoryState inventory = OpenInventory(character);
    const std::vector<std::uint16_t> forms = TopLevelForms(inventory.m_items, inventory.m_topLevelCount);
    if (forms.empty()) return;
    std::int32_t remaining = 1;
    ConvertInGroup(inventory.m_items, inventory.m_topLevelCount, kStorageBackpack, forms[0],
                   forms[0] == kFormA ? kFormB : kFormA, remaining);
    EndInventoryWithOk(character, inventory);
}

struct Result {
    std::size_t fileBytes, first, perStep, total;
};

Result Measure(bool big, const std::function<void(CharacterState&, int)>& edit, int steps) {
    CharacterState state = Loaded(big);
    EditHistory history(state, [] {});
    Result result{state.m_fileImage.size(), 0, 0, 0};
    for (int i = 0; i < steps; ++i) {
        {
            EditStep step(history);
            edit(state, i);
        }
        if (i == 0) result.first = history.HeldBytes();
    }
    result.total = history.HeldBytes();
    result.perStep = steps > 1 ? (result.total - result.first) / std::size_t(steps - 1) : 0;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int steps = quick ? 20 : 200;
    std::printf("%-14s %-10s %10s %14s %14s %14s %8s\n", "step", "file", "bytes", "first step", "each further",
                "all steps", "ratio");
    for (const bool big : {false, true})
        for (const auto& [name, edit] : {std::pair<const char*, std::function<void(CharacterState&, int)>>{
                                             "plain value", PlainValue},
                                         {"inventory OK", InventoryOk}}) {
            const Result r = Measure(big, edit, steps);
            const double ratio = double(r.total) / double(r.first);
            std::printf("%-14s %-10s %10zu %14zu %14zu %14zu %7.2fx\n", name, big ? "8 MiB" : "typical", r.fileBytes,
                        r.first, r.perStep, r.total, ratio);
            if (big && std::strcmp(name, "inventory OK") == 0 && !quick)
                std::printf("%d inventory OKs on the 8 MiB file / the first: %.2fx (goal: within 2x): %s\n", steps,
                            ratio, ratio <= 2.0 ? "met" : "NOT MET");
        }
    return 0;
}
