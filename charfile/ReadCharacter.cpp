// Interpreting a checked file image into the working state, at the positions the checks
// found: the fixed fields, the stats block, the skills and the item list.
#include "charfile/ReadCharacter.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "charfile/ByteOrder.h"
#include "charfile/CharacterLayout.h"
#include "tables/ExperienceTable.h"
#include "tables/GoldLimits.h"
#include "tables/TitleTable.h"

namespace kestrune {

namespace {

using namespace layout;

std::uint32_t ClampAttribute(std::uint32_t stored) {
    const std::uint16_t low = std::uint16_t(stored);
    return std::clamp<std::uint16_t>(low, kMinAttribute, kMaxAttribute);
}

void ReadQuestsAndWaypoints(const std::uint8_t* file, CharacterState& state) {
    for (std::size_t d = 0; d < kDifficulties; ++d) {
        std::size_t word = d * kQuestWordsPerDifficulty;
        ForEachAct([&](std::size_t act) {
            const std::uint8_t* group = file + kQuestOffset + d * kQuestBlockSize + act * kQuestGroupSize;
            state.m_questData.bytes[d * kActs + act] = group[0];
            Load16Run(group + kQuestWordOffset, &state.m_questData.words[word], kQuestsPerAct[act]);
            word += kQuestsPerAct[act];
        });
        std::memcpy(state.m_waypointData.groups[d].data(), file + kWaypointOffsets[d], kWaypointSize);
    }
}

// Bytes 0 to 580: name, status, class, title, level, location, quests, waypoints, the four
// attributes and the stats mask.
std::string NameAt(const std::uint8_t* file) {
    const std::uint8_t* name = file + kNameOffset;
    return std::string(name, std::find(name, name + kNameSize, 0));
}

void ReadFixedFields(const std::uint8_t* file, CharacterState& state) {
    state.m_name = NameAt(file);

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
}

void ReadPointValues(const std::uint8_t* file, const StatsLayout& stats, CharacterState& state) {
    if (stats.points.statPoints) {
        state.m_hasStatPoints = 1;
        state.m_statPoints = Load32(file + stats.statPoints());
    }
    if (stats.points.skillPoints) {
        state.m_hasSkillPoints = 1;
        state.m_skillPoints = Load32(file + stats.skillPoints());
    }
}

// Each maximum is limited first, then its current value against it.
void ReadVitals(const std::uint8_t* file, const StatsLayout& stats, CharacterState& state) {
    const auto whole = [&](std::size_t k) -> std::uint32_t {
        return Load16(file + stats.vital(k) + kVitalWholeOffset);
    };
    // Without a stored current life the character has 1 (0 when the maximum is 0).
    const std::uint32_t life = stats.currentLife ? whole(0) : 1;
    state.m_maxLife = std::min<std::uint32_t>(whole(1), kMaxVital);
    state.m_life = std::min(life, state.m_maxLife);
    state.m_maxMana = std::min<std::uint32_t>(whole(3), kMaxVital);
    state.m_mana = std::min(whole(2), state.m_maxMana);
    state.m_maxStamina = std::min<std::uint32_t>(whole(5), kMaxVital);
    state.m_stamina = std::min(whole(4), state.m_maxStamina);
}

void ReadOptionals(const std::uint8_t* file, const StatsLayout& stats, CharacterState& state) {
    if (stats.optionals.experience) state.m_experience = Load32(file + stats.experience());
    if (stats.optionals.goldPerson) state.m_goldPerson = Load32(file + stats.goldPerson());
    if (stats.optionals.goldStash) state.m_goldStash = Load32(file + stats.goldStash());
    if (state.m_goldPerson > PersonGoldLimit(state.m_level) || state.m_goldStash > StashGoldLimit(state.m_level))
        state.m_goldOverLimit = 1;
}

// The loaded class's levels, every other class's 0.
void ReadSkills(const std::uint8_t* file, const StatsLayout& stats, CharacterState& state) {
    for (auto& row : state.m_skillLevels) row.fill(0);
    auto& levels = state.m_skillLevels[state.m_classIndex];
    // Limited in a copy (stores into the row could alias the file's bytes) of 32 bytes, a
    // length the compiler limits in whole vectors.
    std::array<std::uint8_t, 32> stored = {};
    static_assert(kSkillsPerClass <= stored.size());
    std::memcpy(stored.data(), file + stats.skillLevels(), kSkillsPerClass);
    for (std::uint8_t& level : stored) level = std::min(level, kMaxSkillLevel);
    std::memcpy(levels.data(), stored.data(), kSkillsPerClass);
    LeaveSkillTableToDecode(state);
}

// The item list as the checks walked it.
void ReadItemList(const std::uint8_t* file, const CheckedFile& found, CharacterState& state) {
    state.m_itemList = found.stats.itemList();
    state.m_itemCount = Load16(file + found.stats.itemCount());
    state.m_socketedCount = found.socketedCount;
    state.m_itemListEnd = found.itemListEnd;
}

// Interprets `bytes`, which passed the checks that found `found`; the state takes them over.
void ReadCheckedBytes(CharacterState& state, std::vector<std::uint8_t>& bytes, const CheckedFile& found) {
    const std::uint8_t* file = bytes.data();
    const StatsLayout& stats = found.stats;

    ResetWorkingState(state);
    // A state that never had its tables built gets them now, so a decode later has entries.
    if (state.m_skillTable[0].trees[0].name[0] == '\0') InitSkillTable(state.m_skillTable);

    ReadFixedFields(file, state);
    ReadPointValues(file, stats, state);
    state.m_vitalsPos = stats.firstVital();
    state.m_layoutShift = stats.shift();
    ReadVitals(file, stats, state);
    ReadOptionals(file, stats, state);
    ReadSkills(file, stats, state);
    ReadItemList(file, found, state);

    state.m_fileLength = bytes.size();
    state.m_fileImage = std::move(bytes);
}

}  // namespace

std::variant<CheckedImage, Refusal> CheckCharacterImage(std::vector<std::uint8_t> image) {
    CheckedFile found;
    if (auto refusal = CheckCharacterFile(image, found)) return *std::move(refusal);
    return CheckedImage(std::move(image), found);
}

void ReadCharacter(CharacterState& state, CheckedImage image) { ReadCheckedBytes(state, image.m_bytes, image.m_found); }

std::string StoredName(const CheckedImage& image) { return NameAt(image.bytes().data()); }

std::string LoadedName(const CharacterState& state) {
    if (state.m_fileImage.size() < kNameOffset + kNameSize) return {};
    return NameAt(state.m_fileImage.data());
}

// The image is checked where it lies and handed on by reference: no move through a checked
// image on the way.
std::optional<Refusal> ReadCharacter(CharacterState& state, std::vector<std::uint8_t> image) {
    CheckedFile found;
    if (auto refusal = CheckCharacterFile(image, found)) return refusal;
    ReadCheckedBytes(state, image, found);
    return std::nullopt;
}

}  // namespace kestrune
