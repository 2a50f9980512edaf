// Rebuilding the character file from the loaded image and the working state. Values that
// became present or absent are inserted or dropped; everything behind them moves with them.
// Every read of the loaded image is bounded by the image, whatever the state says.
#include "charfile/WriteCharacter.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "charfile/ByteOrder.h"
#include "charfile/CharacterLayout.h"
#include "inventory/ItemList.h"
#include "inventory/ItemRecord.h"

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

void WriteQuestsAndWaypoints(const CharacterState& state, std::uint8_t* out) {
    for (std::size_t d = 0; d < kDifficulties; ++d) {
        std::size_t word = d * kQuestWordsPerDifficulty;
        for (std::size_t act = 0; act < kActs; ++act) {
            std::uint8_t* group = out + kQuestOffset + d * kQuestBlockSize + act * kQuestGroupSize;
            group[0] = state.m_questData.bytes[d * kActs + act];
            for (std::size_t q = 0; q < kQuestsPerAct[act]; ++q)
                Store16(group + kQuestWordOffset + 2 * q, state.m_questData.words[word++]);
        }
        std::memcpy(out + kWaypointOffsets[d], state.m_waypointData.groups[d].data(), kWaypointSize);
    }
}

// One vital value: bytes 1-2 the whole number, bytes 0 and 3 carried.
void StoreVital(std::uint8_t* at, std::uint8_t byte0, std::uint32_t whole, std::uint8_t byte3) {
    at[0] = byte0;
    Store16(at + 1, std::uint16_t(whole));
    at[3] = byte3;
}

}  // namespace

