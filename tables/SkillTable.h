#pragma once
// The skill trees of the five classes: names, packed entries and their decoded slots.
#include <array>
#include <cstdint>

namespace kestrune {

inline constexpr int kClassCount = 5;
inline constexpr int kTreesPerClass = 3;
inline constexpr int kSkillsPerTree = 10;
inline constexpr int kSkillsPerClass = 30;
inline constexpr int kSkillNameSize = 32;
inline constexpr std::uint8_t kMaxSkillLevel = 20;

// Packed: bits 0-1 tree, 2-6 required level, then six 4-bit prerequisite fields from bit 7
// (each a position 1-10 in the same tree, or 0); bit 31 clear.
using SkillEntry = std::uint32_t;
inline constexpr int kPrerequisiteFields = 6;
constexpr unsigned EntryTree(SkillEntry e) { return e & 3; }
constexpr unsigned EntryRequiredLevel(SkillEntry e) { return (e >> 2) & 31; }
constexpr unsigned EntryPrerequisite(SkillEntry e, int j) { return (e >> (7 + 4 * j)) & 15; }

struct SkillSlot {
    char name[kSkillNameSize] = {};
    std::uint8_t requiredLevel = 0;
    std::uint8_t level = 0;
    std::uint8_t prereqCount = 0;
    std::array<std::uint8_t, kPrerequisiteFields> prereqs = {};
    std::uint8_t fileIndex = 0;

    bool operator==(const SkillSlot&) const = default;
};

struct SkillTree {
    char name[kSkillNameSize] = {};
    std::array<SkillSlot, kSkillsPerTree> skills = {};

    bool operator==(const SkillTree&) const = default;
};

struct ClassSkills {
    std::array<SkillTree, kTreesPerClass> trees = {};
    std::array<SkillEntry, kSkillsPerClass> entries = {};

    // What the last decode was made from, and where it put each file index (tree * 10 +
    // position - 1), so that decoding the same entries again only refreshes the levels.
    bool decoded = false;
    std::array<SkillEntry, kSkillsPerClass> decodedFrom = {};
    std::array<std::uint8_t, kSkillsPerClass> slotOf = {};

    bool operator==(const ClassSkills&) const = default;
};

using SkillTable = std::array<ClassSkills, kClassCount>;

// One class's 30 levels in file order; five rows, one per class.
using SkillRow = std::array<std::uint8_t, kSkillsPerClass>;
using SkillLevels = std::array<SkillRow, kClassCount>;

// Writes the tree names, the skill names in display order and the packed entries.
void InitSkillTable(SkillTable& table);

// Fills every slot's decoded fields from the packed entries and its level from `levels`.
void DecodeSkillTable(SkillTable& table, const SkillLevels& levels);

// The same for one class: what DecodeSkillTable does to element c with row c. Decoding the
// entries a class was last decoded from again only refreshes its levels.
void DecodeClassSkills(ClassSkills& skills, const SkillRow& row);

}  // namespace kestrune
