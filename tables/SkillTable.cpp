// The skill trees of the five classes: names in display order and the packed entries in
// file order. The decoded fields of each slot follow from the entries on every load.
#include "tables/SkillTable.h"

#include <cstring>
#include <string_view>

namespace kestrune {

namespace {

// The views point at string literals, so no text is owned here. Index p holds the skill at
// position p + 1, the numbering that the prerequisite fields use.
struct TreeData {
    std::string_view name;
    std::array<std::string_view, kSkillsPerTree> skills;  // positions 1 to 10
};

// Names and entries are tied together only by order: the k-th entry that names tree t belongs to
// the k-th skill of trees[t]. For the Amazon, entries 0 and 1 are both 0x6 (tree 2, level 1) and
// stand for Magic Arrow and Fire Arrow. Moving an entry or a name therefore pairs skills with the
// wrong data, and the check below does not notice if the counts and prerequisites still fit.
struct ClassData {
    std::array<TreeData, kTreesPerClass> trees;
    std::array<SkillEntry, kSkillsPerClass> entries;  // file index 0 to 29
};

// The packed entries, as SkillTable.h describes them.
constexpr std::array<ClassData, kClassCount> kClasses = {{
    // 0 Amazon
    {{{
         {"Javelin and Spear",
          {"Jab", "Power Strike", "Poison Javelin", "Impale", "Lightning Bolt",
           "Charged Strike", "Plague Javelin", "Fend", "Lightning Strike", "Lightning Fury"}},
         {"Passive and Magic",
          {"Inner Sight", "Critical Strike", "Dodge", "Slow Missiles", "Avoid",
           "Penetrate", "Decoy", "Evade", "Valkyrie", "Pierce"}},
         {"Bow and Crossbow",
          {"Magic Arrow", "Fire Arrow", "Cold Arrow", "Multiple Shot", "Exploding Arrow",
           "Ice Arrow", "Guided Arrow", "Strafe", "Immolating Arrow", "Freezing Arrow"}},
     }},
     {
      0x6, 0x6, 0x5, 0x5, 0x4, 0x1A,
      0x9A, 0x19, 0x98, 0x18, 0x210B2, 0xB1,
      0x1B1, 0xB0, 0x1B0, 0x1CA, 0x218CA, 0x149,
      0x2990C8, 0x29C8, 0x3A18E2, 0x2A10E2, 0x20E1, 0x29E1,
      0x20E0, 0x31FA, 0x3AA18F9, 0x3179, 0x32990F8, 0x3A9F8,
     }},
    // 1 Sorceress
    {{{
         {"Cold Spells",
          {"Ice Bolt", "Frozen Armor", "Frost Nova", "Ice Blast", "Shiver Armor",
           "Glacial Spike", "Blizzard", "Chilling Armor", "Frozen Orb", "Cold Mastery"}},
         {"Lightning Spells",
          {"Charged Bolt", "Static Field", "Telekinesis", "Nova", "Lightning",
           "Chain Lightning", "Teleport", "Thunder Storm", "Energy Shield", "Lightning Mastery"}},
         {"Fire Spells",
          {"Fire Bolt", "Warmth", "Inferno", "Blaze", "Fire Ball",
           "Fire Wall", "Enchant", "Meteor", "Fire Mastery", "Hydra"}},
     }},
     {
      0x6, 0x6, 0x5, 0x4, 0x4, 0x1A,
      0x19, 0x19, 0x18, 0x98, 0x1B2, 0xB2,
      0x131, 0xB1, 0x210B0, 0x21CA, 0x290CA, 0x28C9,
      0x1C9, 0x20C8, 0x32A18E2, 0x32A10E1, 0x3B298E1, 0x3218E0,
      0x2A10E0, 0x7A, 0x3A90FA, 0x79, 0x3B218F8, 0x78,
     }},
    // 2 Necromancer
    {{{
         {"Summoning",
          {"Skeleton Mastery", "Raise Skeleton", "Clay Golem", "Golem Mastery", "Raise Skeletal Mage",
           "Blood Golem", "Summon Resist", "Iron Golem", "Fire Golem", "Revive"}},
         {"Poison and Bone",
          {"Teeth", "Bone Armor", "Poison Dagger", "Corpse Explosion", "Bone Wall",
           "Poison Explosion", "Bone Spear", "Bone Prison", "Poison Nova", "Bone Spirit"}},
         {"Curses",
          {"Amplify Damage", "Dim Vision", "Weaken", "Iron Maiden", "Terror",
           "Confuse", "Life Tap", "Attract", "Decrepify", "Lower Resist"}},
     }},
     {
      0x6, 0x5, 0x5, 0x4, 0x4, 0x1A,
      0x9A, 0x19, 0x99, 0x18, 0xB2, 0x18B2,
      0x131, 0x1B0, 0x130, 0x14A, 0x20CA, 0x218C9,
      0x20C9, 0x1C8, 0x3162, 0x298E2, 0x3AA10E1, 0x21E0,
      0x31E0, 0x4BAA18FA, 0x3218F9, 0x3A0F9, 0x431F8, 0x290F8,
     }},
    // 3 Paladin
    {{{
         {"Defensive Auras",
          {"Prayer", "Resist Fire", "Defiance", "Resist Cold", "Cleansing",
           "Resist Lightning", "Vigor", "Meditation", "Redemption", "Salvation"}},
         {"Offensive Auras",
          {"Might", "Holy Fire", "Thorns", "Blessed Aim", "Concentration",
           "Holy Freeze", "Holy Shock", "Sanctuary", "Fanaticism", "Conviction"}},
         {"Combat Skills",
          {"Sacrifice", "Smite", "Holy Bolt", "Zeal", "Charge",
           "Vengeance", "Blessed Hammer", "Conversion", "Holy Shield", "Fist of the Heavens"}},
     }},
     {
      0x6, 0x6, 0x5, 0x4, 0x4, 0x1A,
      0x99, 0x19, 0x18, 0x18, 0xB2, 0x132,
      0xB1, 0xB0, 0x30, 0x20CA, 0x1CA, 0x20C9,
      0x10C9, 0x298C8, 0x320E2, 0x3A9962, 0x310E1, 0x3190E1,
      0x28E0, 0x43B218FA, 0x2A0F9, 0x43190F9, 0x3A98F8, 0x78,
     }},
    // 4 Barbarian
    {{{
         {"Warcries",
          {"Howl", "Find Potion", "Taunt", "Shout", "Find Item",
           "Battle Cry", "Battle Orders", "Grim Ward", "War Cry", "Battle Command"}},
         {"Combat Masteries",
          {"Sword Mastery", "Axe Mastery", "Mace Mastery", "Pole Arm Mastery", "Throwing Mastery",
           "Spear Mastery", "Increased Stamina", "Iron Skin", "Increased Speed", "Natural Resistance"}},
         {"Combat Skills",
          {"Bash", "Leap", "Double Swing", "Stun", "Double Throw",
           "Leap Attack", "Concentrate", "Frenzy", "Whirl Wind", "Berserk"}},
     }},
     {
      0x6, 0x5, 0x5, 0x5, 0x4, 0x4,
      0x1A, 0x9A, 0x19, 0x19, 0x19, 0x98,
      0x98, 0xB2, 0x18B2, 0x31, 0x130, 0x14A,
      0x20CA, 0x49, 0x18C8, 0x298E2, 0x3E1, 0x20E0,
      0x2960, 0x3B210FA, 0x3A0FA, 0x479, 0x3B218F8, 0x3A0F8,
     }},
}};

constexpr std::size_t kNameLimit = kSkillNameSize - 1;  // a 32-byte field, zero-terminated

// Every class has ten entries per tree, each naming only earlier positions of its own tree,
// and every name fits its 32-byte field: positions and prerequisites rely on this.
constexpr bool ClassDataIsSound() {
    for (const ClassData& c : kClasses) {
        // Counted afresh for each class, since positions start again at 1 there.
        int perTree[kTreesPerClass] = {};
        for (SkillEntry e : c.entries) {
            // Two bits can also hold 3, which is no tree, so this test must come before perTree is
            // indexed. The sixth prerequisite field ends at bit 30, which leaves bit 31 outside
            // every field.
            const unsigned tree = EntryTree(e);
            if (tree >= kTreesPerClass || (e >> 31) != 0) return false;
            // Counting first makes perTree[tree] this entry's own position, so the limit in the
            // loop is the position before it. The first entry of a tree has limit 0 and can name
            // no prerequisite.
            ++perTree[tree];
            for (int j = 0; j < kPrerequisiteFields; ++j)
                if (EntryPrerequisite(e, j) > unsigned(perTree[tree]) - 1) return false;  // 0, or an earlier position
        }
        // With exactly ten per tree, decoding gives each named slot one entry and leaves none
        // unfilled.
        for (int n : perTree)
            if (n != kSkillsPerTree) return false;
        for (const TreeData& t : c.trees) {
            if (t.name.size() > kNameLimit) return false;
            for (std::string_view s : t.skills)
                if (s.empty() || s.size() > kNameLimit) return false;
        }
    }
    return true;
}
// An edit to the tables that breaks these rules fails to compile.
static_assert(ClassDataIsSound());

// The name may have at most 31 characters, which ClassDataIsSound proves for the built-in ones;
// nothing is checked here.
void CopyName(char (&field)[kSkillNameSize], std::string_view name) {
    // Clearing the whole field supplies the terminating zero and wipes the rest of a longer
    // earlier name. The defaulted comparisons look at all 32 bytes, so leftovers would make equal
    // names differ.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, name.data(), name.size());
}

}  // namespace

// Must run before the first decode, which reads the entries written here and does not write names.
// It leaves the decoded fields, levels and decode record untouched, so a table that was already
// decoded from the same entries can still take the short path.
void InitSkillTable(SkillTable& table) {
    for (int c = 0; c < kClassCount; ++c) {
        const ClassData& data = kClasses[std::size_t(c)];
        ClassSkills& skills = table[std::size_t(c)];
        for (int t = 0; t < kTreesPerClass; ++t) {
            CopyName(skills.trees[std::size_t(t)].name, data.trees[std::size_t(t)].name);
            for (int p = 0; p < kSkillsPerTree; ++p)
                CopyName(skills.trees[std::size_t(t)].skills[std::size_t(p)].name,
                         data.trees[std::size_t(t)].skills[std::size_t(p)]);
        }
        skills.entries = data.entries;
    }
}

namespace {

// Walks the entries once in file order, puts each in the next unfilled slot of its tree, and
// records the placement for RefreshLevels. Names are left alone.
void DecodeClass(ClassSkills& skills, const SkillRow& row) {
    // A skill's position in its tree is its rank among the tree's entries in file order.
    int filled[kTreesPerClass] = {};
    for (int i = 0; i < kSkillsPerClass; ++i) {
        const SkillEntry e = skills.entries[std::size_t(i)];
        const unsigned tree = EntryTree(e);
        // The built-in entries never name tree 3 nor an eleventh skill (checked above);
        // an entry that did is left out rather than written outside the table.
        if (tree >= kTreesPerClass || filled[tree] >= kSkillsPerTree) {
            // Real slot numbers run from 0 to 29, so 0xFF cannot be mistaken for one;
            // RefreshLevels skips it.
            skills.slotOf[std::size_t(i)] = 0xFF;
            continue;
        }
        // The position counts from 0 here, while prerequisite fields count from 1. Amazon entry 10
        // (0x210B2) is the fifth of tree 2 and gets position 4, Exploding Arrow.
        const int position = filled[tree]++;
        // Tree and position share one byte: tree 2, position 4 gives 24, which RefreshLevels
        // splits again with / 10 and % 10.
        skills.slotOf[std::size_t(i)] = std::uint8_t(tree * kSkillsPerTree + position);
        SkillSlot& slot = skills.trees[tree].skills[std::size_t(position)];
        std::array<std::uint8_t, kPrerequisiteFields> prereqs;
        std::uint8_t count = 0;
        // All six fields are stored, zeros included, and only the nonzero ones are counted.
        // 0x210B2 gives 1, 2, 4, 0, 0, 0 and a count of 3.
        for (int j = 0; j < kPrerequisiteFields; ++j) {
            prereqs[std::size_t(j)] = std::uint8_t(EntryPrerequisite(e, j));
            count = std::uint8_t(count + (prereqs[std::size_t(j)] != 0));
        }
        slot.requiredLevel = std::uint8_t(EntryRequiredLevel(e));
        // The row is indexed by file index, not by display position. The level is stored as it
        // comes, without a clamp to kMaxSkillLevel.
        slot.level = row[std::size_t(i)];
        slot.prereqCount = count;
        slot.prereqs = prereqs;
        // The way back from a displayed slot to its place in the file's row of levels.
        slot.fileIndex = std::uint8_t(i);
    }
    skills.decoded = true;
    // Keeps a copy of the entries, so that any later change to them is noticed and leads to a full
    // decode.
    skills.decodedFrom = skills.entries;
}

// The decoded fields follow from the entries alone: when they were decoded from these very
// entries, only the levels can differ.
void RefreshLevels(ClassSkills& skills, const SkillRow& row) {
    // Copies first: stores into the slots (bytes) could otherwise alias the map and the row.
    const std::array<std::uint8_t, kSkillsPerClass> slotOf = skills.slotOf;
    const SkillRow levels = row;
    for (int i = 0; i < kSkillsPerClass; ++i) {
        const std::uint8_t at = slotOf[std::size_t(i)];
        // Without this skip, 0xFF would give tree 25, far outside the three trees.
        if (at == 0xFF) continue;
        skills.trees[at / kSkillsPerTree].skills[at % kSkillsPerTree].level = levels[std::size_t(i)];
    }
}

}  // namespace

void DecodeClassSkills(ClassSkills& skills, const SkillRow& row) {
    // The flag is needed besides the comparison: in a new ClassSkills both entry arrays are zero
    // and compare equal, although slotOf has not been worked out and would send every level to
    // slot 0. On the short path only levels are written, so a change made elsewhere to another
    // decoded field stays.
    if (skills.decoded && skills.decodedFrom == skills.entries)
        RefreshLevels(skills, row);
    else
        DecodeClass(skills, row);
}

void DecodeSkillTable(SkillTable& table, const SkillLevels& levels) {
    // Each class chooses the full or the short path for itself, so changed entries in one class do
    // not force the others to be decoded again.
    for (int c = 0; c < kClassCount; ++c) DecodeClassSkills(table[std::size_t(c)], levels[std::size_t(c)]);
}

}  // namespace kestrune
