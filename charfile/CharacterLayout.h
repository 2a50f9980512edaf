#pragma once
// The byte layout of a character file (version 71): fixed offsets, the presence tables of the
// stats mask and the positions that follow from them. Everything else is carried unchanged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "inventory/ItemList.h"
#include "tables/HardcoreModes.h"
#include "tables/StatLimits.h"

namespace kestrune::layout {

// The game's own header: signature and file version.
inline constexpr std::array<std::uint8_t, 4> kSignature = {0x55, 0xAA, 0x55, 0xAA};
inline constexpr std::size_t kVersionOffset = 4;
inline constexpr std::uint32_t kSupportedVersion = 71;  // Diablo II 1.00-1.06
inline constexpr std::size_t kHeaderSize = 8;

// Fixed part.
inline constexpr std::size_t kNameOffset = 8;
inline constexpr std::size_t kNameSize = 16;
inline constexpr std::size_t kStatusOffset = 24;
inline constexpr std::size_t kTitleOffset = 25;
inline constexpr std::size_t kClassOffset = 34;
inline constexpr std::size_t kLevelOffset = 36;
inline constexpr std::size_t kLocationOffset = 88;  // 16-bit; bits 0-1 the act town

// The quest region: one 96-byte block per difficulty, one 16-byte group per act in a block.
// A group holds one leading byte and, from group offset 4, one word per quest.
inline constexpr std::size_t kQuestOffset = 138;
inline constexpr std::size_t kQuestBlockSize = 96;
inline constexpr std::size_t kQuestGroupSize = 16;
inline constexpr std::size_t kQuestWordOffset = 4;
inline constexpr std::size_t kDifficulties = 3;
inline constexpr std::size_t kActs = 4;
inline constexpr std::array<std::size_t, kActs> kQuestsPerAct = {6, 6, 6, 3};
inline constexpr std::size_t kQuestWordsPerDifficulty = 21;

// Calls visit(act) for every act with the act as a compile-time constant, so that the sizes
// of an act's group are constants where it is copied.
template <typename Visit>
constexpr void ForEachAct(Visit&& visit) {
    [&]<std::size_t... Act>(std::index_sequence<Act...>) {
        (visit(std::integral_constant<std::size_t, Act>{}), ...);
    }(std::make_index_sequence<kActs>{});
}

// Waypoints: five bytes per difficulty.
inline constexpr std::array<std::size_t, kDifficulties> kWaypointOffsets = {438, 462, 486};
inline constexpr std::size_t kWaypointSize = 5;

// Stats block: bytes 560-561 carried, the mask at 562 (low) and 563 (high), 564 carried, then
// one 32-bit value per present bit from 565 on.
inline constexpr std::size_t kStatMaskLowOffset = 562;
inline constexpr std::size_t kStatMaskHighOffset = 563;
inline constexpr std::size_t kStrengthOffset = 565;
inline constexpr std::size_t kEnergyOffset = 569;
inline constexpr std::size_t kDexterityOffset = 573;
inline constexpr std::size_t kVitalityOffset = 577;
inline constexpr std::size_t kFixedPartSize = 581;  // bytes 0-580 are copied as a whole
inline constexpr std::size_t kPointsOffset = 581;   // the first point value, when present
inline constexpr std::size_t kValueSize = 4;

// A vital value (life, mana, stamina): bytes 1-2 hold the whole number, bytes 0 and 3 are
// carried. Six of them: 0 current life (when present), 1 maximum life, 2 current mana,
// 3 maximum mana, 4 current stamina, 5 maximum stamina; the level value follows as a seventh.
inline constexpr std::size_t kVitalWholeOffset = 1;
inline constexpr std::size_t kVitalLastByte = 3;
inline constexpr std::size_t kVitalCount = 6;

// Where vital k lies from the first vital value, with current life present or not (then k
// counts from 1).
constexpr std::size_t VitalOffset(std::size_t k, bool currentLife) {
    return kValueSize * (currentLife ? k : k - 1);
}

// Checks of a file before it is interpreted.
inline constexpr std::uint8_t kMaxClassIndex = 4;
inline constexpr std::uint8_t kTitleLimit = 16;  // title bytes 0..15

// Mask bytes as saving writes them: bits 0-3 and 7 (low) and 0-4 (high) always set.
inline constexpr std::uint8_t kLowMaskBase = 0x8F;
inline constexpr std::uint8_t kLowMaskStatPoints = 0x10;
inline constexpr std::uint8_t kLowMaskSkillPoints = 0x20;
inline constexpr std::uint8_t kLowMaskCurrentLife = 0x40;
inline constexpr std::uint8_t kHighMaskBase = 0x1F;
inline constexpr std::uint8_t kHighMaskExperience = 0x20;
inline constexpr std::uint8_t kHighMaskGoldPerson = 0x40;
inline constexpr std::uint8_t kHighMaskGoldStash = 0x80;

// The skills block at S: the marker "if", then 30 levels.
inline constexpr std::array<std::uint8_t, 2> kSkillsMarker = {0x69, 0x66};
inline constexpr std::size_t kSkillLevelsOffset = 2;  // from S
inline constexpr std::size_t kItemListOffset = 32;    // from S: the marker and the 30 levels

// A mask byte and which values it says are stored. A table lists the bytes that store
// anything; any byte not listed stores none of its values.
template <class Presence>
struct PresenceRow {
    std::uint8_t maskByte;
    Presence presence;
};

template <class Presence, std::size_t N>
constexpr Presence PresenceFor(const std::array<PresenceRow<Presence>, N>& table, std::uint8_t maskByte) {
    for (const auto& row : table)
        if (row.maskByte == maskByte) return row.presence;
    return {};
}

// Which point values a low mask byte says are stored.
struct PointsPresence {
    bool statPoints = false;
    bool skillPoints = false;
};

inline constexpr std::array<PresenceRow<PointsPresence>, 6> kLowBytePresence = {{
    {0x9F, {true, false}},
    {0xDF, {true, false}},
    {0xAF, {false, true}},
    {0xEF, {false, true}},
    {0xBF, {true, true}},
    {0xFF, {true, true}},
}};

// Which of experience, gold on person and gold in stash a high mask byte says are stored
// (0x1F, not listed: none).
struct OptionalsPresence {
    bool experience = false;
    bool goldPerson = false;
    bool goldStash = false;
};

inline constexpr std::array<PresenceRow<OptionalsPresence>, 7> kHighBytePresence = {{
    {0x3F, {true, false, false}},
    {0x5F, {false, true, false}},
    {0x7F, {true, true, false}},
    {0x9F, {false, false, true}},
    {0xBF, {true, false, true}},
    {0xDF, {false, true, true}},
    {0xFF, {true, true, true}},
}};

constexpr PointsPresence PointsPresentFor(std::uint8_t lowByte) { return PresenceFor(kLowBytePresence, lowByte); }

constexpr OptionalsPresence OptionalsPresentFor(std::uint8_t highByte) {
    return PresenceFor(kHighBytePresence, highByte);
}

// Current life is stored unless the character is dead and hardcore; bit 6 of the mask is
// not consulted on reading.
constexpr bool HasCurrentLife(std::uint8_t status) { return status != kDeadHardcoreStatus; }

// The difficulty bits that saving adds to the location word, from the title byte written.
constexpr std::uint16_t LocationDifficultyBits(std::uint8_t title) {
    if (title >= 4 && title <= 7) return 16;
    if (title >= 8 && title <= 11) return 32;
    return 0;  // 0-3, and 12 and above
}

// Positions of the stats block and what follows it, from which values the block stores:
// N point values, current life (L = 4) or not, and G optional values.
struct StatsLayout {
    PointsPresence points;
    bool currentLife = false;
    OptionalsPresence optionals;

