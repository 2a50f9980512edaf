/*
 * Checks the reading and writing of the packed fields in a single item record: the named
 * signature, the socketed count, durability, the storage group and the type word. Two builders
 * make the input, one for a plain record from chosen fields and one that lays the named signature
 * over such a record. The write tests start from known neighbouring bits and compare the record
 * afterwards, so a change outside the intended field shows up as a failure.
 */
#include "inventory/ItemRecord.h"

#include <gtest/gtest.h>

#include <array>

#include "tables/ItemTypeTable.h"

namespace kestrune {
namespace {

using Record = std::array<std::uint8_t, kItemRecordSize>;

// The flag and the socket bits are set independently, so a test can build a record that has socket
// bits but no socketed flag.
struct ItemFields {
    std::uint8_t storage = 0;  // byte 25 bits 4-7
    std::uint8_t slot = 0;     // byte 6 bits 0-3
    bool socketed = false;     // byte 3 bit 3
    std::uint8_t sockets = 0;  // byte 6 bits 5-7
    // Stored high byte first in bytes 8 and 9.
    std::uint16_t typeWord = 0;
};

// An item record with the given fields; the other bits hold a filler pattern.
Record Item(const ItemFields& s) {
    Record r;
    // A pattern that differs from byte to byte makes a read from the wrong offset visible, which
    // an all-zero record would hide.
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = std::uint8_t(0xA5 ^ (i * 29));
    r[0] = 0x11;  // never the named signature
    r[3] = std::uint8_t((r[3] & ~0x08) | (s.socketed ? 0x08 : 0));
    // Bit 4 keeps its filler value. The cast drops whatever the shift pushes past bit 7, so
    // sockets = 7 gives 0xE0 in the top three bits.
    r[6] = std::uint8_t((r[6] & 0x10) | (s.slot & 0x0F) | (s.sockets << 5));
    r[8] = std::uint8_t(s.typeWord >> 8);
    r[9] = std::uint8_t(s.typeWord);
    r[25] = std::uint8_t((r[25] & 0x0F) | (s.storage << 4));
    return r;
}

// The signature replaces bytes 0-7, including the socketed flag and the slot, so only the nibble
// in byte 10 and the storage in byte 25 remain to be chosen. Storage is a parameter so that tests
// can make byte 25 disagree with the group nibble.
Record Named(std::uint8_t groupNibble, std::uint8_t storage) {
    Record r = Item({.storage = storage});
    const std::uint8_t signature[8] = {0x4A, 0x4D, 0x10, 0x00, 0x01, 0x00, 0x60, 0x27};
    std::copy(std::begin(signature), std::end(signature), r.begin());
    r[10] = std::uint8_t((r[10] & 0x0F) | (groupNibble << 4));
    return r;
}

TEST(ItemRecord, NamedRecordNeedsTheWholeSignature) {
    const Record named = Named(0, 0);
    EXPECT_TRUE(IsNamedRecord(named));
    for (std::size_t i = 0; i < 8; ++i) {
        // One flipped bit in any of the eight bytes must be enough to reject the match.
        Record r = named;
        r[i] ^= 0x01;
        EXPECT_FALSE(IsNamedRecord(r)) << i;
    }
    EXPECT_FALSE(IsNamedRecord(Item({})));
}

TEST(ItemRecord, SocketedCountOnlyWithTheSocketedFlag) {
    EXPECT_EQ(SocketedRecordCount(Item({.socketed = true, .sockets = 5})), 5);
    EXPECT_EQ(SocketedRecordCount(Item({.socketed = true, .sockets = 7})), 7);
    EXPECT_EQ(SocketedRecordCount(Item({.socketed = true, .sockets = 0})), 0);
    EXPECT_EQ(SocketedRecordCount(Item({.socketed = false, .sockets = 3})), 0);
    EXPECT_EQ(SocketedRecordCount(Named(0, 0)), 0);  // byte 6 of the signature is 0x60
    Record r = Item({.slot = 4, .socketed = true, .sockets = 2});
    EXPECT_TRUE(IsSocketed(r));
    EXPECT_EQ(EquippedSlotOf(r), 4);
}

TEST(ItemRecord, DurabilityStraddlesBytes13To15) {
    Record r = Item({});
    r[13] = 0x91;  // bit 0 belongs to a neighbouring field
    r[14] = 0xF5;
    r[15] = 0xFF;  // bits 1-7 belong to a neighbouring field
    // Each value has its low seven bits in bits 1-7 of one byte and its top bit in bit 0 of the
    // next. Current is 0x91 >> 1 = 72 plus 128 from bit 0 of 0xF5, giving 200; maximum is 0xF5 >>
    // 1 = 122 plus 128 from bit 0 of 0xFF, giving 250.
    const Durability d = ReadDurability(r);
    EXPECT_EQ(d.current, 200);
    EXPECT_EQ(d.maximum, 250);
}

TEST(ItemRecord, WriteDurabilityKeepsNeighboursAndTracksTheBrokenFlag) {
    struct Case { std::uint8_t current, maximum; bool broken; };
    // Broken depends on current alone: 0 of 0 is broken, 1 of 1 is not. 128 and 255 need the bit
    // that spills into the next byte.
    const Case cases[] = {{0, 10, true}, {1, 1, false}, {128, 255, false}, {255, 255, false},
                          {200, 250, false}, {0, 0, true}};
    for (std::uint8_t neighbours : {0x00, 0xFF}) {
        // Starting with the broken flag both set and clear proves that the write clears it as well
        // as sets it.
        for (std::uint8_t flags : {0x00, 0x01, 0xFE, 0xFF}) {
            for (const Case& c : cases) {
                Record r = Item({});
                r[3] = flags;
                r[13] = neighbours;
                r[14] = neighbours;
                r[15] = neighbours;
                const Record before = r;
                WriteDurability(r, c.current, c.maximum);

                const Durability d = ReadDurability(r);
                EXPECT_EQ(d.current, c.current);
                EXPECT_EQ(d.maximum, c.maximum);
                EXPECT_EQ((r[3] & 0x01) != 0, c.broken);
                EXPECT_EQ(r[3] & 0xFE, flags & 0xFE);
                EXPECT_EQ(r[13] & 0x01, neighbours & 0x01);
                EXPECT_EQ(r[15] & 0xFE, neighbours & 0xFE);
                for (std::size_t i = 0; i < r.size(); ++i) {
                    if (i != 3 && (i < 13 || i > 15)) { EXPECT_EQ(r[i], before[i]) << i; }
                }
            }
        }
    }
    Record r = Item({});
    r[13] = 0x01;
    r[15] = 0xFE;
    // The reverse of the read example: 200 leaves 72 << 1 = 0x90 in byte 13, and the neighbour's
    // bit 0 makes it 0x91.
    WriteDurability(r, 200, 250);
    EXPECT_EQ(r[13], 0x91);
    EXPECT_EQ(r[14], 0xF5);
    EXPECT_EQ(r[15], 0xFF);
}

TEST(ItemRecord, Classification) {
    // The expected slot is 0 for every group but Equipped, even where the record's slot bits are
    // not.
    struct Case { const char* what; Record record; ItemGroup group; std::uint8_t slot; };
    const Case cases[] = {
        {"storage 0", Item({.storage = 0}), ItemGroup::Backpack, 0},
        {"storage 1", Item({.storage = 1}), ItemGroup::Cube, 0},
        {"storage 2", Item({.storage = 2}), ItemGroup::Stash, 0},
        {"storage 15, slot 0", Item({.storage = 15, .slot = 0}), ItemGroup::Belt, 0},
        {"storage 15, slot 1", Item({.storage = 15, .slot = 1}), ItemGroup::Equipped, 1},
        {"storage 15, slot 7", Item({.storage = 15, .slot = 7}), ItemGroup::Equipped, 7},
        {"storage 15, slot 15", Item({.storage = 15, .slot = 15}), ItemGroup::Equipped, 15},
        {"storage 3", Item({.storage = 3}), ItemGroup::None, 0},
        {"storage 14", Item({.storage = 14, .slot = 1}), ItemGroup::None, 0},
        {"slot without storage 15", Item({.storage = 0, .slot = 4}), ItemGroup::Backpack, 0},
        // Named records go by the nibble of byte 10, whatever byte 25 holds.
        {"named 0", Named(0, 2), ItemGroup::Backpack, 0},
        {"named 3", Named(3, 0), ItemGroup::Cube, 0},
        {"named 4", Named(4, 15), ItemGroup::Stash, 0},
        {"named 1", Named(1, 1), ItemGroup::None, 0},
        {"named 2", Named(2, 2), ItemGroup::None, 0},
        {"named 15", Named(15, 15), ItemGroup::None, 0},
    };
    for (const Case& c : cases) {
        const Classification got = Classify(c.record);
        EXPECT_EQ(got.group, c.group) << c.what;
        EXPECT_EQ(got.slot, c.slot) << c.what;
    }
}

TEST(ItemRecord, TypeWordIsBigEndianWithTheBeltAndSocketAdjustment) {
    const std::uint16_t ruby = RecordForm(338);
    Record r = Item({});
    SetTypeWord(r, TypeWordFor(ruby, false));
    EXPECT_EQ(r[8], 0x20);
    EXPECT_EQ(r[9], 0x15);
    EXPECT_EQ(TypeWord(r), 0x2015);

    // In the Belt or a socket the low byte also carries 0x80, turning 0x15 into 0x95.
    SetTypeWord(r, TypeWordFor(ruby, true));
    EXPECT_EQ(r[8], 0x20);
    EXPECT_EQ(r[9], 0x95);
    EXPECT_EQ(TypeWord(r), 0x2095);

    EXPECT_EQ(TypeWordFor(RecordForm(353), true), 0x1096);  // Potion: Mana in the Belt
    const Record before = r;
    SetTypeWord(r, 0xABCD);
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (i != 8 && i != 9) { EXPECT_EQ(r[i], before[i]) << i; }
    }
}

}  // namespace
}  // namespace kestrune
