#pragma once
// The sample character generator: a plain description of a character becomes the bytes of a
// version-71 character file (and its companion files), for the tests and the demo folder.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::sample {

// Where a top-level item lies.
enum class Storage {
    Backpack,  // storage nibble 0
    Cube,      // 1
    Stash,     // 2
    Belt,      // 15 with equipped slot 0; the type word gets +0x80
    Equipped,  // 15 with equipped slot `slot`
    Raw,       // storage nibble `rawNibble` (values of no group, e.g. 3..14)
};

struct SampleItem {
    std::uint16_t type = 0;  // the game's type number (below 2048), e.g. 338 Ruby
    Storage storage = Storage::Backpack;
    std::uint8_t slot = 0;       // equipped slot 1..15 for Storage::Equipped
    std::uint8_t rawNibble = 0;  // storage nibble for Storage::Raw
    std::uint8_t durability = 0;
    std::uint8_t maxDurability = 0;
    // Types of the gems in its sockets (at most 7): sets the socketed flag and count, and
    // one socketed record follows the item for each.
    std::vector<std::uint16_t> gems;
    // A named record: the signature 4A 4D 10 00 01 00 60 27 and this group nibble in byte 10
    // (0 Backpack, 3 Horadric Cube, 4 Stash, others no group); the fields above are ignored.
    bool named = false;
    std::uint8_t namedGroup = 0;
    // Exactly these 27 bytes as the record (the fields above are ignored, gems still follow).
    std::optional<std::array<std::uint8_t, 27>> rawBytes;
    std::uint8_t seed = 0;  // varies the bytes that no field fixes
};

SampleItem BackpackItem(std::uint16_t type);
SampleItem StashItem(std::uint16_t type);
SampleItem CubeItem(std::uint16_t type);
SampleItem BeltPotion(std::uint16_t type);
SampleItem EquippedItem(std::uint8_t slot, std::uint16_t type, std::uint8_t durability, std::uint8_t maxDurability);
SampleItem SocketedItem(std::uint8_t slot, std::uint16_t type, std::vector<std::uint16_t> gems);
SampleItem NamedRecord(std::uint8_t groupNibble);
SampleItem UnknownStorageItem(std::uint8_t nibble, std::uint16_t type);

// The 27 bytes of one record as the generator makes it (a top-level record; or a socketed
// record with `socketed` true, whose type word gets +0x80 and whose storage nibble is 6).
std::array<std::uint8_t, 27> MakeRecord(const SampleItem& item, bool socketed = false);

// A life, mana or stamina value: the whole number in bytes 1-2, bytes 0 and 3 as given.
struct Vital {
    std::uint16_t whole = 0;
    std::uint8_t byte0 = 0;
    std::uint8_t byte3 = 0;
};

struct SampleCharacter {
    std::uint32_t version = 71;  // bytes 4-7
    std::string name = "Sample";  // at most 16 bytes are stored; zero-padded
    std::uint8_t status = 0;      // 0, 4, 8, 12 (any byte allowed)
    std::uint8_t classIndex = 0;  // 0 Amazon .. 4 Barbarian (any byte allowed)
    std::uint8_t title = 0;       // offset 25
    std::uint8_t level = 1;       // offset 36 and the low byte of the level value
    std::uint8_t location = 0;    // act town 0..3
    // The word at 88; by default the location plus the difficulty bits of the title, which is
    // what saving writes.
    std::optional<std::uint16_t> locationWord;

    // 32-bit as stored: saving keeps the upper two bytes.
    std::uint32_t strength = 20, energy = 15, dexterity = 25, vitality = 20;

    Vital life{40}, maxLife{40}, mana{15}, maxMana{15}, stamina{84}, maxStamina{84};
    // Stored only when the status is not 12 (dead hardcore), as the layout says.

    std::array<std::uint8_t, 3> levelValueUpper = {};  // bytes 1-3 of the level value

    // Optional values: stored exactly when set (a set 0 is stored too).
    std::optional<std::uint32_t> statPoints, skillPoints;
    std::optional<std::uint32_t> experience, goldPerson, goldStash;

    // Mask bytes written as given instead of the ones that match the values above. The values
    // are then laid out as a loader reads them: by the presence tables of these bytes, with
    // 0 for a value the table says is present but that is not set above.
    std::optional<std::uint8_t> statMaskLow, statMaskHigh;

    std::array<std::uint8_t, 30> skills = {};  // the class's levels in file order

    std::uint16_t itemListMarker = 0x4D4A;       // "JM"
    std::optional<std::uint16_t> itemCountWord;  // the count at S+34; default: items.size()
    std::vector<SampleItem> items;
    std::vector<std::uint8_t> tail;  // bytes after the last record

    std::uint8_t seed = 1;  // varies every byte the editor only carries
};

// Where the generated file's fields lie.
struct SampleLayout {
    std::size_t vitalsPos = 0;    // the first vital value (581 + 4N)
    std::size_t levelValue = 0;
    std::size_t statsEnd = 0;     // S: the skills marker
    std::size_t itemList = 0;     // S + 32
    std::size_t itemListEnd = 0;  // past the last record
    std::vector<std::size_t> topLevelRecords;  // file offsets of the top-level records
    std::uint32_t socketedRecords = 0;
};

struct SampleFile {
    std::vector<std::uint8_t> bytes;
    SampleLayout layout;
};

SampleFile MakeSampleFile(const SampleCharacter& character);
std::vector<std::uint8_t> BuildCharacterFile(const SampleCharacter& character);

// A typical character of about 2 KB: level 30, every optional value, some 50 records
// (backpack, belt, stash, cube, equipped with durability, a socketed helm, a named record).
SampleCharacter TypicalCharacter();

// The companion files of a character: plausible bytes, distinct per name.
std::vector<std::uint8_t> KeyFileBytes(const SampleCharacter& character);
std::vector<std::uint8_t> MapFileBytes(const SampleCharacter& character, int index);  // .ma0, .ma1

// Writes `bytes` to `path` through a file beside it that is renamed over it, so no
// half-written file is ever left. Fails (with `error` set) when `path` exists and `replace`
// is false.
bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, bool replace,
                    std::string* error = nullptr);

// Writes NAME.d2s, NAME.key, NAME.ma0 and NAME.ma1 into `folder` (which must exist); NAME
// is the stored name, which must be a plain file name. Existing files are replaced only
// with `replace`. Returns the path of the character file, or an empty path with `error` set.
std::filesystem::path WriteSampleCharacter(const std::filesystem::path& folder, const SampleCharacter& character,
                                           std::string* error = nullptr, bool replace = false);

// The demo save folder's characters: all five classes, a living and a dead hardcore one,
// one with gold above its level's limits, one with socketed items.
std::vector<SampleCharacter> DemoCharacters();

}  // namespace kestrune::sample