    constexpr std::size_t pointValues() const { return std::size_t(points.statPoints) + points.skillPoints; }  // N
    constexpr std::size_t optionalValues() const {                                                          // G
        return std::size_t(optionals.experience) + optionals.goldPerson + optionals.goldStash;
    }
    // The point values, each where it lies when present.
    constexpr std::size_t statPoints() const { return kPointsOffset; }
    constexpr std::size_t skillPoints() const { return kPointsOffset + (points.statPoints ? kValueSize : 0); }

    constexpr std::size_t firstVital() const { return kPointsOffset + kValueSize * pointValues(); }
    constexpr std::size_t vital(std::size_t k) const { return firstVital() + VitalOffset(k, currentLife); }
    constexpr std::size_t maxLife() const { return vital(1); }
    constexpr std::size_t levelValue() const { return vital(kVitalCount); }

    // The optional values, each where it lies when present.
    constexpr std::size_t experience() const { return levelValue() + kValueSize; }
    constexpr std::size_t goldPerson() const { return experience() + (optionals.experience ? kValueSize : 0); }
    constexpr std::size_t goldStash() const { return goldPerson() + (optionals.goldPerson ? kValueSize : 0); }

    constexpr std::size_t statsEnd() const { return experience() + kValueSize * optionalValues(); }  // S
    constexpr std::size_t skillLevels() const { return statsEnd() + kSkillLevelsOffset; }
    constexpr std::size_t itemList() const { return statsEnd() + kItemListOffset; }
    constexpr std::size_t itemCount() const { return itemList() + kItemCountOffset; }
    constexpr std::size_t firstRecord() const { return itemList() + kItemListHeaderSize; }

