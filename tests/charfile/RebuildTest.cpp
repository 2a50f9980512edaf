// Rebuilding after edits: values inserted and dropped with everything behind them moved, the
// vital bytes carried, the title, location and name rules, and a shortened item list.
#include <gtest/gtest.h>

#include "CharfileTestSupport.h"
#include "charfile/ItemListState.h"
#include "inventory/ItemList.h"

namespace kestrune {
namespace {

using namespace kestrune::testing;

// Loading `before`, applying `edit` to the state and rebuilding gives the file of `after`.
struct EditCase {
    // Becomes the test's name once everything but letters and digits is dropped, so two rows must
    // still differ after that.
    const char* what;
    void (*before)(sample::SampleCharacter&);
    void (*edit)(CharacterState&);
    void (*after)(sample::SampleCharacter&);
    int growth;  // bytes the file gains
};

// GoogleTest finds this by argument-dependent lookup and prints the row's text in failures instead
// of the struct's raw bytes, so it has to stay in the namespace of EditCase.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }

// Each optional value takes four bytes, hence growths of 4, -4, and 24 for six at once. Stat and
// skill points have their own has-flags, so 0 skill points can be inserted and still take their
// four bytes. Experience and both golds have no flag here: a value of 0 leaves them out of the
// file. In the attribute row, 0x00010203 stored over 0xABCD0032 gives 0xABCD0203, because only the
// low 16 bits are replaced.
const EditCase kEdits[] = {
    {"stat points inserted", [](auto& c) { c.statPoints.reset(); },
     [](auto& s) { s.m_hasStatPoints = 1; s.m_statPoints = 7; }, [](auto& c) { c.statPoints = 7; }, 4},
    {"stat points dropped", [](auto&) {}, [](auto& s) { s.m_hasStatPoints = 0; },
     [](auto& c) { c.statPoints.reset(); }, -4},
    {"skill points inserted", [](auto& c) { c.skillPoints.reset(); },
     [](auto& s) { s.m_hasSkillPoints = 1; s.m_skillPoints = 0; }, [](auto& c) { c.skillPoints = 0; }, 4},
    {"skill points dropped", [](auto&) {}, [](auto& s) { s.m_hasSkillPoints = 0; },
     [](auto& c) { c.skillPoints.reset(); }, -4},
    {"experience set to 0 is dropped", [](auto&) {}, [](auto& s) { s.m_experience = 0; },
     [](auto& c) { c.experience.reset(); }, -4},
    {"experience inserted", [](auto& c) { c.experience.reset(); }, [](auto& s) { s.m_experience = 500; },
     [](auto& c) { c.experience = 500; }, 4},
    {"gold on person set to 0 is dropped", [](auto&) {}, [](auto& s) { s.m_goldPerson = 0; },
     [](auto& c) { c.goldPerson.reset(); }, -4},
    {"gold on person inserted", [](auto& c) { c.goldPerson.reset(); }, [](auto& s) { s.m_goldPerson = 9; },
     [](auto& c) { c.goldPerson = 9; }, 4},
    {"gold in stash set to 0 is dropped", [](auto&) {}, [](auto& s) { s.m_goldStash = 0; },
     [](auto& c) { c.goldStash.reset(); }, -4},
    {"gold in stash inserted", [](auto& c) { c.goldStash.reset(); }, [](auto& s) { s.m_goldStash = 77; },
     [](auto& c) { c.goldStash = 77; }, 4},
    {"a stored 0 is dropped on saving", [](auto& c) { c.goldStash = 0; }, [](auto&) {},
     [](auto& c) { c.goldStash.reset(); }, -4},
    {"everything inserted at once",
     [](auto& c) {
         // Status 12 leaves out the current life, and the resets below take out the other five
         // optional values, so the loaded file has none of the six.
         c.status = 12;
         c.statPoints.reset(); c.skillPoints.reset(); c.experience.reset(); c.goldPerson.reset(); c.goldStash.reset();
     },
     [](auto& s) {
         // Status 4 brings the current life back, for which the loaded file has no room.
         s.m_status = 4; s.m_life = 900;
         s.m_hasStatPoints = s.m_hasSkillPoints = 1; s.m_statPoints = 1; s.m_skillPoints = 2;
         // The five values all differ, so two of them stored in each other's place would show.
         s.m_experience = 3; s.m_goldPerson = 4; s.m_goldStash = 5;
     },
     [](auto& c) {
         // The life has to copy the maximum's byte 0 before that byte is cleared; in the other
         // order both would be 0 in the expected file.
         c.status = 4; c.life = {900, c.maxLife.byte0, 0}; c.maxLife.byte0 = 0;
         c.statPoints = 1; c.skillPoints = 2; c.experience = 3; c.goldPerson = 4; c.goldStash = 5;
     },
     24},
    {"current life inserted: dead hardcore made living",
     [](auto& c) { c.status = 12; },
     [](auto& s) { s.m_status = 4; s.m_life = 321; },
     // The new life takes byte 0 of the loaded maximum life and byte 3 = 0; the maximum's byte 0 becomes 0.
     [](auto& c) { c.status = 4; c.life = {321, c.maxLife.byte0, 0}; c.maxLife.byte0 = 0; }, 4},
    {"current life dropped: living hardcore made dead",
     [](auto& c) { c.status = 4; },
     [](auto& s) { s.m_status = 12; },
     // The maximum life takes byte 0 of the dropped current life.
     [](auto& c) { c.status = 12; c.maxLife.byte0 = c.life.byte0; }, -4},
    {"dead hardcore made living keeps the mask's top bit with skill points",
     [](auto& c) { c.status = 12; c.skillPoints.reset(); c.statPoints.reset(); },
     [](auto& s) { s.m_status = 4; s.m_life = 5; s.m_hasSkillPoints = 1; s.m_skillPoints = 3; },
     [](auto& c) { c.status = 4; c.life = {5, c.maxLife.byte0, 0}; c.maxLife.byte0 = 0; c.skillPoints = 3; }, 8},
    {"non-hardcore to hardcore keeps the life", [](auto& c) { c.status = 0; }, [](auto& s) { s.m_status = 4; },
     [](auto& c) { c.status = 4; }, 0},
    {"vital numbers change, bytes 0 and 3 stay",
     [](auto&) {},
     [](auto& s) { s.m_life = 1; s.m_maxLife = 2; s.m_mana = 3; s.m_maxMana = 4; s.m_stamina = 5; s.m_maxStamina = 0x1FFFF; },
     [](auto& c) {
         // Only the 16-bit number between bytes 0 and 3 of each vital changes; the outer bytes
         // keep what Distinct() gave them.
         c.life.whole = 1; c.maxLife.whole = 2; c.mana.whole = 3; c.maxMana.whole = 4; c.stamina.whole = 5;
         // 0x1FFFF has a 17th bit, which a wider store would spill into byte 3.
         c.maxStamina.whole = 0xFFFF;  // a 16-bit store
     },
     0},
    {"level goes to offset 36 and the level value's low byte",
     [](auto&) {}, [](auto& s) { s.m_level = 77; }, [](auto& c) { c.level = 77; }, 0},
    {"attributes are 16-bit stores that keep the upper bytes",
     [](auto& c) { c.strength = 0xABCD0000u | 50; },
     [](auto& s) { s.m_strength = 0x00010203; s.m_energy = 9000; },
     [](auto& c) { c.strength = 0xABCD0203u; c.energy = 9000; }, 0},
    {"class change writes the new class's skill row",
     [](auto&) {}, [](auto& s) { s.m_classIndex = 4; s.m_skillLevels[4].fill(6); },
     [](auto& c) { c.classIndex = 4; c.skills.fill(6); }, 0},
    {"name shorter", [](auto&) {}, [](auto& s) { s.m_name = "Al"; }, [](auto& c) { c.name = "Al"; }, 0},
    {"name of fifteen characters", [](auto&) {}, [](auto& s) { s.m_name = "ABCDEFGHIJKLMNO"; },
     [](auto& c) { c.name = "ABCDEFGHIJKLMNO"; }, 0},
    {"status byte with odd bits written back", [](auto& c) { c.status = 36; }, [](auto&) {},
     [](auto& c) { c.status = 36; }, 0},
};

class Rebuild : public ::testing::TestWithParam<EditCase> {};

// Both files come from the generator: one is loaded, edited and rebuilt, the other is what the
// rebuild has to equal. A mistake in moving the bytes behind an inserted or dropped value
// therefore shows as a difference, even when the size is right.
TEST_P(Rebuild, MatchesTheFileOfTheEditedCharacter) {
    const EditCase& k = GetParam();
    sample::SampleCharacter before = Distinct();
    k.before(before);
    // Copied after k.before has run, so k.after needs to list only what the edit changes in the
    // file.
    sample::SampleCharacter after = before;
    k.after(after);
    const Bytes loaded = sample::BuildCharacterFile(before);
    const Bytes expected = sample::BuildCharacterFile(after);

    CharacterState state = LoadBytes(loaded);
    k.edit(state);
    const Bytes rebuilt = WriteCharacter(state);
    // Both sizes are made signed first, because an unsigned difference would wrap round in the
    // rows that shrink by 4.
    EXPECT_EQ(std::ptrdiff_t(rebuilt.size()) - std::ptrdiff_t(loaded.size()), k.growth);
    EXPECT_EQ(rebuilt, expected);
    EXPECT_EQ(state.m_fileImage, loaded);  // the loaded image is never changed
    // Saving also updates the state's copy of the two mask bytes, so they agree with offsets 562
    // and 563 of the file just written.
    EXPECT_EQ(state.statMaskLow, expected[562]);
    EXPECT_EQ(state.statMaskHigh, expected[563]);
    // And the rebuilt file loads again with the edited values.
    const CharacterState again = LoadBytes(rebuilt);
    // The list end found in the new file plus the unchanged tail must reach exactly the end of the
    // file, so nothing was lost or left over behind the items.
    EXPECT_EQ(again.m_itemListEnd + after.tail.size(), rebuilt.size());
}

// GoogleTest does not accept spaces or punctuation in parameter names, so they are filtered out:
// "name shorter" becomes nameshorter.
INSTANTIATE_TEST_SUITE_P(Edits, Rebuild, ::testing::ValuesIn(kEdits), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

TEST(RebuildMask, LowByteIsNeverWithoutItsBaseBits) {
    // The low byte is 0x8F plus the present values, whatever the file held.
    struct Case {
        std::uint8_t loadedLow, status;
        std::uint32_t hasStat, hasSkill;
        std::uint8_t written;
    };
    // On top of 0x8F, 0x10 is added for stat points, 0x20 for skill points and 0x40 for the
    // current life, which only status 12 lacks here. Status 0 with stat points gives 0x8F + 0x40 +
    // 0x10 = 0xDF; status 12 with both kinds of points gives 0x8F + 0x30 = 0xBF.
    const Case cases[] = {
        {0x00, 0, 0, 0, 0xCF}, {0x12, 0, 1, 0, 0xDF}, {0xCF, 4, 0, 1, 0xEF}, {0xFF, 8, 1, 1, 0xFF},
        {0x9F, 12, 1, 0, 0x9F}, {0xFF, 12, 0, 1, 0xAF}, {0xCF, 12, 1, 1, 0xBF}, {0x8F, 12, 0, 0, 0x8F},
    };
    for (const Case& k : cases) {
        sample::SampleCharacter c;
        c.status = k.status;
        // 0x00 lacks the base bits and 0xFF has bits that some rows must lose, so merely patching
        // the loaded byte would not pass.
        c.statMaskLow = k.loadedLow;
        CharacterState state = Load(c);
        // Set after loading, so what counts as present at saving comes from these flags and not
        // from the loaded mask.
        state.m_hasStatPoints = k.hasStat;
        state.m_hasSkillPoints = k.hasSkill;
        const Bytes rebuilt = WriteCharacter(state);
        EXPECT_EQ(rebuilt[562], k.written) << int(k.loadedLow);
        // The high byte comes out the same in each row: neither the points nor the status affect
        // it.
        EXPECT_EQ(rebuilt[563], 0x1F);
    }
}

TEST(RebuildTitle, TitleIsTheSelectedEntrysItemDataAndSetsTheLocationBits) {
    struct Case {
        const char* what;
        std::uint8_t loadedTitle;
        std::uint8_t title;  // m_title before saving, as the title list left it
        std::uint8_t written;
        std::uint16_t locationWord;  // with Lut Gholein (1)
    };
    // A title's step is its value divided by 4, and the step picks the entry whose item data is
    // written. The loaded title keeps its low bits in its own step's entry: with 9 loaded, 8 also
    // falls in step 2, so 9 is written. Steps 1 and 2 add 16 and 32 to the town, so title 9 gives
    // 1 + 32 = 33; steps 0 and 3 add nothing.
    const Case cases[] = {
        {"own step comes back with its low bits", 9, 9, 9, 33},
        {"a value whose step selects the loaded entry", 9, 8, 9, 33},
        {"Nightmare entry", 9, 4, 4, 17},
        {"Normal entry", 6, 0, 0, 1},
        {"Nightmare with low bits", 7, 7, 7, 17},
        {"All from 12 on gives no difficulty bits", 0, 12, 12, 1},
        {"All with low bits", 15, 15, 15, 1},
        {"Hell at 11", 11, 11, 11, 33},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        sample::SampleCharacter c;
        c.title = k.loadedTitle;
        c.location = 1;
        // The low two bits hold town 1 and all bits above them are set, so carrying those along
        // would give 0xFFF1 in each row.
        c.locationWord = 0xFFF1;  // bits above 0-1 are not carried
        CharacterState state = Load(c);
        state.m_title = k.title;
        const Bytes rebuilt = WriteCharacter(state);
        EXPECT_EQ(rebuilt[25], k.written);
        // The state takes over the written byte: in the second row m_title goes from 8 to 9.
        EXPECT_EQ(state.m_title, k.written);
        EXPECT_EQ(Le16(rebuilt, 88), k.locationWord);
    }
}

TEST(RebuildTitle, ItemDataDecidesNotTheTitleByte) {
    CharacterState state = Load(sample::SampleCharacter{});
    // m_title 5 falls in step 1, whose entry holds 6. Byte 25 therefore becomes 6, and the
    // location word is town 2 plus 16 for step 1.
    state.m_titleItemData = {1, 6, 10, 13};
    state.m_title = 5;
    state.m_location = 2;
    const Bytes rebuilt = WriteCharacter(state);
    EXPECT_EQ(rebuilt[25], 6);
    EXPECT_EQ(Le16(rebuilt, 88), 2 + 16);
}

TEST(RebuildName, FieldIsClearedBeforeTheNameIsStored) {
    sample::SampleCharacter c;
    c.name = "LongerName";
    CharacterState state = Load(c);
    state.m_name = "Bo";
    const Bytes rebuilt = WriteCharacter(state);
    const Bytes expected = {'B', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The name field is the 16 bytes from offset 8. Without clearing, the rest of LongerName would
    // still stand behind the two new letters.
    EXPECT_EQ(Bytes(rebuilt.begin() + 8, rebuilt.begin() + 24), expected);
    EXPECT_EQ(rebuilt[24], c.status);
    // Forty characters would run over the status at offset 24 and the bytes after it if the copy
    // were not limited to 16.
    state.m_name = std::string(40, 'x');  // never more than the field
    EXPECT_EQ(WriteCharacter(state)[24], c.status);
}

TEST(RebuildItems, ListShortenedByTheInventoryEditorIsFollowedByTheTail) {
    sample::SampleCharacter before = Distinct();
    before.items = {sample::BackpackItem(338), sample::SocketedItem(1, 1030, {328, 323, 338}), sample::StashItem(289)};
    // A gem's seed is its item's seed plus 1, here 6. The loop below has to use the same rule, or
    // its records would differ from the generator's.
    before.items[1].seed = 5;
    sample::SampleCharacter after = before;
    after.items[1].gems = {328};  // two of the three socketed records removed
    CharacterState state = Load(before);
    const std::size_t loadedLength = state.m_fileLength;

    // The inventory editor hands back the records without the two gems.
    Bytes records;
    for (const auto& item : after.items) {
        // Socketed records stand directly behind the item that holds them, so each item is
        // followed by its own gems before the next item.
        const auto r = sample::MakeRecord(item);
        records.insert(records.end(), r.begin(), r.end());
        for (auto gem : item.gems) {
            sample::SampleItem g;
            g.type = gem;
            g.seed = std::uint8_t(item.seed + 1);
            const auto s = sample::MakeRecord(g, true);
            records.insert(records.end(), s.begin(), s.end());
        }
    }
    CopyItemsIn(state, records, 2);
    // Two records of 27 bytes each are gone.
    EXPECT_EQ(state.m_fileLength, loadedLength - 54);

    const Bytes rebuilt = WriteCharacter(state);
    EXPECT_EQ(rebuilt.size(), loadedLength - 54);
    EXPECT_EQ(rebuilt, sample::BuildCharacterFile(after));
    // Saving twice gives the same file.
    EXPECT_EQ(WriteCharacter(state), rebuilt);
}

TEST(RebuildGuards, TamperedStateNeverReadsOutsideTheImage) {
    struct Case {
        const char* what;
        void (*tamper)(CharacterState&);
    };
    // Positions just inside the end matter as much as those far beyond it: with m_vitalsPos at
    // size - 3, a four-byte vital starts inside the image and ends outside. Shrinking the storage
    // of the short image gives up spare capacity, in which a stray read could go unnoticed by a
    // memory checker.
    const Case cases[] = {
        {"item list past the image", [](auto& s) { s.m_itemList = s.m_fileImage.size() + 100; }},
        {"item list at the very end", [](auto& s) { s.m_itemList = s.m_fileImage.size() - 2; }},
        {"huge socketed count", [](auto& s) { s.m_socketedCount = 0xFFFFFFFFu; }},
        {"huge file length", [](auto& s) { s.m_fileLength = std::size_t(1) << 40; }},
        {"list end past the image", [](auto& s) { s.m_itemListEnd = s.m_fileImage.size() + 5; }},
        {"vitals past the image", [](auto& s) { s.m_vitalsPos = s.m_fileImage.size() - 3; }},
        {"vitals position 0 with no life loaded", [](auto& s) { s.m_vitalsPos = 0; s.m_loadedStatus = 12; }},
        {"class beyond the table", [](auto& s) { s.m_classIndex = 200; }},
        {"empty image", [](auto& s) { s.m_fileImage.clear(); }},
        {"short image", [](auto& s) { s.m_fileImage.resize(100); s.m_fileImage.shrink_to_fit(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Loaded anew for each row, so that one row's damage does not add to the next.
        CharacterState state = Load(Distinct());
        k.tamper(state);
        const Bytes rebuilt = WriteCharacter(state);
        // Never more than the stats block at its largest, the header and the image's bytes.
        EXPECT_LE(rebuilt.size(), 629 + 36 + 2 * state.m_fileImage.size());
        // 605 is 629 less 24, the four bytes of each of the six optional values. With an empty
        // image the result therefore has to lie between 641 and 665 bytes.
        EXPECT_GE(rebuilt.size(), 605u + 36u);
    }
}

}  // namespace
}  // namespace kestrune
