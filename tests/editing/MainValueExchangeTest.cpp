// The main window's value exchange: the order of the table, its ranges, values stored before
// their range is checked, and the way back to the controls.
#include <gtest/gtest.h>

#include "editing/MainExchange.h"
#include "resources/Template106Ids.h"
#include "charfile/ReadCharacter.h"
#include "tools/SampleCharacter.h"

namespace kestrune {
namespace {

namespace c = ids106;

// Takes a sample character through a built save file into a state, then runs the main window's
// exchange over that state in both directions. ShowValues turns the members into control texts,
// check states and list entries; a test types over some of them, and TakeValues writes them back
// through the reader. Entries are taken in table order up to the first refusal, so the tests look
// at the members as well as at the message. Each call of Loaded builds its own state, so nothing a
// test stores reaches the next one.
CharacterState Loaded() {
    sample::SampleCharacter character;
    character.name = "Rhea";
    character.level = 12;
    character.experience = 100000;
    character.goldPerson = 5000;
    character.statPoints = 5;
    CharacterState state = NewCharacterState();
    state.m_filePath = "/saves/Rhea.d2s";
    // An empty result means the file was read. ASSERT would not compile here, because it returns
    // without a value and this function returns a state.
    EXPECT_FALSE(ReadCharacter(state, sample::BuildCharacterFile(character)).has_value());
    return state;
}

// Every field of the table is taken on its own control as the kind it is declared with, but
// the lists that their handlers keep up to date; the level last, so that a refused value
// before it leaves the level as it was.
TEST(MainValueExchange, TakesEveryFieldButTheHandlersListsAndTheLevelLast) {
    CharacterState state;
    const ExchangeTable table = MainExchange(state, c::ControlOf);
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.back().controlId, c::kLevel);
    std::size_t kept = 0;
    for (const FieldEntry& field : MainFields()) {
        SCOPED_TRACE(std::string(field.name));
        const ExchangeField* exchanged = FieldOf(table, c::ControlOf(field.id));
        const bool byHandler = field.input == FieldInput::Class || field.input == FieldInput::Title ||
                               field.input == FieldInput::Hardcore;
        kept += byHandler;
        ASSERT_EQ(exchanged == nullptr, byHandler);
        if (exchanged) EXPECT_EQ(exchanged->kind, field.kind);
    }
    EXPECT_EQ(table.size() + kept, kMainFieldCount);  // each field once
    EXPECT_EQ(std::get<std::uint32_t*>(FieldOf(table, c::kExperience)->member), &state.m_experience);
}

// A field may hold a part of a member (a byte of a block): the exchange, FieldNumber and the
// shown value all reach that byte and no other.
TEST(MainValueExchange, AFieldBindsAByteOfABlock) {
    FieldEntry field = FieldOf(MainField::Level);
    field.member = BytePart([](CharacterState& s) -> std::uint8_t& { return s.m_waypointData.groups[1][2]; });
    field.range = ExchangeRange{0, 200};
    CharacterState state = Loaded();
    const CharacterState before = state;
    const ExchangeTable table = {ExchangeFieldOf(field, state, 7)};
    EXPECT_FALSE(TakeTyped(table, {{7, "77"}}).has_value());
    EXPECT_EQ(state.m_waypointData.groups[1][2], 77);
    EXPECT_EQ(FieldNumber(field, state), 77);
    EXPECT_EQ(ShownValue(field, state), "77");
    state.m_waypointData = before.m_waypointData;
    EXPECT_EQ(state, before);
    EXPECT_EQ(TakeTyped(table, {{7, "201"}})->message, "Please enter an integer between 0 and 200.");
}

// The core's exchange addresses each field by its key, the window's by its control: the same
// fields over the same members, in the same order; a refusal names the field's key.
TEST(MainValueExchange, TheCoreAddressesFieldsByKeyAndTheWindowByControl) {
    CharacterState state = Loaded();
    const ExchangeTable byField = MainExchange(state);
    const ExchangeTable byControl = MainExchange(state, c::ControlOf);
    ASSERT_EQ(byField.size(), byControl.size());
    for (std::size_t i = 0; i < byField.size(); ++i) {
        EXPECT_EQ(FieldOfKey(byField[i].controlId), c::FieldOfControl(byControl[i].controlId)) << i;
        // Compares the kind of the member and its address, so it holds only because both tables
        // were made over the same state.
        EXPECT_EQ(byField[i].member, byControl[i].member) << i;
    }
    // 5 is below Dexterity's lowest value of 10. The failure's controlId carries a field key here,
    // since the table was built without a control mapping.
    const auto failure = TakeTyped(byField, {{FieldKey(MainField::Dexterity), "5"}});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(FieldOfKey(failure->controlId), MainField::Dexterity);
    // Keys run from 0 to kMainFieldCount - 1; these two values lie just outside either end.
    EXPECT_EQ(FieldOfKey(-1), std::nullopt);
    EXPECT_EQ(FieldOfKey(int(kMainFieldCount)), std::nullopt);
}

TEST(MainValueExchange, ShownValuesComeBackUnchanged) {
    CharacterState state = Loaded();
    // TakeValues writes into the state in place, so the comparison needs a copy made beforehand.
    const CharacterState before = state;
    const ControlValues shown = ShowValues(state, c::ControlOf);
    EXPECT_EQ(shown.texts.at(c::kName), "Rhea");
    EXPECT_EQ(shown.texts.at(c::kLevel), "12");
    EXPECT_EQ(shown.texts.at(c::kExperience), "100000");
    // The sample has 5 stat points, which gives a checked box; Loaded sets no skill points, and
    // that box stays clear.
    EXPECT_EQ(shown.checks.at(c::kStatPointsBox), 1);
    EXPECT_EQ(shown.checks.at(c::kSkillPointsBox), 0);
    EXPECT_EQ(shown.lists.at(c::kLocationList), 0);
    EXPECT_FALSE(TakeValues(state, shown.Reader(), c::ControlOf).has_value());
    EXPECT_EQ(ShowValues(state, c::ControlOf).texts, shown.texts);
    EXPECT_EQ(state.m_statPoints, before.m_statPoints);
    EXPECT_EQ(state.m_location, before.m_location);
}

TEST(MainValueExchange, ShowsOddCheckAndLocationValuesAsNone) {
    CharacterState state = Loaded();
    state.m_hasStatPoints = 7;
    state.m_location = -1;
    ControlValues shown = ShowValues(state, c::ControlOf);
    EXPECT_EQ(shown.checks.at(c::kStatPointsBox), 0);
    EXPECT_EQ(shown.lists.at(c::kLocationList), -1);
    // Both a negative entry and one past the end of the list show as -1, no selection.
    state.m_location = 9;
    EXPECT_EQ(ShowValues(state, c::ControlOf).lists.at(c::kLocationList), -1);
}

TEST(MainValueExchange, StopsAtTheFirstFailureAndKeepsTheRest) {
    CharacterState state = Loaded();
    ControlValues controls = ShowValues(state, c::ControlOf);
    controls.texts[c::kExperience] = "200000";   // before the failing entry: taken
    controls.texts[c::kDexterity] = "5";          // out of range: stored, then refused
    controls.texts[c::kVitality] = "77";          // after it: not taken
    controls.texts[c::kLevel] = "40";
    const auto failure = TakeValues(state, controls.Reader(), c::ControlOf);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->controlId, c::kDexterity);
    EXPECT_EQ(failure->message, "Please enter an integer between 10 and 9000.");
    EXPECT_TRUE(failure->selectText);
    EXPECT_EQ(state.m_experience, 200000u);
    // A refusal does not undo anything: the bad 5 stays in the member, as does the experience
    // taken before it.
    EXPECT_EQ(state.m_dexterity, 5u);
    EXPECT_EQ(state.m_vitality, 20u);
    EXPECT_EQ(state.m_level, 12);

