// Rebuilding the character file from the loaded image and the working state, part by part:
// the fixed fields, the stats block, the skills, then the item list and the tail. Values that
// became present or absent are inserted or dropped; everything behind them moves with them.
// Every read of the loaded image is bounded by the image, whatever the state says.
#include "charfile/WriteCharacter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "charfile/ByteOrder.h"
#include "charfile/CharacterLayout.h"
#include "charfile/ItemListState.h"
#include "inventory/ItemList.h"

namespace kestrune {

namespace {

using namespace layout;

// The loaded image, read with bounds: bytes outside it read as 0.
class LoadedImage {
public:
    explicit LoadedImage(const std::vector<std::uint8_t>& image) : m_image(image) {}

    std::uint8_t At(std::size_t pos) const { return pos < m_image.size() ? m_image[pos] : 0; }

    // How many bytes exist from `pos` on, at most `wanted`.
    std::size_t Available(std::size_t pos, std::size_t wanted) const {
        return pos < m_image.size() ? std::min(wanted, m_image.size() - pos) : 0;
    }

    // Appends `count` bytes from `pos`; bytes past the image are appended as 0.
    void AppendTo(std::vector<std::uint8_t>& out, std::size_t pos, std::size_t count) const {
        const std::size_t n = Available(pos, count);
        out.insert(out.end(), m_image.begin() + std::ptrdiff_t(n ? pos : 0), m_image.begin() + std::ptrdiff_t(n ? pos + n : 0));
        if (n < count) out.resize(out.size() + count - n, 0);
    }

private:
    const std::vector<std::uint8_t>& m_image;
};

// The stats block and the skills block (file offsets 581 to S + 32), written at their file
// positions: straight into an image that holds them, or into bytes appended in one piece.
class StatsBlock {
public:
    explicit StatsBlock(std::uint8_t* start) : m_start(start) {}  // where offset 581 lies
    std::uint8_t* At(std::size_t filePos) { return m_start + (filePos - kFixedPartSize); }

private:
    std::uint8_t* m_start;
};

// Room for the largest stats block.
using StatsBlockBytes = std::array<std::uint8_t, kLargestStats.itemList() - kFixedPartSize>;

void WriteQuestsAndWaypoints(const CharacterState& state, std::uint8_t* out) {
    for (std::size_t d = 0; d < kDifficulties; ++d) {
        std::size_t word = d * kQuestWordsPerDifficulty;
        ForEachAct([&](std::size_t act) {
            std::uint8_t* group = out + kQuestOffset + d * kQuestBlockSize + act * kQuestGroupSize;
            group[0] = state.m_questData.bytes[d * kActs + act];
            Store16Run(group + kQuestWordOffset, &state.m_questData.words[word], kQuestsPerAct[act]);
            word += kQuestsPerAct[act];
        });
        std::memcpy(out + kWaypointOffsets[d], state.m_waypointData.groups[d].data(), kWaypointSize);
    }
}

// Bytes 0 to 580 as loaded, with the fields the editor edits or mirrors, and the mask.
void WriteFixedFields(const CharacterState& state, std::uint8_t title, const StatsLayout& stats, std::uint8_t* out) {
    std::memset(out + kNameOffset, 0, kNameSize);
    // At most 15 characters and the zero; a 16-character name loaded from a file without a
    // zero goes back as it came, filling the field.
    std::memcpy(out + kNameOffset, state.m_name.data(), std::min(state.m_name.size(), kNameSize));
    out[kStatusOffset] = state.m_status;
    out[kTitleOffset] = title;
    Store16(out + kLocationOffset, std::uint16_t(state.m_location + LocationDifficultyBits(title)));
    out[kClassOffset] = state.m_classIndex;
    out[kLevelOffset] = state.m_level;
    WriteQuestsAndWaypoints(state, out);
    // 16-bit stores: the upper two bytes of each attribute stay as loaded.
    Store16(out + kStrengthOffset, std::uint16_t(state.m_strength));
    Store16(out + kEnergyOffset, std::uint16_t(state.m_energy));
    Store16(out + kDexterityOffset, std::uint16_t(state.m_dexterity));
    Store16(out + kVitalityOffset, std::uint16_t(state.m_vitality));
    out[kStatMaskLowOffset] = LowMaskFor(stats);
    out[kStatMaskHighOffset] = HighMaskFor(stats);
}

// Bytes 0 and 3 of a vital value, carried from the loaded image.
struct CarriedBytes {
    std::uint8_t byte0 = 0;
    std::uint8_t byte3 = 0;
};

// Where vital k (kVitalCount: the level value) lies in the loaded image.
std::size_t LoadedVitalPos(const CharacterState& carrier, std::size_t k) {
    return carrier.m_vitalsPos + VitalOffset(k, HasCurrentLife(carrier.m_loadedStatus));
}

// A current life inserted takes byte 0 of the loaded maximum life (its byte 3 is 0), and the
// maximum life then gets byte 0 = 0; a current life dropped leaves its byte 0 to the maximum
// life. Every other vital value carries its own bytes.
CarriedBytes CarriedVitalBytes(const CharacterState& carrier, const LoadedImage& loaded, bool lifeNow,
                               std::size_t k) {
    const bool lifeLoaded = HasCurrentLife(carrier.m_loadedStatus);
    const auto byteOf = [&](std::size_t v, std::size_t b) { return loaded.At(LoadedVitalPos(carrier, v) + b); };
    if (k == 0 && !lifeLoaded) return {byteOf(1, 0), 0};
    if (k == 1 && lifeLoaded != lifeNow) return {lifeNow ? std::uint8_t(0) : byteOf(0, 0), byteOf(1, kVitalLastByte)};
    return {byteOf(k, 0), byteOf(k, kVitalLastByte)};
}

void WriteVitals(const CharacterState& state, const CharacterState& carrier, const LoadedImage& loaded,
                 const StatsLayout& stats, StatsBlock& block) {
    const std::uint32_t whole[kVitalCount] = {state.m_life, state.m_maxLife, state.m_mana,
                                              state.m_maxMana, state.m_stamina, state.m_maxStamina};
    for (std::size_t k = stats.currentLife ? 0 : 1; k < kVitalCount; ++k) {
        const CarriedBytes carried = CarriedVitalBytes(carrier, loaded, stats.currentLife, k);
        std::uint8_t* at = block.At(stats.vital(k));
        at[0] = carried.byte0;
        Store16(at + kVitalWholeOffset, std::uint16_t(whole[k]));
        at[kVitalLastByte] = carried.byte3;
    }
}

// From 581 to S: the point values, the vitals, the level value and the optional values.
void WriteStatsBlock(const CharacterState& state, const CharacterState& carrier, const LoadedImage& loaded,
                     const StatsLayout& stats, StatsBlock& block) {
    if (stats.points.statPoints) Store32(block.At(stats.statPoints()), state.m_statPoints);
    if (stats.points.skillPoints) Store32(block.At(stats.skillPoints()), state.m_skillPoints);
    WriteVitals(state, carrier, loaded, stats, block);

    // Level value: the level in its low byte, the other three bytes carried.
    std::uint8_t* level = block.At(stats.levelValue());
    level[0] = state.m_level;
    for (std::size_t b = 1; b < kValueSize; ++b) level[b] = loaded.At(LoadedVitalPos(carrier, kVitalCount) + b);

    if (stats.optionals.experience) Store32(block.At(stats.experience()), state.m_experience);
    if (stats.optionals.goldPerson) Store32(block.At(stats.goldPerson()), state.m_goldPerson);
    if (stats.optionals.goldStash) Store32(block.At(stats.goldStash()), state.m_goldStash);
}

// At S: the marker and the class's 30 levels (none for a class the file cannot hold).
void WriteSkills(const CharacterState& state, const StatsLayout& stats, StatsBlock& block) {
    std::memcpy(block.At(stats.statsEnd()), kSkillsMarker.data(), kSkillsMarker.size());
    if (state.m_classIndex < state.m_skillLevels.size())
        std::memcpy(block.At(stats.skillLevels()), state.m_skillLevels[state.m_classIndex].data(), kSkillsPerClass);
    else
        std::memset(block.At(stats.skillLevels()), 0, kSkillsPerClass);
}

// How many record bytes and tail bytes the new image carries.
struct CarriedList {
    std::size_t records = 0;
    std::size_t tail = 0;
};

CarriedList CarriedItemList(const CharacterState& carrier, const LoadedImage& loaded) {
    CarriedList carried;
    carried.records = ItemRecordBytes(carrier).size();
    // The tail's length at load: m_fileLength shrinks with every record the inventory editor
    // removed, so this is what followed the records at load, read from m_itemListEnd.
    const std::int64_t tail = std::int64_t(carrier.m_fileLength) - std::int64_t(FirstRecordPos(carrier)) -
                              std::int64_t(CountedRecordBytes(carrier));
    carried.tail = tail > 0 ? loaded.Available(carrier.m_itemListEnd, std::size_t(tail)) : 0;
    return carried;
}

// The header as loaded, the records as the inventory editor left them, then the tail.
void AppendItemListAndTail(const CharacterState& carrier, const LoadedImage& loaded, const CarriedList& carried,
                           std::vector<std::uint8_t>& image) {
    loaded.AppendTo(image, carrier.m_itemList, kItemListHeaderSize);
    const std::span<const std::uint8_t> records = ItemRecordBytes(carrier);
    image.insert(image.end(), records.begin(), records.end());
    loaded.AppendTo(image, carrier.m_itemListEnd, carried.tail);
}

// True when the new image is the loaded one from the item-list header to its end: the stats
// block kept its size, no record was removed and the image holds the header, the records and
// the tail. The new image is then one copy of the loaded bytes with the fixed fields and the
// stats block written over them, which is what the piece-by-piece build gives.
bool ListStaysInPlace(const CharacterState& carrier, const StatsLayout& stats, const CarriedList& carried) {
    return stats.itemList() == carrier.m_itemList &&
           carrier.m_itemList + kItemListHeaderSize <= carrier.m_fileImage.size() &&
           FirstRecordPos(carrier) + carried.records == carrier.m_itemListEnd;
}

}  // namespace

std::uint8_t TitleToWrite(const CharacterState& state) { return state.m_titleItemData[(state.m_title >> 2) & 3]; }

StatsLayout NewStatsLayout(const CharacterState& state) {
    return {{state.m_hasStatPoints != 0, state.m_hasSkillPoints != 0},
            HasCurrentLife(state.m_status),
            {state.m_experience != 0, state.m_goldPerson != 0, state.m_goldStash != 0}};
}

std::vector<std::uint8_t> RebuildOver(const CharacterState& state, const CharacterState& carrier) {
    const LoadedImage loaded(carrier.m_fileImage);
    const std::uint8_t title = TitleToWrite(state);
    const StatsLayout stats = NewStatsLayout(state);

    const CarriedList carried = CarriedItemList(carrier, loaded);
    const std::size_t length = stats.firstRecord() + carried.records + carried.tail;
    const auto writeBlocks = [&](std::uint8_t* fixedPart, std::uint8_t* statsBlock) {
        WriteFixedFields(state, title, stats, fixedPart);
        StatsBlock block(statsBlock);
        WriteStatsBlock(state, carrier, loaded, stats, block);
        WriteSkills(state, stats, block);
    };

    if (ListStaysInPlace(carrier, stats, carried)) {
        // Inside the image: the list ends at m_itemListEnd, and the tail is what the image holds after it.
        std::vector<std::uint8_t> image(carrier.m_fileImage.begin(), carrier.m_fileImage.begin() + std::ptrdiff_t(length));
        writeBlocks(image.data(), image.data() + kFixedPartSize);
        return image;
    }

    // One allocation; every byte is written once (no zero fill first).
    std::vector<std::uint8_t> image;
    image.reserve(length);
    loaded.AppendTo(image, 0, kFixedPartSize);
    StatsBlockBytes statsBytes;
    writeBlocks(image.data(), statsBytes.data());
    image.insert(image.end(), statsBytes.begin(), statsBytes.begin() + std::ptrdiff_t(stats.itemList() - kFixedPartSize));
    AppendItemListAndTail(carrier, loaded, carried, image);
    return image;
}

std::vector<std::uint8_t> WriteCharacter(CharacterState& state) {
    // The title value of the selected entry, which the title list keeps at (title >> 2) & 3.
    state.m_title = TitleToWrite(state);
    const StatsLayout stats = NewStatsLayout(state);
    state.statMaskLow = LowMaskFor(stats);
    state.statMaskHigh = HighMaskFor(stats);
    state.m_layoutShift = std::int32_t(stats.firstVital() - kPointsOffset);
    return RebuildOver(state, state);
}

}  // namespace kestrune
