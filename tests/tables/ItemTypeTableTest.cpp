/*
 * Checks the item type table in its raw form, with plain type numbers, and in the encoded form
 * that type words in records are matched against. Fixed rows pin the order and the numbers, then
 * the encoded and gem tables are compared with the raw one row by row.
 */
#include "tables/ItemTypeTable.h"

#include <gtest/gtest.h>

#include <set>

namespace kestrune {
namespace {

TEST(ItemTypeTable, RowsByNameAndTypeNumber) {
    const ItemTypeTable& raw = RawItemTypeTable();
    // Stops the test here on a wrong size, since the cases below index rows up to 59.
    ASSERT_EQ(raw.size(), 60u);
    struct Case { std::size_t row; std::string_view name; std::uint16_t type; };
    // Type numbers do not rise with the rows: row 29 is 345, row 30 jumps to 356 and row 35 goes
    // back to 346. Sorting the table by number would break these cases.
    const Case cases[] = {
        {0, "Gem: Amethyst (Chipped)", 316},
        {7, "Gem: Topaz", 323},
        {22, "Gem: Ruby", 338},
        {29, "Gem: Diamond (Perfect)", 345},
        {30, "Gem: Skull (Chipped)", 356},   // the skulls follow the diamonds
        {34, "Gem: Skull (Perfect)", 360},
        {35, "Potion: Healing (Minor)", 346},
        {39, "Potion: Healing (Super)", 350},
        {40, "Potion: Life", 304},           // between the healing and the mana potions
        {41, "Potion: Mana (Minor)", 351},
        {45, "Potion: Mana (Super)", 355},
        {46, "Elixir: Mana", 267},
        {48, "Potion: Rejuvenation (Full)", 275},
        {49, "Potion: Rancid Gas", 80},
        {54, "Potion: Fulmination", 85},
        {57, "Potion: Thawing", 276},
        {58, "Scroll: Town Portal", 288},
        {59, "Scroll: Identify", 289},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(raw[c.row].name, c.name) << c.row;
        EXPECT_EQ(raw[c.row].code, c.type) << c.row;
    }
}

TEST(ItemTypeTable, GemRowsComeFirstInFiveStepsEach) {
    const ItemTypeTable& raw = RawItemTypeTable();
    for (std::size_t i = 0; i < 60; ++i)
        EXPECT_EQ(i < 35, raw[i].name.starts_with("Gem: ")) << raw[i].name;
    // Amethyst to Diamond are 316-345 in a run, the skulls 356-360.
    for (std::size_t i = 0; i < 30; ++i) EXPECT_EQ(raw[i].code, 316 + i);
    // The skulls need their own base: continuing the first run would give row 30 the number 346,
    // which belongs to row 35.
    for (std::size_t i = 30; i < 35; ++i) EXPECT_EQ(raw[i].code, 356 + (i - 30));
}

TEST(ItemTypeTable, EncodingGivesRecordForms) {
    // The expected values match a shift left by four bits followed by a swap of the two bytes: 338
    // is 0x152, shifted 0x1520, swapped 0x2015.
    EXPECT_EQ(RecordForm(338), 0x2015);  // Gem: Ruby, bytes 20 15
    EXPECT_EQ(RecordForm(353), 0x1016);  // Potion: Mana; 0x1096 in the Belt
    EXPECT_EQ(RecordForm(80), 0x0005);
    EXPECT_EQ(RecordForm(0x7FF), 0xF07F);

    const ItemTypeTable& raw = RawItemTypeTable();
    const ItemTypeTable encoded = EncodeTypeTable(raw);
    // A set drops duplicates, so its size reaches 60 only if no two rows share a form.
    std::set<std::uint16_t> forms;
    for (std::size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(encoded[i].name, raw[i].name);
        EXPECT_EQ(encoded[i].code, RecordForm(raw[i].code));
        forms.insert(encoded[i].code);
    }
    EXPECT_EQ(forms.size(), 60u);  // a type word matches at most one row
    EXPECT_EQ(encoded[22].code, 0x2015);
}

TEST(ItemTypeTable, GemTableIsTheFirst35RowsEncoded) {
    const GemTable gems = BuildGemTable();
    const ItemTypeTable encoded = EncodeTypeTable(RawItemTypeTable());
    ASSERT_EQ(gems.size(), 35u);
    for (std::size_t i = 0; i < 35; ++i) {
        EXPECT_EQ(gems[i].name, encoded[i].name);
        EXPECT_EQ(gems[i].code, encoded[i].code);
    }
    // A fixed row besides the comparison, so an error common to both tables would show here.
    EXPECT_EQ(gems[22].name, "Gem: Ruby");
    EXPECT_EQ(gems[22].code, 0x2015);
}

}  // namespace
}  // namespace kestrune
