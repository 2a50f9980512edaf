#pragma once
// The working state of the main window: every value the editor shows and edits, the loaded
// file image and the positions inside it that loading records and saving uses.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "inventory/ItemWalk.h"
#include "tables/SkillTable.h"

namespace kestrune {

inline constexpr std::size_t kNameLimit = 15;

// The quest fields: per difficulty and act one leading byte and the quest words.
struct QuestData {
    std::array<std::uint8_t, 12> bytes = {};   // difficulty * 4 + act
    std::array<std::uint16_t, 63> words = {};  // difficulty by difficulty, acts I-III six words, IV three

    bool operator==(const QuestData&) const = default;
};

struct WaypointData {
    std::array<std::array<std::uint8_t, 5>, 3> groups = {};  // Normal, Nightmare, Hell

    bool operator==(const WaypointData&) const = default;
};

struct CharacterState {
    // Value members, with their values before any character is loaded.
    std::string m_filePath;
    std::string m_name;
    std::uint32_t m_experience = 0;
    std::uint32_t m_strength = 0;
    std::uint32_t m_dexterity = 0;
    std::uint32_t m_vitality = 0;
    std::uint32_t m_energy = 0;
    std::uint32_t m_stamina = 0;
    std::uint32_t m_maxStamina = 0;
    std::uint32_t m_life = 0;
    std::uint32_t m_maxLife = 0;
    std::uint32_t m_mana = 0;
    std::uint32_t m_maxMana = 0;
    std::uint32_t m_goldPerson = 0;
    std::uint32_t m_goldStash = 0;
    std::uint32_t m_skillPoints = 1;
    std::uint32_t m_statPoints = 1;
    std::uint32_t m_hasSkillPoints = 0;  // 0 or 1: the file stores skill points
    std::uint32_t m_hasStatPoints = 0;   // 0 or 1: the file stores stat points
    std::int32_t m_location = -1;        // act town 0..3, -1 none selected
    std::uint8_t m_level = 0;
    std::uint8_t m_classIndex = 0;
    std::uint8_t m_status = 0;
    std::uint8_t m_loadedStatus = 0;
    std::uint8_t m_title = 0;
    std::array<std::uint8_t, 4> m_titleItemData = {};
    std::uint8_t statMaskLow = 0;   // file offset 562
    std::uint8_t statMaskHigh = 0;  // file offset 563
    SkillLevels m_skillLevels = {};
    // InitSkillTable fills the names and entries once. A load decodes none of the slots (it
    // needs only m_skillLevels): read or change the table through EnsureSkillTable (below).
    SkillTable m_skillTable = {};
    // Bit c: class c's slots do not follow row c of m_skillLevels yet (set by a load).
    std::uint8_t m_skillClassesToDecode = 0;

    // Gold above the level's limits waits to be corrected (also guards the gold warning).
    int m_goldOverLimit = 0;

    // The loaded file.
    std::vector<std::uint8_t> m_fileImage;
    std::size_t m_fileLength = 0;  // CopyItemsIn shortens it; the image keeps its size

    // Positions recorded by loading.
    std::int32_t m_layoutShift = 0;
    std::size_t m_vitalsPos = 0;    // first vital value of the loaded image
    std::size_t m_itemList = 0;     // item-list header
    std::size_t m_itemListEnd = 0;  // just past the last item record as loaded
    std::uint16_t m_itemCount = 0;  // header count as loaded; walks use its low 8 bits
    std::uint32_t m_socketedCount = 0;

    QuestData m_questData;
    WaypointData m_waypointData;

    std::uint16_t statMask() const { return std::uint16_t(statMaskLow | (statMaskHigh << 8)); }
    bool loaded() const { return !m_fileImage.empty(); }
    // The top-level records the walks see: the low 8 bits of the header count.
    unsigned topLevelCount() const { return TopLevelCountOf(m_itemCount); }

    // Every member alike, the skill table's slots included: a table that a load left to
    // decode (EnsureSkillTable) differs from the same table decoded.
    bool operator==(const CharacterState&) const = default;
};

// A state as the main window has it when it opens: values at construction, tables built.
CharacterState NewCharacterState();

// The skill table with every class decoded, as a decode of the whole table at load would
// have left it: call it before anything reads or changes the slots (the skills dialog,
// "Maximize all skills", a skill named on the command line, the listing of the skills).
// Cheap when nothing is left to decode.
SkillTable& EnsureSkillTable(CharacterState& state);

// A load's part of the skill table: every class's slots wait for EnsureSkillTable to decode
// them from the loaded levels.
void LeaveSkillTableToDecode(CharacterState& state);

// Clears the working values at the start of every load (names, numbers, points, flags).
// Leaves m_filePath, m_status, m_loadedStatus, m_titleItemData, m_skillLevels and the image.
void ResetWorkingState(CharacterState& state);

}  // namespace kestrune
