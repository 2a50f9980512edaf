// Building the bytes of a sample character file from its description.
#include "tools/SampleCharacter.h"

#include <algorithm>
#include <cstring>

#include "charfile/ByteOrder.h"
#include "charfile/CharacterLayout.h"
#include "tables/ItemTypeTable.h"

namespace kestrune::sample {

namespace {

using namespace kestrune::layout;

constexpr std::size_t kRecordSize = 27;
// MakeRecord keeps its ordinary records apart from this signature at byte 4, which is 0x01 here.
constexpr std::array<std::uint8_t, 8> kNamedSignature = {0x4A, 0x4D, 0x10, 0x00, 0x01, 0x00, 0x60, 0x27};
constexpr std::uint8_t kSocketedFlag = 0x08;  // byte 3 bit 3
constexpr std::uint8_t kBrokenFlag = 0x01;    // byte 3 bit 0
constexpr std::uint8_t kSocketNibble = 6;     // socketed records belong to no group

// A byte for everything the editor only carries: varied, repeatable.
std::uint8_t Filler(unsigned seed, std::size_t offset) {
    // Depends on nothing but seed and offset, so the same description gives the same bytes on each
    // run.
    const unsigned x = unsigned(offset) * 131u + seed * 29u + 7u;
    return std::uint8_t(x ^ (x >> 5) ^ (offset >> 3));
}

// Belt and Equipped share nibble 15; the slot in byte 6 tells them apart, 0 for the belt.
std::uint8_t NibbleOf(const SampleItem& item) {
    switch (item.storage) {
        case Storage::Backpack: return 0;
        case Storage::Cube: return 1;
        case Storage::Stash: return 2;
        case Storage::Belt:
        case Storage::Equipped: return 15;
        case Storage::Raw: return item.rawNibble & 0x0F;
    }
    return 0;
}

}  // namespace

namespace {

SampleItem Item(std::uint16_t type, Storage storage) {
    SampleItem item;
    item.type = type;
    item.storage = storage;
    return item;
}

}  // namespace

SampleItem BackpackItem(std::uint16_t type) { return Item(type, Storage::Backpack); }
SampleItem StashItem(std::uint16_t type) { return Item(type, Storage::Stash); }
SampleItem CubeItem(std::uint16_t type) { return Item(type, Storage::Cube); }
SampleItem BeltPotion(std::uint16_t type) { return Item(type, Storage::Belt); }

// A durability of 0 with a maximum above 0 makes MakeRecord set the broken flag; 0 and 0 does not.
SampleItem EquippedItem(std::uint8_t slot, std::uint16_t type, std::uint8_t durability, std::uint8_t maxDurability) {
    SampleItem item = Item(type, Storage::Equipped);
    item.slot = slot;
    item.durability = durability;
    item.maxDurability = maxDurability;
    return item;
}

SampleItem SocketedItem(std::uint8_t slot, std::uint16_t type, std::vector<std::uint16_t> gems) {
    SampleItem item = EquippedItem(slot, type, 30, 30);
    item.gems = std::move(gems);
    return item;
}

// Type and storage keep their defaults, since MakeRecord returns before it would write them.
SampleItem NamedRecord(std::uint8_t groupNibble) {
    SampleItem item;
    item.named = true;
    item.namedGroup = groupNibble;
    return item;
}

SampleItem UnknownStorageItem(std::uint8_t nibble, std::uint16_t type) {
    SampleItem item = Item(type, Storage::Raw);
    item.rawNibble = nibble;
    return item;
}

// Three kinds of record leave by different exits: raw bytes unchanged, a named record after its
// signature, group and name, and an ordinary one at the end.
std::array<std::uint8_t, 27> MakeRecord(const SampleItem& item, bool socketed) {
    std::array<std::uint8_t, kRecordSize> r;
    if (item.rawBytes) return *item.rawBytes;
    const unsigned seed = 200u + item.seed * 7u + item.type;
    // The filler must come first: later steps replace single bits and keep the rest of each byte.
    for (std::size_t i = 0; i < kRecordSize; ++i) r[i] = Filler(seed, i);

    if (item.named) {
        std::copy(kNamedSignature.begin(), kNamedSignature.end(), r.begin());
        // The group takes the high four bits; group 4 gives 0x4 followed by the filler's low four
        // bits.
        r[10] = std::uint8_t((item.namedGroup << 4) | (r[10] & 0x0F));
        for (std::size_t i = 11; i < kRecordSize; ++i) r[i] = std::uint8_t('a' + r[i] % 26);  // 7-bit name
        return r;
    }

    // Bytes 0-7: "JM" and flags; byte 4 is never 0x01, so no item reads as a named record.
    r[0] = 0x4A;
    r[1] = 0x4D;
    r[2] = 0x10;
    // Byte 6 has three bits for the gem count, so 7 is the most it can hold. A socketed record has
    // no sockets of its own.
    const std::size_t gems = socketed ? 0 : std::min<std::size_t>(item.gems.size(), 7);
    // The mask 0xF6 clears bits 0 and 3, so filler cannot set the broken or socketed flag by
    // chance.
    r[3] = std::uint8_t((r[3] & 0xF6) | (gems ? kSocketedFlag : 0) |
                        (item.maxDurability && !item.durability ? kBrokenFlag : 0));
    r[4] = std::uint8_t(r[4] | 0x80);
    const std::uint8_t slot = (!socketed && item.storage == Storage::Equipped) ? (item.slot & 0x0F) : 0;
    // Bits 0-3 are the slot, bit 4 stays filler, bits 5-7 are the gem count: slot 1 with 2 gems
    // gives 0x41, or 0x51 if the filler bit is set.
    r[6] = std::uint8_t(slot | (r[6] & 0x10) | (gems << 5));

    const bool beltOrSocketed = socketed || item.storage == Storage::Belt;
    const std::uint16_t word = std::uint16_t(RecordForm(item.type) + (beltOrSocketed ? 0x80 : 0));
    // The type word is stored high byte first, unlike the 16-bit values that MakeSampleFile
    // appends.
    r[8] = std::uint8_t(word >> 8);
    r[9] = std::uint8_t(word);

    // Durability: current in bits 105-112, maximum in bits 113-120; byte 13 bit 0 and byte 15
    // bits 1-7 belong to other fields.
    r[13] = std::uint8_t((r[13] & 0x01) | (item.durability << 1));
    // Each value is shifted up one bit, so its top bit spills into bit 0 of the next byte: 200
    // (0xC8) for both gives 0x90 in the upper bits of byte 13, 0x91 in byte 14 and 1 in bit 0 of
    // byte 15.
    r[14] = std::uint8_t((item.durability >> 7) | (item.maxDurability << 1));
    r[15] = std::uint8_t((r[15] & 0xFE) | (item.maxDurability >> 7));

    const std::uint8_t nibble = socketed ? kSocketNibble : NibbleOf(item);
    r[25] = std::uint8_t((nibble << 4) | (r[25] & 0x0F));
    return r;
}

// Writes the fixed part in place, then appends the variable parts in file order. Layout offsets
// are taken from the current size just before or after each part, so moving an append also moves
// what they mean.
SampleFile MakeSampleFile(const SampleCharacter& c) {
    const bool life = HasCurrentLife(c.status);
    // An optional counts as present once it is set, even to 0, so its mask bit follows has-value
    // and not the number.
    const std::uint8_t low = c.statMaskLow.value_or(std::uint8_t(
        kLowMaskBase | (c.statPoints ? kLowMaskStatPoints : 0) | (c.skillPoints ? kLowMaskSkillPoints : 0) |
        (life ? kLowMaskCurrentLife : 0)));
    const std::uint8_t high = c.statMaskHigh.value_or(std::uint8_t(
        kHighMaskBase | (c.experience ? kHighMaskExperience : 0) | (c.goldPerson ? kHighMaskGoldPerson : 0) |
        (c.goldStash ? kHighMaskGoldStash : 0)));
    // Presence is read back from the final mask bytes, so an overridden mask also decides which
    // values are written below.
    const PointsPresence points = PointsPresentFor(low);
    const OptionalsPresence optionals = OptionalsPresentFor(high);

    SampleFile file;
    std::vector<std::uint8_t>& b = file.bytes;
    b.reserve(1024 + c.items.size() * 4 * kRecordSize + c.tail.size());
    b.resize(kFixedPartSize);
    // Fills the whole fixed part first; known fields then overwrite their own bytes.
    for (std::size_t i = 0; i < kFixedPartSize; ++i) b[i] = Filler(c.seed, i);

    std::copy(kSignature.begin(), kSignature.end(), b.begin());
    Store32(&b[kVersionOffset], c.version);
    std::memset(&b[kNameOffset], 0, kNameSize);
    // A name that takes up the full kNameSize has no terminating zero.
    std::memcpy(&b[kNameOffset], c.name.data(), std::min(c.name.size(), kNameSize));
    b[kStatusOffset] = c.status;
    b[kTitleOffset] = c.title;
    b[kClassOffset] = c.classIndex;
    b[kLevelOffset] = c.level;
    Store16(&b[kLocationOffset], c.locationWord.value_or(std::uint16_t(c.location + LocationDifficultyBits(c.title))));
    b[kStatMaskLowOffset] = low;
    b[kStatMaskHighOffset] = high;
    Store32(&b[kStrengthOffset], c.strength);
    Store32(&b[kEnergyOffset], c.energy);
    Store32(&b[kDexterityOffset], c.dexterity);
    Store32(&b[kVitalityOffset], c.vitality);

    auto put32 = [&](std::uint32_t v) {
        // Store32 needs the four bytes to exist, and resize may move the buffer, so the address is
        // taken afterwards.
        const std::size_t at = b.size();
        b.resize(at + 4);
        Store32(&b[at], v);
    };
    // The whole number goes low byte first between the outer bytes: {301, 0x80, 0} becomes 80 2D
    // 01 00.
    auto putVital = [&](const Vital& v) {
        b.push_back(v.byte0);
        b.push_back(std::uint8_t(v.whole));
        b.push_back(std::uint8_t(v.whole >> 8));
        b.push_back(v.byte3);
    };

    if (points.statPoints) put32(c.statPoints.value_or(0));
    if (points.skillPoints) put32(c.skillPoints.value_or(0));
    file.layout.vitalsPos = b.size();
    // Follows the status and not the mask; leaving it out moves everything after it up by 4 bytes.
    if (life) putVital(c.life);
    for (const Vital* v : {&c.maxLife, &c.mana, &c.maxMana, &c.stamina, &c.maxStamina}) putVital(*v);
    file.layout.levelValue = b.size();
    b.push_back(c.level);
    b.insert(b.end(), c.levelValueUpper.begin(), c.levelValueUpper.end());
    if (optionals.experience) put32(c.experience.value_or(0));
    if (optionals.goldPerson) put32(c.goldPerson.value_or(0));
    if (optionals.goldStash) put32(c.goldStash.value_or(0));

    file.layout.statsEnd = b.size();
    b.insert(b.end(), kSkillsMarker.begin(), kSkillsMarker.end());
    b.insert(b.end(), c.skills.begin(), c.skills.end());

    file.layout.itemList = b.size();
    b.push_back(std::uint8_t(c.itemListMarker));
    b.push_back(std::uint8_t(c.itemListMarker >> 8));
    // Counts top-level items without their socketed records: a helm with two gems adds 1 here but
    // three records to the file. Above 65535 the cast wraps.
    const std::uint16_t count = c.itemCountWord.value_or(std::uint16_t(c.items.size()));
    b.push_back(std::uint8_t(count));
    b.push_back(std::uint8_t(count >> 8));
    for (const SampleItem& item : c.items) {
        file.layout.topLevelRecords.push_back(b.size());
        const auto record = MakeRecord(item);
        b.insert(b.end(), record.begin(), record.end());
        // A named record is never followed by socketed ones, even if gems is filled.
        if (item.named) continue;
        // Raw bytes bypass the limit of 7, so their gems are all written, whatever count the bytes
        // claim.
        const std::size_t gems = item.rawBytes ? item.gems.size() : std::min<std::size_t>(item.gems.size(), 7);
        for (std::size_t g = 0; g < gems; ++g) {
            SampleItem gem;
            gem.type = item.gems[g];
            // A seed of its own keeps the filler of two gems of the same type different.
            gem.seed = std::uint8_t(item.seed + g + 1);
            const auto socket = MakeRecord(gem, true);
            b.insert(b.end(), socket.begin(), socket.end());
            ++file.layout.socketedRecords;
        }
    }
    file.layout.itemListEnd = b.size();
    b.insert(b.end(), c.tail.begin(), c.tail.end());
    return file;
}

std::vector<std::uint8_t> BuildCharacterFile(const SampleCharacter& character) {
    return MakeSampleFile(character).bytes;
}

}  // namespace kestrune::sample
