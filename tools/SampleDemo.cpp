// Ready-made sample characters: a typical one and the demo save folder's set.
#include "tables/ExperienceTable.h"
#include "tools/SampleCharacter.h"

namespace kestrune::sample {

namespace {

// Game type numbers used by the samples: gems, potions and scrolls the editor knows, and a
// few pieces of equipment it does not.
constexpr std::uint16_t kRuby = 338, kSapphire = 328, kTopaz = 323, kDiamondFlawed = 342, kSkull = 358;
constexpr std::uint16_t kAmethystChipped = 316, kEmeraldPerfect = 335;
constexpr std::uint16_t kHealing = 348, kHealingMinor = 346, kMana = 353, kRejuvenation = 274;
constexpr std::uint16_t kTownPortal = 288, kIdentify = 289, kAntidote = 273, kStamina = 272;
// Equipment types stay below 2048 like the others, the range SampleItem gives for a type.
constexpr std::uint16_t kHelm = 1030, kArmor = 1100, kSword = 600, kShield = 1210, kBelt = 1300;
constexpr std::uint16_t kBoots = 1350, kGloves = 1400, kRing = 1500, kBow = 700;

// Adds eight equipped items, each in a slot of its own. The head piece comes first, either as a
// helm with two gems or as a worn one with durability 18 of 24.
void Equip(SampleCharacter& c, bool socketedHead) {
    if (socketedHead)
        c.items.push_back(SocketedItem(1, kHelm, {kRuby, kSapphire}));
    else
        c.items.push_back(EquippedItem(1, kHelm, 18, 24));
    c.items.push_back(EquippedItem(3, kArmor, 40, 60));
    c.items.push_back(EquippedItem(4, kSword, 25, 32));
    // Current 0 with a maximum of 40 is what makes MakeRecord set the broken flag.
    c.items.push_back(EquippedItem(5, kShield, 0, 40));  // broken
    c.items.push_back(EquippedItem(8, kBelt, 12, 12));
    c.items.push_back(EquippedItem(9, kBoots, 10, 14));
    c.items.push_back(EquippedItem(10, kGloves, 9, 12));
    c.items.push_back(EquippedItem(6, kRing, 0, 0));  // a slot without durability controls
}

// The potion list repeats after eight, so a count of 4 gives two kHealing and two kMana.
void FillBelt(SampleCharacter& c, int count) {
    const std::uint16_t potions[] = {kHealing, kHealing, kMana, kMana, kRejuvenation, kHealingMinor, kMana, kHealing};
    for (int i = 0; i < count; ++i) c.items.push_back(BeltPotion(potions[i % 8]));
}

// Call it after the last item is added and c.seed is set, since it overwrites each item's seed.
// Steps of 3 leave room for two gem seeds: with c.seed 1, the first item gets 1, its gems 2 and 3,
// and the next item 4.
void Number(SampleCharacter& c) {
    for (std::size_t i = 0; i < c.items.size(); ++i) c.items[i].seed = std::uint8_t(i * 3 + c.seed);
}

}  // namespace

// Makes 45 top-level items: 8 equipped, 8 in the belt, 15 in the backpack, 10 in the stash, 3 in
// the cube and 1 named record. The helm's two gems bring the file to 47 records of 27 bytes.
SampleCharacter TypicalCharacter() {
    SampleCharacter c;
    c.name = "Merlina";
    c.classIndex = 1;  // Sorceress
    c.level = 30;
    c.title = 4;       // Dame (Nightmare)
    c.location = 1;    // Lut Gholein
    c.strength = 45;
    c.energy = 110;
    c.dexterity = 40;
    c.vitality = 60;
    // The order is whole number, byte 0, byte 3, so 190 is the life and 0x40 the byte stored
    // before it.
    c.life = {190, 0x40, 0};
    c.maxLife = {212};
    c.mana = {301, 0x80, 0};
    c.maxMana = {340};
    c.stamina = {130};
    c.maxStamina = {150};
    // Both point values are set, so 8 bytes precede the vital values, which then start at 581 + 8
    // = 589.
    c.statPoints = 5;
    c.skillPoints = 1;
    // Built from the level's threshold, so a change of level must be made in both places.
    c.experience = ExperienceThreshold(30) + 12345;
    c.goldPerson = 120000;
    c.goldStash = 150000;
    // Thirty levels in file order, not in tree order.
    c.skills = {1, 0, 0, 5, 0, 0, 1, 0, 0, 12, 1, 0, 3, 0, 0, 0, 1, 0, 0, 8,
                0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    Equip(c, true);
    FillBelt(c, 8);
    const std::uint16_t pack[] = {kTownPortal, kIdentify, kRuby, kTopaz, kHealing, kAntidote, kStamina,
                                  kDiamondFlawed, kSkull, kMana, kIdentify, kHealing, kAmethystChipped,
                                  kTownPortal, kRejuvenation};
    for (std::uint16_t t : pack) c.items.push_back(BackpackItem(t));
    const std::uint16_t stash[] = {kEmeraldPerfect, kRuby, kRuby, kSapphire, kHealing, kMana, kBow, kRing,
                                   kTopaz, kSkull};
    for (std::uint16_t t : stash) c.items.push_back(StashItem(t));
    for (std::uint16_t t : {kRuby, kAmethystChipped, kIdentify}) c.items.push_back(CubeItem(t));
    // Group nibble 4 files this record under the stash, though it carries no storage nibble of its
    // own.
    c.items.push_back(NamedRecord(4));
    Number(c);
    c.tail = std::vector<std::uint8_t>(48, 0);
    // The values wrap at 256: index 36 gives 253 and index 37 gives 4. No two of the 48 bytes are
    // equal, so a shifted or cut tail shows.
    for (std::size_t i = 0; i < c.tail.size(); ++i) c.tail[i] = std::uint8_t(i * 7 + 1);
    return c;
}

// Returns six characters with different names, which matters because the name becomes the file
// name. Fields not set here keep the SampleCharacter defaults, and unset optional values take no
// space in the file.
std::vector<SampleCharacter> DemoCharacters() {
    std::vector<SampleCharacter> demo;

    // The class index stays at its default 0, the Amazon. With no stat or skill points set, the
    // vital values start right at 581.
    SampleCharacter amazon;
    amazon.name = "Amazonia";
    amazon.level = 12;
    amazon.strength = 35;
    amazon.dexterity = 50;
    amazon.vitality = 30;
    amazon.life = {110};
    amazon.maxLife = {110};
    amazon.mana = {20};
    amazon.maxMana = {30};
    amazon.experience = ExperienceThreshold(12) + 900;
    amazon.goldPerson = 8000;
    // Skill indexes are file indexes, so 0 and 1 need not be neighbours in a tree.
    amazon.skills[0] = 3;
    amazon.skills[1] = 2;
    // Has to be set before Number, which derives the item seeds from it.
    amazon.seed = 11;
    Equip(amazon, false);
    FillBelt(amazon, 4);
    for (std::uint16_t t : {kTownPortal, kHealing, kHealing, kTopaz}) amazon.items.push_back(BackpackItem(t));
    Number(amazon);
    demo.push_back(amazon);

    demo.push_back(TypicalCharacter());  // Sorceress

    SampleCharacter necro;
    necro.name = "Necrotic";
    necro.classIndex = 2;
    // Status 4 still stores the current life; among these characters, status 12 alone leaves it
    // out.
    necro.status = 4;  // living hardcore
    necro.level = 24;
    necro.title = 4;   // Count (Nightmare)
    necro.location = 2;
    necro.energy = 70;
    necro.life = {150};
    necro.maxLife = {160};
    necro.mana = {120};
    necro.maxMana = {120};
    // Skill points without stat points: one 4-byte value, so the vital values start at 585.
    necro.skillPoints = 2;
    necro.experience = ExperienceThreshold(24) + 5000;
    necro.goldStash = 60000;
    necro.skills[0] = 10;
    necro.skills[5] = 4;
    necro.seed = 23;
    Equip(necro, false);
    for (std::uint16_t t : {kSkull, kSkull, kIdentify}) necro.items.push_back(StashItem(t));
    Number(necro);
    demo.push_back(necro);

    SampleCharacter paladin;
    paladin.name = "Fallen";
    paladin.classIndex = 3;
    paladin.status = 12;  // dead hardcore: no current life is stored
    paladin.level = 40;
    paladin.title = 8;    // Duke (Hell)
    paladin.strength = 80;
    paladin.vitality = 90;
    // Life keeps its default of 40 in the description, but MakeSampleFile skips it for this status
    // and begins the vital values with maxLife.
    paladin.maxLife = {420};
    paladin.mana = {60};
    paladin.maxMana = {80};
    paladin.statPoints = 10;
    paladin.experience = ExperienceThreshold(40) + 1;
    paladin.goldPerson = 300000;
    paladin.goldStash = 200000;
    paladin.skills[2] = 20;
    paladin.seed = 37;
    Equip(paladin, false);
    FillBelt(paladin, 8);
    Number(paladin);
    demo.push_back(paladin);

    SampleCharacter barbarian;
    barbarian.name = "Goldhoarder";
    barbarian.classIndex = 4;
    barbarian.level = 5;
    barbarian.strength = 50;
    barbarian.vitality = 40;
    barbarian.life = {90};
    barbarian.maxLife = {90};
    barbarian.experience = ExperienceThreshold(5) + 10;
    barbarian.goldPerson = 80000;  // the limit at level 5 is 50000
    barbarian.goldStash = 90000;   // and 50000 in the stash
    barbarian.seed = 41;
    // Two potions and one backpack item, with nothing equipped, make this the shortest item list
    // of the set.
    FillBelt(barbarian, 2);
    barbarian.items.push_back(BackpackItem(kHealing));
    Number(barbarian);
    demo.push_back(barbarian);

    SampleCharacter jeweller;
    jeweller.name = "Gemcutter";
    jeweller.classIndex = 3;  // Paladin
    jeweller.level = 55;
    jeweller.title = 12;      // Baron (All)
    jeweller.location = 3;
    jeweller.strength = 120;
    jeweller.dexterity = 75;
    jeweller.vitality = 150;
    jeweller.energy = 35;
    jeweller.life = {600};
    jeweller.maxLife = {640};
    jeweller.mana = {150};
    jeweller.maxMana = {150};
    jeweller.stamina = {300};
    jeweller.maxStamina = {320};
    jeweller.experience = ExperienceThreshold(55) + 77;
    jeweller.goldPerson = 400000;
    jeweller.goldStash = 250000;
    // The fifteen levels listed fill file indexes 0 to 14; the other fifteen become 0.
    jeweller.skills = {5, 5, 5, 5, 5, 1, 1, 1, 1, 1, 20, 20, 0, 0, 0};
    jeweller.seed = 53;
    // Three, two and one gems give six socketed records, while the item count word covers just the
    // 16 top-level items.
    jeweller.items.push_back(SocketedItem(1, kHelm, {kRuby, kSapphire, kTopaz}));
    jeweller.items.push_back(SocketedItem(5, kShield, {kDiamondFlawed, kSkull}));
    jeweller.items.push_back(SocketedItem(4, kSword, {kEmeraldPerfect}));
    jeweller.items.push_back(EquippedItem(3, kArmor, 55, 60));
    FillBelt(jeweller, 8);
    for (std::uint16_t t : {kRuby, kRuby, kAmethystChipped}) jeweller.items.push_back(CubeItem(t));
    // Group nibble 0 places the named record in the backpack, in contrast to the stash one in
    // TypicalCharacter.
    jeweller.items.push_back(NamedRecord(0));
    Number(jeweller);
    demo.push_back(jeweller);

    return demo;
}

}  // namespace kestrune::sample
