// Interpreting a checked file image into the working state. Positions after 581 move with
// the running shift: +4 for each point value, -4 without current life, +4 for each optional.
#include "charfile/ReadCharacter.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "charfile/ByteOrder.h"
#include "charfile/CharacterLayout.h"
#include "charfile/CheckedFile.h"
#include "inventory/ItemList.h"
#include "inventory/ItemRecord.h"
#include "tables/ExperienceTable.h"
#include "tables/GoldLimits.h"
#include "tables/TitleTable.h"

namespace kestrune {

namespace {

using namespace layout;

// The shift-relative offsets of the layout as the loader walks it (current life present).
constexpr std::size_t kCurrentLifeWhole = 582;  // bytes 1-2 of the vital value at 581
constexpr std::size_t kMaxLifeWhole = 586;
constexpr std::size_t kManaWhole = 590;
constexpr std::size_t kMaxManaWhole = 594;
constexpr std::size_t kStaminaWhole = 598;
constexpr std::size_t kMaxStaminaWhole = 602;
constexpr std::size_t kOptionalsFrom = 609;
constexpr std::size_t kSkillLevelsFrom = 611;
constexpr std::size_t kItemListFrom = 641;
constexpr std::size_t kItemCountFrom = 643;
constexpr std::int32_t kStep = std::int32_t(kValueSize);

std::uint32_t ClampAttribute(std::uint32_t stored) {
    const std::uint16_t low = std::uint16_t(stored);
    return std::clamp<std::uint16_t>(low, kMinAttribute, kMaxAttribute);
}

void ReadQuestsAndWaypoints(const std::uint8_t* image, CharacterState& state) {
    for (std::size_t d = 0; d < kDifficulties; ++d) {
        std::size_t word = d * kQuestWordsPerDifficulty;
        for (std::size_t act = 0; act < kActs; ++act) {
            const std::uint8_t* group = image + kQuestOffset + d * kQuestBlockSize + act * kQuestGroupSize;
            state.m_questData.bytes[d * kActs + act] = group[0];
            for (std::size_t q = 0; q < kQuestsPerAct[act]; ++q)
                state.m_questData.words[word++] = Load16(group + kQuestWordOffset + 2 * q);
        }
        std::memcpy(state.m_waypointData.groups[d].data(), image + kWaypointOffsets[d], kWaypointSize);
    }
}

}  // namespace

std::optional<Refusal> ReadCharacter(CharacterState& state, std::vector<std::uint8_t> image) {
    CheckedFile found;
    if (auto refusal = CheckCharacterFile(image, found)) return refusal;
    const std::uint8_t* file = image.data();

    ResetWorkingState(state);
    // A state that never had its tables built gets them now, so the decode below has entries.
    if (state.m_skillTable[0].trees[0].name[0] == '\0') InitSkillTable(state.m_skillTable);

    // The text up to the first zero byte; all 16 bytes when there is none.
    const std::uint8_t* name = file + kNameOffset;
    state.m_name.assign(name, std::find(name, name + kNameSize, 0));

    state.m_status = state.m_loadedStatus = file[kStatusOffset];
    state.m_classIndex = file[kClassOffset];
    state.m_title = file[kTitleOffset];
    state.m_titleItemData = TitleItemDataFor(state.m_title);
    state.m_level = std::clamp<std::uint8_t>(file[kLevelOffset], kMinLevel, kMaxLevel);
    state.m_location = Load16(file + kLocationOffset) & 3;
    ReadQuestsAndWaypoints(file, state);

    state.m_strength = ClampAttribute(Load32(file + kStrengthOffset));
    state.m_energy = ClampAttribute(Load32(file + kEnergyOffset));
    state.m_dexterity = ClampAttribute(Load32(file + kDexterityOffset));
    state.m_vitality = ClampAttribute(Load32(file + kVitalityOffset));

    state.statMaskLow = file[kStatMaskLowOffset];
    state.statMaskHigh = file[kStatMaskHighOffset];

    std::int32_t& shift = state.m_layoutShift;
    const PointsPresence points = PointsPresentFor(state.statMaskLow);
    if (points.statPoints) {
        state.m_hasStatPoints = 1;
        state.m_statPoints = Load32(file + kPointsOffset + shift);
        shift += kStep;
    }
    if (points.skillPoints) {
        state.m_hasSkillPoints = 1;
        state.m_skillPoints = Load32(file + kPointsOffset + shift);
        shift += kStep;
    }
    state.m_vitalsPos = kPointsOffset + shift;

    if (!HasCurrentLife(state.m_status)) {
        state.m_life = 1;
        shift -= kStep;  // maximum life lies at m_vitalsPos
    } else {
        state.m_life = Load16(file + kCurrentLifeWhole + shift);
    }
    state.m_maxLife = Load16(file + kMaxLifeWhole + shift);
    state.m_mana = Load16(file + kManaWhole + shift);
    state.m_maxMana = Load16(file + kMaxManaWhole + shift);
    state.m_stamina = Load16(file + kStaminaWhole + shift);
    state.m_maxStamina = Load16(file + kMaxStaminaWhole + shift);

    // Each maximum first, then its current value against it.
    state.m_maxLife = std::min<std::uint32_t>(state.m_maxLife, kMaxVital);
    state.m_life = std::min(state.m_life, state.m_maxLife);
    state.m_maxMana = std::min<std::uint32_t>(state.m_maxMana, kMaxVital);
    state.m_mana = std::min(state.m_mana, state.m_maxMana);
    state.m_maxStamina = std::min<std::uint32_t>(state.m_maxStamina, kMaxVital);
    state.m_stamina = std::min(state.m_stamina, state.m_maxStamina);

    const OptionalsPresence optionals = OptionalsPresentFor(state.statMaskHigh);
    for (auto [present, value] : {std::pair{optionals.experience, &state.m_experience},
                                  std::pair{optionals.goldPerson, &state.m_goldPerson},
                                  std::pair{optionals.goldStash, &state.m_goldStash}}) {
        if (!present) continue;
        *value = Load32(file + kOptionalsFrom + shift);
        shift += kStep;
    }

    if (state.m_goldPerson > PersonGoldLimit(state.m_level) || state.m_goldStash > StashGoldLimit(state.m_level))
        state.m_goldOverLimit = 1;

    for (auto& row : state.m_skillLevels) row.fill(0);
    auto& levels = state.m_skillLevels[state.m_classIndex];
    const std::uint8_t* stored = file + kSkillLevelsFrom + shift;
    for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = std::min(stored[i], kMaxSkillLevel);
    DecodeLoadedSkills(state);

    state.m_itemList = kItemListFrom + shift;
    state.m_itemCount = Load16(file + kItemCountFrom + shift);
    // The check has walked the records already (the walk of CountSocketedRecords); its sum
    // is the socketed count, so the list is not walked twice.
    assert(state.m_itemList == found.stats.itemList());
    state.m_socketedCount = found.socketedCount;
    const unsigned topLevel = state.m_itemCount & 0xFF;
    state.m_itemListEnd =
        state.m_itemList + kItemListHeaderSize + kItemRecordSize * (topLevel + std::size_t(state.m_socketedCount));
    assert(state.m_itemListEnd == found.itemListEnd);

    state.m_fileLength = image.size();
    state.m_fileImage = std::move(image);
    return std::nullopt;
}

}  // namespace kestrune
