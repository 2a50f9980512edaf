// The inventory's operations as requests: a refused one leaves the character as it was, a done
// one ends as OK does, with the notices it showed on the way.
#include "editing/InventoryOperations.h"

#include <gtest/gtest.h>

#include "tests/editing/LoadedCharacter.h"

namespace kestrune {
namespace {

using namespace sample;

// Sends inventory requests to ApplyInventoryOperation on a loaded sample character and checks the
// refusal, warnings and report of the outcome along with the character itself. The refused
// requests each get a new character, compared as a whole with a copy taken before the call. The
// accepted ones run in a row on one character, so each works on what the one before left, and the
// inventory is reopened at the end to see what was really stored.
constexpr std::uint16_t kRuby = 338, kMinorHealing = 346;

// The result is dereferenced without a check, so the name has to be one that FindItemType finds.
std::size_t Row(std::string_view name) { return *FindItemType(name); }

// The refusals below depend on this set: four minor healing potions (two Backpack, one Stash, one
// Belt) give the "between 1 and 4" limit, the cube stays empty, and nothing is worn at the boots
// or in the left hand.
CharacterState Character() {
    SampleCharacter c;
    c.items = {BackpackItem(kMinorHealing), BackpackItem(kMinorHealing), StashItem(kMinorHealing),
               BeltPotion(kMinorHealing), SocketedItem(kSlotHead, 1030, {kRuby, kRuby}),
               EquippedItem(kSlotRightHand, 1040, 5, 9)};
    return Loaded(c);
}

TEST(InventoryOperations, ARefusedOperationChangesNothing) {
    const std::size_t topaz = Row("Gem: Topaz"), healing = Row("Potion: Healing (Minor)"), mana = Row("Potion: Mana");
    const struct {
        InventoryOperation operation;
        std::string refusal;
    } cases[] = {
        {ConvertItemsRequest{topaz, mana, std::nullopt, {}}, "the character has no item of type Gem: Topaz"},
        {ConvertItemsRequest{healing, mana, std::nullopt, {false, false, false, true}}, "the cube holds no items"},
        {ConvertItemsRequest{healing, mana, "5", {}}, "Please enter a number between 1 and 4."},
        {ConvertItemsRequest{healing, mana, "x", {}}, "Please enter an integer."},
        {DurabilityRequest{6, "1", "1"}, "nothing with durability is equipped at boots"},
        {DurabilityRequest{3, "9", "8"}, "Current durability must be <= max durability!"},
        {SocketRequest{SocketPosition::Head, true}, "the item at head is socketed already"},
        {SocketRequest{SocketPosition::LeftHand, false}, "nothing is equipped at left"},
        {ConvertGemsRequest{SocketPosition::Head, Row("Gem: Ruby"), mana, std::nullopt}, "Potion: Mana is no gem"},
        {ConvertGemsRequest{SocketPosition::Head, topaz, Row("Gem: Diamond"), std::nullopt},
         "the item holds no Gem: Topaz"},
    };
    for (const auto& c : cases) {
        // A new character for each case keeps one request from influencing the next.
        CharacterState character = Character();
        const CharacterState before = character;
        const OperationOutcome outcome = ApplyInventoryOperation(character, c.operation);
        EXPECT_EQ(outcome.refusal, c.refusal);
        EXPECT_EQ(character, before) << c.refusal;
    }
}

TEST(InventoryOperations, ADoneOperationEndsWithOkAndReportsWhatItTold) {
    CharacterState character = Character();
    const CharacterState before = character;
    // The Belt cannot take a Potion of Life: told, skipped, and the other groups converted.
    OperationOutcome outcome = ApplyInventoryOperation(
        character, ConvertItemsRequest{Row("Potion: Healing (Minor)"), Row("Potion: Life"), std::nullopt, {}});
    ASSERT_FALSE(outcome.refusal) << *outcome.refusal;
    EXPECT_EQ(outcome.warnings, std::vector<std::string>{"Cannot convert items in Belt to Potion of Life!"});
    // With no group named in the request, Backpack, Belt and Stash were all tried; only the Belt's
    // potion stayed behind.
    EXPECT_NE(outcome.report.find("2 items in Backpack\n1 item in Stash\n"), std::string::npos) << outcome.report;
    EXPECT_NE(character.m_fileImage, before.m_fileImage);

    // Unsocketing removes the gems' records; the durability is written into the record on OK.
    outcome = ApplyInventoryOperation(character, SocketRequest{SocketPosition::Head, false});
    EXPECT_FALSE(outcome.refusal);
    outcome = ApplyInventoryOperation(character, DurabilityRequest{3, "7", "9"});
    EXPECT_FALSE(outcome.refusal);
    // Opening again reads from the character, so these checks see committed values and not
    // leftovers of a dialog state.
    const InventoryState reopened = OpenInventory(character);
    EXPECT_EQ(reopened.m_socketHead, 0);
    EXPECT_FALSE(reopened.m_gemButtonEnabled[0]);
    EXPECT_EQ(reopened.m_curDurability[3], 7);
}

}  // namespace
}  // namespace kestrune
