// The gems, potions and scrolls that the inventory editor can count and convert, with the
// game's type numbers. Rows 0-34 are the gems, in the order the gem dialog lists them.
#include "tables/ItemTypeTable.h"

#include <algorithm>
#include <string>

#include "tables/AsciiCase.h"

namespace kestrune {

namespace {

// The order is the lists' order: the skulls follow the diamonds, and "Potion: Life" and
// "Elixir: Mana" sit between the healing and the mana potions.
constexpr ItemTypeTable kRawTable = {{
    {"Gem: Amethyst (Chipped)", 316},           // 0
    {"Gem: Amethyst (Flawed)", 317},            // 1
    {"Gem: Amethyst", 318},                     // 2
    {"Gem: Amethyst (Flawless)", 319},          // 3
    {"Gem: Amethyst (Perfect)", 320},           // 4
    {"Gem: Topaz (Chipped)", 321},              // 5
    {"Gem: Topaz (Flawed)", 322},               // 6
    {"Gem: Topaz", 323},                        // 7
    {"Gem: Topaz (Flawless)", 324},             // 8
    {"Gem: Topaz (Perfect)", 325},              // 9
    {"Gem: Sapphire (Chipped)", 326},           // 10
    {"Gem: Sapphire (Flawed)", 327},            // 11
    {"Gem: Sapphire", 328},                     // 12
    {"Gem: Sapphire (Flawless)", 329},          // 13
    {"Gem: Sapphire (Perfect)", 330},           // 14
    {"Gem: Emerald (Chipped)", 331},            // 15
    {"Gem: Emerald (Flawed)", 332},             // 16
    {"Gem: Emerald", 333},                      // 17
    {"Gem: Emerald (Flawless)", 334},           // 18
    {"Gem: Emerald (Perfect)", 335},            // 19
    {"Gem: Ruby (Chipped)", 336},               // 20
    {"Gem: Ruby (Flawed)", 337},                // 21
    {"Gem: Ruby", 338},                         // 22
    {"Gem: Ruby (Flawless)", 339},              // 23
    {"Gem: Ruby (Perfect)", 340},               // 24
    {"Gem: Diamond (Chipped)", 341},            // 25
    {"Gem: Diamond (Flawed)", 342},             // 26
    {"Gem: Diamond", 343},                      // 27
    {"Gem: Diamond (Flawless)", 344},           // 28
    {"Gem: Diamond (Perfect)", 345},            // 29
    {"Gem: Skull (Chipped)", 356},              // 30
    {"Gem: Skull (Flawed)", 357},               // 31
    {"Gem: Skull", 358},                        // 32
    {"Gem: Skull (Flawless)", 359},             // 33
    {"Gem: Skull (Perfect)", 360},              // 34
    {"Potion: Healing (Minor)", 346},           // 35
    {"Potion: Healing (Light)", 347},           // 36
    {"Potion: Healing", 348},                   // 37
    {"Potion: Healing (Greater)", 349},         // 38
    {"Potion: Healing (Super)", 350},           // 39
    {"Potion: Life", 304},                      // 40
    {"Potion: Mana (Minor)", 351},              // 41
    {"Potion: Mana (Light)", 352},              // 42
    {"Potion: Mana", 353},                      // 43
    {"Potion: Mana (Greater)", 354},            // 44
    {"Potion: Mana (Super)", 355},              // 45
    {"Elixir: Mana", 267},                      // 46
    {"Potion: Rejuvenation", 274},              // 47
    {"Potion: Rejuvenation (Full)", 275},       // 48
    {"Potion: Rancid Gas", 80},                // 49
    {"Potion: Oil", 81},                       // 50
    {"Potion: Choking Gas", 82},               // 51
    {"Potion: Exploding", 83},                 // 52
    {"Potion: Strangling Gas", 84},            // 53
    {"Potion: Fulmination", 85},               // 54
    {"Potion: Stamina", 272},                   // 55
    {"Potion: Antidote", 273},                  // 56
    {"Potion: Thawing", 276},                   // 57
    {"Scroll: Town Portal", 288},               // 58
    {"Scroll: Identify", 289},                  // 59
}};

// Counted without a terminator, as string_view::size does: 63 characters pass, 64 stop the build.
constexpr std::size_t kNameLimit = 63;

// Evaluated by the compiler, so a bad row stops the build instead of reaching a character. The
// checks carry what the functions below rely on: no empty name, so FindItemType finds nothing for
// an empty text; no code twice, so a number has one row; gems in front, so BuildGemTable can copy
// a plain run of rows.
constexpr bool TableIsSound() {
    // A code below 2048 fits in 11 bits, so its record form has bits 7 to 11 clear: 2047 (0x7FF)
    // becomes 0xF07F.
    for (const ItemType& t : kRawTable)
        if (t.name.empty() || t.name.size() > kNameLimit || t.code >= 2048) return false;
    // Each type once, so a record's type word matches at most one row.
    for (std::size_t i = 0; i < kItemTypeCount; ++i)
        for (std::size_t j = i + 1; j < kItemTypeCount; ++j)
            if (kRawTable[i].code == kRawTable[j].code) return false;
    // Gem rows first: every gem row is a gem, no later row is.
    for (std::size_t i = 0; i < kItemTypeCount; ++i)
        if ((i < kGemTypeCount) != kRawTable[i].name.starts_with("Gem: ")) return false;
    return true;
}
static_assert(TableIsSound());

}  // namespace

// Refers to a constant that lives as long as the program. The codes are type numbers; pass them
// through RecordForm before comparing them with record forms.
const ItemTypeTable& RawItemTypeTable() { return kRawTable; }

// A text of one to five digits is looked up only as a number, anything else only as a whole name.
// "353" and "potion: mana" both give row 43, and "Gem: Ruby" gives row 22, not one of the graded
// rubies. A sign or a blank around the digits makes the text a name, which then matches no row.
std::optional<std::size_t> FindItemType(std::string_view text) {
    // The limit of five digits keeps std::stoul from throwing on a huge number. Longer runs of
    // digits are compared as names and match none.
    const bool digits = !text.empty() && text.size() <= 5 &&
                        std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    // Kept as unsigned and not narrowed to the 16 bits of a code: 65889 would wrap round to 353
    // and find a mana potion. Leading zeros do no harm, so "0353" is 353.
    const unsigned number = digits ? unsigned(std::stoul(std::string(text))) : 0;
    for (std::size_t row = 0; row < kItemTypeCount; ++row) {
        const std::string_view name = kRawTable[row].name;
        if (digits ? kRawTable[row].code == number : SameIgnoringAsciiCase(name, text))
            return row;
    }
    return std::nullopt;
}

// Works on a copy and leaves the raw table as it is; the names go on pointing at the same
// literals. Type 353 (0x161) becomes 0x1016: the low digit 1 moves to the top and the rest moves
// down. Encode a table once only, since a second pass would turn 0x1016 into 0x6101; TypeNumber
// undoes one pass.
ItemTypeTable EncodeTypeTable(const ItemTypeTable& raw) {
    ItemTypeTable encoded = raw;
    for (ItemType& t : encoded) t.code = RecordForm(t.code);
    return encoded;
}

// Builds a new table on each call. Rows keep their numbers, so a row below kGemTypeCount from
// FindItemType is the same gem here.
GemTable BuildGemTable() {
    const ItemTypeTable encoded = EncodeTypeTable(kRawTable);
    GemTable gems;
    // Fills every element of gems, whose codes have no value until then. Row 0, type 316 (0x13C),
    // arrives as 0xC013.
    std::copy_n(encoded.begin(), kGemTypeCount, gems.begin());
    return gems;
}

}  // namespace kestrune
