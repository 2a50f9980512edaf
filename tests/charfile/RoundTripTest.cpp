// A file whose values are in range, loaded and rebuilt without edits, comes back byte for byte.
#include <gtest/gtest.h>

#include "CharfileTestSupport.h"

namespace kestrune {
namespace {

using namespace kestrune::testing;

// Generates character files, loads them and checks that WriteCharacter gives back the same bytes,
// both the first time and when the same state is saved again. The tests feed ExpectRoundTrip with
// the combinations of optional values, the edges of the value ranges, the titles with the towns,
// and the demo characters. Because generator and writer must agree on each byte, a value that
// saving would normalise, such as a stored gold of 0, does not belong here.
void ExpectRoundTrip(const sample::SampleCharacter& c) {
    const Bytes original = sample::BuildCharacterFile(c);
    CharacterState state = LoadBytes(original);
    const Bytes first = WriteCharacter(state);
    ASSERT_EQ(first.size(), original.size());
    EXPECT_EQ(first, original);
    // Saving changes nothing that the next save starts from.
    EXPECT_EQ(state.m_fileImage, original);
    // A second save would differ if the first had left the state with moved positions or changed
    // lengths.
    EXPECT_EQ(WriteCharacter(state), original);
}

// Every presence of the five optional values, with and without current life, for each class.
TEST(RoundTrip, EveryMaskCombination) {
    // 12 is the status without a current life; 36 is 4 plus a further bit that has to survive.
    const std::uint8_t statuses[] = {0, 4, 8, 12, 36};
    int variants = 0;
    for (std::uint8_t status : statuses)
        for (unsigned points = 0; points < 4; ++points)
            for (unsigned optionals = 0; optionals < 8; ++optionals) {
                sample::SampleCharacter c = Distinct();
                c.status = status;
                // Each status covers 32 combinations, and 32 leaves a remainder of 2 when divided
                // by 5. A given combination therefore moves two classes on with each status and
                // meets all five classes over the five statuses.
                c.classIndex = std::uint8_t(variants % 5);
                c.title = std::uint8_t(variants % 16);
                c.location = std::uint8_t(variants % 4);
                c.seed = std::uint8_t(variants);
                // A set bit keeps a value: points = 2 drops the stat points and keeps the skill
                // points.
                if (!(points & 1)) c.statPoints.reset();
                if (!(points & 2)) c.skillPoints.reset();
                // Same scheme with three bits: optionals = 5 keeps the experience and the stash
                // gold and drops only the gold on person.
                if (!(optionals & 1)) c.experience.reset();
                if (!(optionals & 2)) c.goldPerson.reset();
                if (!(optionals & 4)) c.goldStash.reset();
                SCOPED_TRACE(::testing::Message() << "status " << int(status) << " points " << points
                                                  << " optionals " << optionals);
                ExpectRoundTrip(c);
                ++variants;
            }
}

TEST(RoundTrip, EdgesOfTheRanges) {
    struct Case {
        const char* what;
        void (*edit)(sample::SampleCharacter&);
    };
    // Zero points can be stored because a has-flag marks them as present. The sixteen-character
    // name fills its field with no terminator. Seven gems are the most that a three-bit socketed
    // count can express.
    const Case cases[] = {
        {"bare character", [](auto&) {}},
        {"no items, no tail", [](auto& c) { c.items.clear(); c.tail.clear(); }},
        {"255 items", [](auto& c) { c.items.assign(255, sample::BackpackItem(289)); }},
        {"zero point values stored", [](auto& c) { c.statPoints = 0; c.skillPoints = 0; }},
        {"largest values", [](auto& c) {
             c.level = 99; c.strength = c.energy = c.dexterity = c.vitality = 9000;
             // Bytes 0 and 3 are 0xFF in the maximum values but 0xFE and 0xFD in the current ones,
             // so a byte taken from the wrong vital would show.
             c.maxLife = c.maxMana = c.maxStamina = {8000, 0xFF, 0xFF};
             c.life = c.mana = c.stamina = {8000, 0xFE, 0xFD};
             // The experience lies above 2147483647, so it comes back intact only if it is handled
             // as unsigned.
             c.experience = 3520485254u; c.goldPerson = 990000; c.goldStash = 500000; c.skills.fill(20);
         }},
        {"smallest values", [](auto& c) {
             c.strength = c.energy = c.dexterity = c.vitality = 10;
             c.life = c.maxLife = c.mana = c.maxMana = c.stamina = c.maxStamina = {0};
         }},
        {"upper attribute bytes", [](auto& c) { c.dexterity = 0xFFFF0000u | 50; c.vitality = 0x12340000u | 60; }},
        {"sixteen-character name", [](auto& c) { c.name = "ABCDEFGHIJKLMNOP"; }},
        {"dead hardcore with gold over its limits", [](auto& c) { c.status = 12; c.level = 2; c.goldPerson = 900000; }},
        {"odd item list marker and tail", [](auto& c) { c.itemListMarker = 0x1234; c.tail.assign(700, 0xA5); }},
        {"records of no group", [](auto& c) { c.items = {sample::UnknownStorageItem(7, 500), sample::NamedRecord(9)}; }},
        {"seven gems in one item", [](auto& c) { c.items = {sample::SocketedItem(4, 600, {316, 317, 318, 319, 320, 321, 322})}; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        sample::SampleCharacter c = Distinct();
        k.edit(c);
        ExpectRoundTrip(c);
    }
}

// Covers all 64 pairs, because saving works out the location word anew from the title's step and
// the town.
TEST(RoundTrip, EveryTitleAndTown) {
    for (std::uint8_t title = 0; title < 16; ++title)
        for (std::uint8_t town = 0; town < 4; ++town) {
            sample::SampleCharacter c;
            c.title = title;
            c.location = town;
            SCOPED_TRACE(::testing::Message() << "title " << int(title) << " town " << int(town));
            ExpectRoundTrip(c);
        }
}

TEST(RoundTrip, DemoAndTypicalCharacters) {
    for (const auto& c : sample::DemoCharacters()) {
        SCOPED_TRACE(c.name);
        ExpectRoundTrip(c);
    }
}

}  // namespace
}  // namespace kestrune