    // The running shift of the positions behind the point values, against a block with
    // current life and nothing optional.
    constexpr std::int32_t shift() const {
        return std::int32_t(statsEnd()) - std::int32_t(StatsLayout{{}, true, {}}.statsEnd());
    }
};

constexpr StatsLayout StatsLayoutFor(std::uint8_t lowByte, std::uint8_t highByte, std::uint8_t status) {
    return {PointsPresentFor(lowByte), HasCurrentLife(status), OptionalsPresentFor(highByte)};
}

// The largest stats block: every value present.
inline constexpr StatsLayout kLargestStats = {{true, true}, true, {true, true, true}};

// The mask bytes that describe a block, as saving writes them.
constexpr std::uint8_t LowMaskFor(const StatsLayout& stats) {
    return std::uint8_t(kLowMaskBase | (stats.points.statPoints ? kLowMaskStatPoints : 0) |
                        (stats.points.skillPoints ? kLowMaskSkillPoints : 0) |
                        (stats.currentLife ? kLowMaskCurrentLife : 0));
}
constexpr std::uint8_t HighMaskFor(const StatsLayout& stats) {
    return std::uint8_t(kHighMaskBase | (stats.optionals.experience ? kHighMaskExperience : 0) |
                        (stats.optionals.goldPerson ? kHighMaskGoldPerson : 0) |
                        (stats.optionals.goldStash ? kHighMaskGoldStash : 0));
}

// The positions quoted for the two ends of the range.
static_assert(StatsLayoutFor(0x9F, 0x1F, 12).maxLife() == 585);
static_assert(StatsLayoutFor(0x9F, 0x1F, 12).itemList() == 641);
static_assert(StatsLayoutFor(0xFF, 0xFF, 0).levelValue() == 613);
static_assert(StatsLayoutFor(0xFF, 0xFF, 0).statsEnd() == 629);
static_assert(StatsLayoutFor(0xFF, 0xFF, 0).itemList() == 661);
static_assert(kLargestStats.statsEnd() == StatsLayoutFor(0xFF, 0xFF, 0).statsEnd());
static_assert(StatsLayoutFor(0xFF, 0xFF, 0).goldStash() == 625);
static_assert(StatsLayoutFor(0xAF, 0x1F, 12).skillPoints() == 581);

}  // namespace kestrune::layout