    // Leaving any other field runs the whole exchange again: the same value is reported.
    const auto again = TakeValues(state, controls.Reader(), c::ControlOf);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->controlId, c::kDexterity);
}

TEST(MainValueExchange, RefusesEntriesWithTheirMessages) {
    struct Case {
        int control;
        const char* text;
        const char* message;
        bool stored;  // the member holds the refused number afterwards
    };
    // There are two ways to fail. A text that is no number of the field's kind leaves the member
    // alone: "256" does not fit the level's byte, so the message speaks of 0 to 255. A number that
    // fits is stored first and checked afterwards: "100" goes into the level and is then refused
    // by 1 to 99.
    const Case cases[] = {
        {c::kExperience, "3520485255", "Please enter an integer between 0 and 3520485254.", true},
        {c::kExperience, "4294967296", "Please enter a positive integer.", false},
        {c::kStrength, "-3", "Please enter a positive integer.", false},
        {c::kStrength, "", "Please enter a positive integer.", false},
        {c::kStamina, "8001", "Please enter an integer between 0 and 8000.", true},
        {c::kMaxLife, "9", "Please enter an integer between 10 and 8000.", true},
        {c::kSkillPointsEdit, "0", "Please enter an integer between 1 and 255.", true},
        {c::kStatPointsEdit, "256", "Please enter an integer between 1 and 255.", true},
        {c::kLevel, "0", "Please enter an integer between 1 and 99.", true},
        {c::kLevel, "100", "Please enter an integer between 1 and 99.", true},
        {c::kLevel, "256", "Please enter an integer between 0 and 255.", false},
        {c::kLevel, "x", "Please enter an integer between 0 and 255.", false},
    };
    for (const Case& tc : cases) {
        // Each case needs a new state. A refused number stays stored, and an experience of
        // 3520485255 left by the first case would stop the exchange before the later fields were
        // reached.
        CharacterState state = Loaded();
        ControlValues controls = ShowValues(state, c::ControlOf);
        const std::string before = controls.texts[tc.control];
        controls.texts[tc.control] = tc.text;
        const auto failure = TakeValues(state, controls.Reader(), c::ControlOf);
        ASSERT_TRUE(failure.has_value()) << tc.text;
        EXPECT_EQ(failure->controlId, tc.control);
        EXPECT_EQ(failure->message, tc.message) << tc.text;
        // Reading the member back as text lets one comparison serve the 32-bit fields and the byte
        // field alike.
        EXPECT_EQ(ShowValues(state, c::ControlOf).texts[tc.control], tc.stored ? std::string(tc.text) : before) << tc.text;
    }
}