std::vector<std::uint8_t> WriteCharacter(CharacterState& state) {
    const LoadedImage loaded(state.m_fileImage);
    state.m_layoutShift = 0;

    // The title value of the selected entry, which the title list keeps at (title >> 2) & 3.
    state.m_title = state.m_titleItemData[(state.m_title >> 2) & 3];

    const bool hadLife = HasCurrentLife(state.m_loadedStatus);  // A
    const bool hasLife = HasCurrentLife(state.m_status);        // B
    const bool statPoints = state.m_hasStatPoints != 0;
    const bool skillPoints = state.m_hasSkillPoints != 0;

    StatsLayout stats;
    stats.pointValues = std::size_t(statPoints) + std::size_t(skillPoints);
    stats.currentLife = hasLife;
    stats.optionalValues = std::size_t(state.m_experience != 0) + std::size_t(state.m_goldPerson != 0) +
                           std::size_t(state.m_goldStash != 0);

    // The records as the inventory editor left them, and the data that followed them at load.
    const std::size_t recordsFrom = state.m_itemList + kItemListHeaderSize;
    // At most (255 + 2^32 - 1) x 27 bytes: no overflow in 64 bits.
    const std::uint64_t recordBytesWanted =
        (std::uint64_t(state.m_itemCount & 0xFF) + state.m_socketedCount) * kItemRecordSize;
    const std::size_t recordBytes = loaded.Available(recordsFrom, std::size_t(recordBytesWanted));
    // The tail's length at load: m_fileLength shrinks with every record the inventory editor
    // removed, so this is what followed the records at load, read from m_itemListEnd.
    const std::int64_t tailWanted =
        std::int64_t(state.m_fileLength) - std::int64_t(recordsFrom) - std::int64_t(recordBytesWanted);
    const std::size_t tail = tailWanted > 0 ? loaded.Available(state.m_itemListEnd, std::size_t(tailWanted)) : 0;

    const std::size_t length = stats.firstRecord() + recordBytes + tail;
    // One allocation; every byte is written once (no zero fill first).
    std::vector<std::uint8_t> image;
    image.reserve(length);

    // The fixed part, then the fields that the editor edits or mirrors.
    loaded.AppendTo(image, 0, kFixedPartSize);
    std::uint8_t* out = image.data();
    std::memset(out + kNameOffset, 0, kNameSize);
    // At most 15 characters and the zero; a 16-character name loaded from a file without a
    // zero goes back as it came, filling the field.
    std::memcpy(out + kNameOffset, state.m_name.data(), std::min(state.m_name.size(), kNameSize));
    out[kStatusOffset] = state.m_status;
    out[kTitleOffset] = state.m_title;
    Store16(out + kLocationOffset, std::uint16_t(state.m_location + LocationDifficultyBits(state.m_title)));
    out[kClassOffset] = state.m_classIndex;
    out[kLevelOffset] = state.m_level;
    WriteQuestsAndWaypoints(state, out);
    // 16-bit stores: the upper two bytes of each attribute stay as loaded.
    Store16(out + kStrengthOffset, std::uint16_t(state.m_strength));
    Store16(out + kEnergyOffset, std::uint16_t(state.m_energy));
    Store16(out + kDexterityOffset, std::uint16_t(state.m_dexterity));
    Store16(out + kVitalityOffset, std::uint16_t(state.m_vitality));

    state.statMaskLow = std::uint8_t(kLowMaskBase | (statPoints ? kLowMaskStatPoints : 0) |
                                     (skillPoints ? kLowMaskSkillPoints : 0) | (hasLife ? kLowMaskCurrentLife : 0));
    out[kStatMaskLowOffset] = state.statMaskLow;

    // The stats block from 581 and the skills block, built here and appended in one piece.
    std::array<std::uint8_t, 629 + kItemListOffset - kFixedPartSize> block;
    std::uint8_t* const blockStart = block.data();
    std::uint8_t* at = blockStart;

    // Point values.
    if (statPoints) {
        Store32(at, state.m_statPoints);
        at += kValueSize;
        state.m_layoutShift += std::int32_t(kValueSize);
    }
    if (skillPoints) {
        Store32(at, state.m_skillPoints);
        at += kValueSize;
        state.m_layoutShift += std::int32_t(kValueSize);
    }

    // Vital values. Loaded vital k (0 current life .. 5 maximum stamina) lies at Q + 4k when
    // the loaded image holds current life, at Q + 4(k - 1) when not.
    const std::size_t q = state.m_vitalsPos;
    auto loadedVital = [&](std::size_t k) { return q + kValueSize * (hadLife ? k : k - 1); };
    const std::uint32_t whole[6] = {state.m_life, state.m_maxLife, state.m_mana,
                                    state.m_maxMana, state.m_stamina, state.m_maxStamina};
    if (hasLife) {
        if (hadLife)
            StoreVital(at, loaded.At(loadedVital(0)), whole[0], loaded.At(loadedVital(0) + 3));
        else  // inserted: its byte 0 comes from the loaded maximum life, byte 3 is 0
            StoreVital(at, loaded.At(loadedVital(1)), whole[0], 0);
        at += kValueSize;
    }
    std::uint8_t maxLifeByte0 = loaded.At(loadedVital(1));
    if (!hadLife && hasLife) maxLifeByte0 = 0;
    if (hadLife && !hasLife) maxLifeByte0 = loaded.At(loadedVital(0));  // the dropped life's byte 0
    StoreVital(at, maxLifeByte0, whole[1], loaded.At(loadedVital(1) + 3));
    at += kValueSize;
    for (std::size_t k = 2; k < 6; ++k, at += kValueSize)
        StoreVital(at, loaded.At(loadedVital(k)), whole[k], loaded.At(loadedVital(k) + 3));

    // Level value: the level in its low byte, the other three bytes carried.
    at[0] = state.m_level;
    for (std::size_t b = 1; b < kValueSize; ++b) at[b] = loaded.At(loadedVital(6) + b);
    at += kValueSize;

    state.statMaskHigh = std::uint8_t(kHighMaskBase | (state.m_experience ? kHighMaskExperience : 0) |
                                      (state.m_goldPerson ? kHighMaskGoldPerson : 0) |
                                      (state.m_goldStash ? kHighMaskGoldStash : 0));
    out[kStatMaskHighOffset] = state.statMaskHigh;
    for (std::uint32_t value : {state.m_experience, state.m_goldPerson, state.m_goldStash}) {
        if (value == 0) continue;
        Store32(at, value);
        at += kValueSize;
    }
    assert(kFixedPartSize + std::size_t(at - blockStart) == stats.statsEnd());

    // Skills block: the marker and the class's 30 levels (none for a class the file cannot hold).
    std::memcpy(at, kSkillsMarker.data(), kSkillsMarker.size());
    if (state.m_classIndex < state.m_skillLevels.size())
        std::memcpy(at + kSkillLevelsOffset, state.m_skillLevels[state.m_classIndex].data(), kSkillsPerClass);
    else
        std::memset(at + kSkillLevelsOffset, 0, kSkillsPerClass);
    at += kItemListOffset;
    image.insert(image.end(), blockStart, at);

    // Item list: header, records, then the tail that followed the records at load.
    loaded.AppendTo(image, state.m_itemList, kItemListHeaderSize);
    loaded.AppendTo(image, recordsFrom, recordBytes);
    loaded.AppendTo(image, state.m_itemListEnd, tail);
    assert(image.size() == length);
    return image;
}

}  // namespace kestrune
