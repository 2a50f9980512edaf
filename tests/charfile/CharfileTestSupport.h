#pragma once
// Small helpers shared by the character-file tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "charfile/CharacterState.h"
#include "charfile/ReadCharacter.h"
#include "charfile/WriteCharacter.h"
#include "tools/SampleCharacter.h"

namespace kestrune::testing {

using Bytes = std::vector<std::uint8_t>;

inline std::uint16_t Le16(const Bytes& b, std::size_t at) { return std::uint16_t(b.at(at) | (b.at(at + 1) << 8)); }
inline std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return std::uint32_t(Le16(b, at)) | (std::uint32_t(Le16(b, at + 2)) << 16);
}

// Loads `bytes` into a fresh state; the test fails when the file is refused.
inline CharacterState LoadBytes(const Bytes& bytes) {
    CharacterState state = NewCharacterState();
    const auto refusal = ReadCharacter(state, bytes);
    EXPECT_FALSE(refusal.has_value()) << refusal->message;
    return state;
}

inline CharacterState Load(const sample::SampleCharacter& character) {
    return LoadBytes(sample::BuildCharacterFile(character));
}

// The refusal's message, or "" when the file loads.
inline std::string RefusalOf(const Bytes& bytes) {
    CharacterState state = NewCharacterState();
    const auto refusal = ReadCharacter(state, bytes);
    return refusal ? refusal->message : std::string();
}

// A character with every value set to something distinct, bytes 0 and 3 of the vitals too.
inline sample::SampleCharacter Distinct() {
    sample::SampleCharacter c;
    c.name = "Distinct";
    c.classIndex = 2;
    c.level = 44;
    c.strength = 0x00AA0000u | 101;  // upper bytes that saving must keep
    c.energy = 102;
    c.dexterity = 103;
    c.vitality = 104;
    c.life = {1001, 0x11, 0x12};
    c.maxLife = {1002, 0x21, 0x22};
    c.mana = {1003, 0x31, 0x32};
    c.maxMana = {1004, 0x41, 0x42};
    c.stamina = {1005, 0x51, 0x52};
    c.maxStamina = {1006, 0x61, 0x62};
    c.levelValueUpper = {0x71, 0x72, 0x73};
    c.statPoints = 111;
    c.skillPoints = 222;
    c.experience = 33333333;
    c.goldPerson = 44444;
    c.goldStash = 55555;
    for (std::size_t i = 0; i < c.skills.size(); ++i) c.skills[i] = std::uint8_t(i % 21);
    c.items = {sample::BackpackItem(338), sample::BeltPotion(348), sample::SocketedItem(1, 1030, {328, 323}),
               sample::StashItem(289), sample::NamedRecord(3)};
    c.tail = {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x01};
    return c;
}

}  // namespace kestrune::testing