TEST(MainValueExchange, GoldHasNoRangeInTheExchange) {
    CharacterState state = Loaded();
    ControlValues controls = ShowValues(state, c::ControlOf);
    // The largest number 32 bits can hold; only the parsing limits this field.
    controls.texts[c::kGoldPerson] = "4294967295";
    EXPECT_FALSE(TakeValues(state, controls.Reader(), c::ControlOf).has_value());
    EXPECT_EQ(state.m_goldPerson, 4294967295u);
}

TEST(MainValueExchange, NameLongerThanFifteenIsRefused) {
    CharacterState state = Loaded();
    ControlValues controls = ShowValues(state, c::ControlOf);
    // Sixteen letters, one more than the limit.
    controls.texts[c::kName] = "ABCDEFGHIJKLMNOP";
    controls.texts[c::kLevel] = "20";
    const auto failure = TakeValues(state, controls.Reader(), c::ControlOf);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->controlId, c::kName);
    EXPECT_EQ(failure->message, "Please enter no more than 15 characters.");
    EXPECT_EQ(state.m_level, 12);  // the entries after the name were not taken

    // Fifteen letters are just allowed. The same controls still hold level 20, which is now
    // reached and taken.
    controls.texts[c::kName] = "ABCDEFGHIJKLMNO";
    EXPECT_FALSE(TakeValues(state, controls.Reader(), c::ControlOf).has_value());
    EXPECT_EQ(state.m_level, 20);
}

TEST(MainValueExchange, TakesCheckBoxesAndTheLocation) {
    CharacterState state = Loaded();
    ControlValues controls = ShowValues(state, c::ControlOf);
    controls.checks[c::kStatPointsBox] = 0;
    controls.checks[c::kSkillPointsBox] = 1;
    controls.lists[c::kLocationList] = 3;
    EXPECT_FALSE(TakeValues(state, controls.Reader(), c::ControlOf).has_value());
    // The boxes have members of their own, apart from the point counts.
    EXPECT_EQ(state.m_hasStatPoints, 0u);
    EXPECT_EQ(state.m_hasSkillPoints, 1u);
    EXPECT_EQ(state.m_location, 3);
    // No selection is a value like the others: it is stored as -1 and not refused.
    controls.lists[c::kLocationList] = -1;
    EXPECT_FALSE(TakeValues(state, controls.Reader(), c::ControlOf).has_value());
    EXPECT_EQ(state.m_location, -1);
}

}  // namespace
}  // namespace kestrune
