// The change list over generated pairs of characters: empty exactly when the two rebuilt
// files are equal, every byte in which they differ under a listed value (the items and the
// carried bytes too), and counted as it is listed; a save's list also names what the rebuild
// corrects in the file as loaded. The pairs differ by a few random changes
// to the generated file, or to the loaded state as the window's rules make them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "charfile/ReadCharacter.h"
#include "editing/MainCommands.h"
#include "tests/support/ChangeCoverage.h"
#include "tools/SampleCharacter.h"

namespace kestrune {
namespace {

using Random = std::mt19937;

int Pick(Random& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
bool Chance(Random& rng) { return Pick(rng, 0, 1) == 1; }

constexpr std::uint16_t kTypes[] = {289, 316, 317, 322, 338, 352, 353, 356, 500, 600};
std::uint16_t AnyType(Random& rng) { return kTypes[Pick(rng, 0, std::size(kTypes) - 1)]; }

sample::SampleItem AnyItem(Random& rng) {
    sample::SampleItem item;
    switch (Pick(rng, 0, 7)) {
    case 0: item = sample::BackpackItem(AnyType(rng)); break;
    case 1: item = sample::StashItem(AnyType(rng)); break;
    case 2: item = sample::CubeItem(AnyType(rng)); break;
    case 3: item = sample::BeltPotion(AnyType(rng)); break;
    case 4: item = sample::EquippedItem(std::uint8_t(Pick(rng, 1, 10)), AnyType(rng), std::uint8_t(Pick(rng, 0, 255)), 255); break;
    case 5: item = sample::SocketedItem(std::uint8_t(Pick(rng, 1, 5)), AnyType(rng), {AnyType(rng), AnyType(rng)}); break;
    case 6: item = sample::NamedRecord(std::uint8_t(Pick(rng, 0, 5))); break;
    default: item = sample::UnknownStorageItem(std::uint8_t(Pick(rng, 3, 14)), AnyType(rng)); break;
    }
    item.seed = std::uint8_t(Pick(rng, 0, 3));
    return item;
}

sample::Vital AnyVital(Random& rng) {
    return {std::uint16_t(Pick(rng, 0, 8000)), std::uint8_t(Pick(rng, 0, 2)), std::uint8_t(Pick(rng, 0, 2))};
}

std::optional<std::uint32_t> AnyOptional(Random& rng) {
    if (Chance(rng)) return std::nullopt;
    return Chance(rng) ? 0u : std::uint32_t(Pick(rng, 1, 900000));
}

// One random change to a generated character: a value, a carried byte, an item, the tail.
using Mutation = std::function<void(sample::SampleCharacter&, Random&)>;
const std::vector<Mutation>& Mutations() {
    static const std::vector<Mutation> all = {
        [](auto& c, Random& r) { c.status = std::uint8_t(std::array{0, 4, 8, 12, 1, 36}[Pick(r, 0, 5)]); },
        [](auto& c, Random& r) { c.classIndex = std::uint8_t(Pick(r, 0, 4)); },
        [](auto& c, Random& r) { c.title = std::uint8_t(Pick(r, 0, 15)); },
        [](auto& c, Random& r) { c.level = std::uint8_t(Pick(r, 1, 99)); },
        [](auto& c, Random& r) { c.location = std::uint8_t(Pick(r, 0, 3)); },
        [](auto& c, Random& r) { c.name = Chance(r) ? "Merlina" : "Bob"; },
        [](auto& c, Random& r) { c.strength = std::uint32_t(Pick(r, 10, 9000)); },
        [](auto& c, Random& r) { c.dexterity = std::uint32_t(Pick(r, 0, 3)) << 16 | 25; },  // carried upper bytes
        [](auto& c, Random& r) { c.life = AnyVital(r); },
        [](auto& c, Random& r) { c.maxLife = AnyVital(r); },
        [](auto& c, Random& r) { c.maxStamina = AnyVital(r); },
        [](auto& c, Random& r) { c.levelValueUpper[std::size_t(Pick(r, 0, 2))] = std::uint8_t(Pick(r, 0, 2)); },
        [](auto& c, Random& r) { c.statPoints = AnyOptional(r); },
        [](auto& c, Random& r) { c.skillPoints = AnyOptional(r); },
        [](auto& c, Random& r) { c.experience = AnyOptional(r); },
        [](auto& c, Random& r) { c.goldPerson = AnyOptional(r); },
        [](auto& c, Random& r) { c.goldStash = AnyOptional(r); },
        [](auto& c, Random& r) { c.skills[std::size_t(Pick(r, 0, 29))] = std::uint8_t(Pick(r, 0, 20)); },
        [](auto& c, Random& r) { c.items.push_back(AnyItem(r)); },
        [](auto& c, Random& r) { if (!c.items.empty()) c.items.erase(c.items.begin() + Pick(r, 0, int(c.items.size()) - 1)); },
        [](auto& c, Random& r) { if (!c.items.empty()) c.items[std::size_t(Pick(r, 0, int(c.items.size()) - 1))].seed ^= 1; },
        [](auto& c, Random&) { if (c.items.size() > 1) std::swap(c.items.front(), c.items.back()); },
        [](auto& c, Random& r) { c.tail.resize(std::size_t(Pick(r, 0, 6)), std::uint8_t(Pick(r, 0, 1))); },
        [](auto& c, Random& r) { c.itemListMarker = std::uint16_t(Pick(r, 0x4D4A, 0x4D4B)); },
        [](auto& c, Random& r) { c.itemCountWord = std::uint16_t(c.items.size() | (Pick(r, 0, 1) << 8)); },
        [](auto& c, Random& r) { c.seed = std::uint8_t(Pick(r, 0, 2)); },  // every carried byte
    };
    return all;
}

sample::SampleCharacter AnyCharacter(Random& rng) {
    sample::SampleCharacter c;
    c.seed = std::uint8_t(Pick(rng, 0, 2));
    for (int k = Pick(rng, 0, 4); k > 0; --k) c.items.push_back(AnyItem(rng));
    for (int k = Pick(rng, 3, 12); k > 0; --k) Mutations()[std::size_t(Pick(rng, 0, int(Mutations().size()) - 1))](c, rng);
    return c;
}

// A change to the loaded state as the window's rules make it.
void EditState(CharacterState& s, Random& rng) {
    switch (Pick(rng, 0, 6)) {
    case 0: ChangeClass(s, Pick(rng, 0, 4), [] {}); break;
    case 1: SetSkillLevel(s, Pick(rng, 0, 29), std::uint8_t(Pick(rng, 0, 20))); break;
    case 2: ToggleStatPoints(s); break;
    case 3: s.m_statPoints = std::uint32_t(Pick(rng, 0, 50)); break;  // stored only with its box ticked
    case 4: s.m_life = std::uint32_t(Pick(rng, 0, 50)); break;        // not stored for the dead hardcore
    case 5: ChooseTitle(s, Pick(rng, 0, 3)); break;
    default: MaximizeAllSkills(s); break;
    }
}

std::optional<CharacterState> Load(const sample::SampleCharacter& c) {
    CharacterState state = NewCharacterState();
    if (ReadCharacter(state, sample::BuildCharacterFile(c))) return std::nullopt;  // refused
    return state;
}

TEST(ChangeListProperty, NamesEveryByteInWhichTwoGeneratedCharactersDiffer) {
    Random rng(20);
    int pairs = 0, equal = 0;
    for (int round = 0; round < 600; ++round) {
        const sample::SampleCharacter a = AnyCharacter(rng);
        sample::SampleCharacter b = a;
        const int changes = Pick(rng, 0, 3);
        for (int k = 0; k < changes; ++k) Mutations()[std::size_t(Pick(rng, 0, int(Mutations().size()) - 1))](b, rng);
        const auto before = Load(a);
        auto after = Load(round % 7 == 0 ? AnyCharacter(rng) : b);
        if (!before || !after) continue;
        if (round % 3 == 0)
            for (int k = Pick(rng, 1, 3); k > 0; --k) EditState(*after, rng);
        SCOPED_TRACE(::testing::Message() << "round " << round);
        EXPECT_EQ(coverage::SaveListProblem(*before, *after), "");
        EXPECT_EQ(coverage::ChangeListProblem(*after, *before), "");
        ++pairs;
        equal += ListChanges(*before, *after).empty();
    }
    // The pairs reach both ends: equal files and different ones.
    EXPECT_GT(pairs, 400);
    EXPECT_GT(equal, 20);
}

}  // namespace
}  // namespace kestrune
