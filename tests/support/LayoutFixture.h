#pragma once
// A character file written byte by byte from the file's layout table, by literal offsets, and
// the values it holds: the product's layout constants and the sample generator play no part,
// so a wrong offset in the product shows as a wrong value. Every optional value is stored
// (status 0, stats mask FF FF); the bytes the editor does not interpret hold values that a
// neighbouring field would misread as one of its own.
#include <cstdint>
#include <string>
#include <vector>

namespace kestrune::fixture {

struct LayoutValues {
    std::string name = "Byter";
    std::uint8_t status = 0, title = 5, classIndex = 2, level = 30, act = 2;
    std::uint32_t strength = 111, energy = 222, dexterity = 333, vitality = 444;
    std::uint32_t statPoints = 5, skillPoints = 6;
    std::uint32_t life = 410, maxLife = 420, mana = 130, maxMana = 140, stamina = 250, maxStamina = 260;
    std::uint32_t experience = 4664787, goldPerson = 12345, goldStash = 23456;
    std::uint8_t skill(unsigned i) const { return std::uint8_t(i % 21); }
};

inline constexpr std::size_t kFixtureSkillLevels = 631;  // after the "if" at 629
inline constexpr std::size_t kFixtureLength = 665 + 4;   // the item list header at 661, a tail

inline std::vector<std::uint8_t> LayoutFixtureBytes(const LayoutValues& v = {}) {
    std::vector<std::uint8_t> f(kFixtureLength, 0xEE);  // nothing here is read as zero by chance
    const auto put = [&](std::size_t at, std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) f[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
    };
    put(0, 0xAA55AA55u, 4);  // signature 55 AA 55 AA
    put(4, 71, 4);           // file version
    for (std::size_t i = 0; i < 16; ++i) f[8 + i] = i < v.name.size() ? std::uint8_t(v.name[i]) : 0;
    f[24] = v.status;
    f[25] = v.title;
    f[34] = v.classIndex;
    f[35] = 1;   // not interpreted: a class of its own when read
    f[36] = v.level;
    f[37] = 77;  // not interpreted: a level of its own when read
    put(88, std::uint32_t(v.act) | 16u | 0xFC00u, 2);  // bits 0-1 the act; the others not read
    put(562, 0xFF, 1);
    put(563, 0xFF, 1);
    put(565, v.strength, 4);
    put(569, v.energy, 4);
    put(573, v.dexterity, 4);
    put(577, v.vitality, 4);
    put(581, v.statPoints, 4);
    put(585, v.skillPoints, 4);
    // Vital values: bytes 1-2 hold the number; bytes 0 and 3 are not read.
    const std::uint32_t vitals[] = {v.life, v.maxLife, v.mana, v.maxMana, v.stamina, v.maxStamina};
    for (std::size_t i = 0; i < 6; ++i) put(589 + 4 * i, 0x9B000011u | vitals[i] << 8, 4);
    put(613, 0x4D4D4D00u | v.level, 4);  // the level value: only its low byte is the level
    put(617, v.experience, 4);
    put(621, v.goldPerson, 4);
    put(625, v.goldStash, 4);
    f[629] = 'i';
    f[630] = 'f';
    for (unsigned i = 0; i < 30; ++i) f[kFixtureSkillLevels + i] = v.skill(i);
    f[661] = 'J';
    f[662] = 'M';
    put(663, 0, 2);  // no items
    return f;
}

}  // namespace kestrune::fixture
