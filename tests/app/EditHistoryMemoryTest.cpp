// The edit history's memory grows with what the steps changed, not with the file: a moment
// keeps the runs of bytes where it differs from an image it shares. Checked by what the
// history holds, over the largest file the editor takes.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "app/EditHistory.h"
#include "charfile/ReadCharacter.h"
#include "editing/InventoryRules.h"
#include "inventory/TypeConversion.h"
#include "tools/SampleCharacter.h"

namespace kestrune {
namespace {

constexpr std::uint16_t kFormA = 338, kFormB = 0x1A0;

// A character of 50 backpack items and a tail that fills the file to `size` bytes.
CharacterState Loaded(std::size_t size) {
    sample::SampleCharacter c = sample::TypicalCharacter();
    c.items.clear();
    for (int i = 0; i < 50; ++i) c.items.push_back(sample::BackpackItem(i % 2 ? kFormA : kFormB));
    c.tail.clear();
    c.tail.resize(size - sample::BuildCharacterFile(c).size(), 0x5A);
    CharacterState state = NewCharacterState();
    EXPECT_FALSE(ReadCharacter(state, sample::BuildCharacterFile(c)));
    return state;
}

// A fingerprint of an image, so that 200 images of 8 MiB need not be kept to compare with.
std::size_t Fingerprint(const std::vector<std::uint8_t>& image) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

// The inventory dialog's OK after one backpack item of the first record's form was converted
// to the other form.
void InventoryOk(CharacterState& character) {
    InventoryState inventory = OpenInventory(character);
    const std::uint16_t from = TopLevelForms(inventory.m_items, inventory.m_topLevelCount).at(0);
    std::int32_t remaining = 1;
    ConvertInGroup(inventory.m_items, inventory.m_topLevelCount, kStorageBackpack, from,
                   from == kFormA ? kFormB : kFormA, remaining);
    EndInventoryWithOk(character, inventory);
}

TEST(EditHistoryMemory, TwoHundredInventoryStepsOnTheLargestFileKeepAtMostTwiceTheFirst) {
    CharacterState state = Loaded(kMaxFileSize);
    const std::size_t loaded = Fingerprint(state.m_fileImage);
    EditHistory history(state, [] {});
    std::vector<std::size_t> images;
    std::size_t first = 0;
    for (int i = 0; i < 200; ++i) {
        {
            EditStep step(history);
            InventoryOk(state);
        }
        images.push_back(Fingerprint(state.m_fileImage));
        if (i == 0) first = history.HeldBytes();
    }
    ASSERT_NE(images.front(), loaded);
    ASSERT_EQ(history.Stack().count(), 200);
    EXPECT_GE(first, kMaxFileSize);  // the loaded image, once
    EXPECT_LE(history.HeldBytes(), 2 * first);

    // Every moment comes back whole: undo walks back through each image to the loaded one.
    for (int i = 198; i >= 0; --i) {
        history.Undo();
        ASSERT_EQ(Fingerprint(state.m_fileImage), images[std::size_t(i)]) << i;
    }
    history.Undo();
    EXPECT_EQ(Fingerprint(state.m_fileImage), loaded);
    for (int i = 0; i < 200; ++i) history.Redo();
    EXPECT_EQ(Fingerprint(state.m_fileImage), images.back());
}

TEST(EditHistoryMemory, AValueStepKeepsNoImageAndTheOldestStepsGoBeyondTheLimit) {
    CharacterState big = Loaded(kMaxFileSize);
    EditHistory bigHistory(big, [] {});
    for (int i = 0; i < 5; ++i) {
        EditStep step(bigHistory);
        big.m_goldPerson = std::uint32_t(i + 1);
    }
    EXPECT_LT(bigHistory.HeldBytes(), kMaxFileSize + 10 * sizeof(StateSnapshot));

    CharacterState state = Loaded(4096);
    EditHistory history(state, [] {});
    for (int i = 0; i < EditHistory::kMostSteps + 5; ++i) {
        EditStep step(history);
        state.m_goldPerson = std::uint32_t(i + 1);
    }
    EXPECT_EQ(history.Stack().count(), EditHistory::kMostSteps);
}

}  // namespace
}  // namespace kestrune
