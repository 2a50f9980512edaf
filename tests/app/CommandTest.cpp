// The main window's commands: class, title and hardcore lists, the points boxes and the
// maximize commands.
#include "EditorTestSupport.h"
#include "tables/ExperienceTable.h"

namespace kestrune::test {
namespace {

TEST_F(EditorTest, ClassChangeRefillsTheTitlesKeepingTheStep) {
    sample::SampleCharacter c = Plain("Shifter", 40);
    c.classIndex = 4;  // Barbarian
    c.title = 4;       // Sir (Nightmare)
    c.strength = 70;
    c.skills.fill(3);
    Load(c);
    CEditorDlg& dlg = Dialog();
    EXPECT_EQ(Entries(dlg, kTitleList), (QStringList{"None (Normal)", "Sir (Nightmare)", "Lord (Hell)", "Baron (All)"}));

    // The exchange runs first: a strength typed into the control is taken.
    dlg.SetText(kStrength, "80");
    PickEntry(dlg, kClassList, 0);  // Amazon
    EXPECT_EQ(State().m_classIndex, 0);
    EXPECT_EQ(State().m_strength, 80u);
    EXPECT_EQ(Entries(dlg, kTitleList), (QStringList{"None (Normal)", "Dame (Nightmare)", "Lady (Hell)", "Baroness (All)"}));
    EXPECT_EQ(dlg.Text(kTitleList), "Dame (Nightmare)");
    // Each class keeps its own row of skill levels.
    EXPECT_EQ(State().m_skillLevels[4][0], 3);
    EXPECT_EQ(State().m_skillLevels[0][0], 0);

    // The class already selected: nothing at all, not even the exchange.
    dlg.SetText(kStrength, "90");
    dlg.Notify(Notification::SelectionChanged, kClassList);
    EXPECT_EQ(State().m_strength, 80u);
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

TEST_F(EditorTest, TitleAndHardcoreEntriesSetTheirBytes) {
    sample::SampleCharacter c = Plain("Titled", 40);
    c.classIndex = 2;  // Necromancer
    c.title = 5;       // step 1 with a low bit the list keeps
    Load(c);
    CEditorDlg& dlg = Dialog();
    EXPECT_EQ(dlg.SelectedIndex(kTitleList), 1);

    PickEntry(dlg, kTitleList, 2);
    EXPECT_EQ(State().m_title, 8);
    PickEntry(dlg, kTitleList, 1);
    EXPECT_EQ(State().m_title, 5);  // the loaded byte comes back

    PickEntry(dlg, kHardcoreList, 2);  // non-hardcore, has died
    EXPECT_EQ(State().m_status, 8);
    EXPECT_EQ(dlg.Text(kTitleList), "Sir (Nightmare)");
    PickEntry(dlg, kHardcoreList, 1);  // living hardcore
    EXPECT_EQ(State().m_status, 4);
    EXPECT_EQ(dlg.Text(kTitleList), "Count (Nightmare)");
}

TEST_F(EditorTest, StatusWithOtherBitsSelectsNoEntryUntilOneIsPicked) {
    sample::SampleCharacter c = Plain("Oddity", 20);
    c.status = 36;
    Load(c);
    EXPECT_EQ(Dialog().SelectedIndex(kHardcoreList), -1);
    EXPECT_EQ(State().m_status, 36);
    PickEntry(Dialog(), kHardcoreList, 0);
    EXPECT_EQ(State().m_status, 0);
}

TEST_F(EditorTest, PointsBoxesSwitchTheirEditsAndKeepTheValues) {
    sample::SampleCharacter c = Plain("Pointer", 20);
    c.statPoints = 5;
    c.skillPoints = 3;
    Load(c);
    CEditorDlg& dlg = Dialog();
    const struct {
        int box, edit;
        std::uint32_t CharacterState::*flag;
        QString value;
    } boxes[] = {
        {kStatPointsBox, kStatPointsEdit, &CharacterState::m_hasStatPoints, "5"},
        {kSkillPointsBox, kSkillPointsEdit, &CharacterState::m_hasSkillPoints, "3"},
    };
    for (const auto& b : boxes) {
        Click(CheckBox(dlg, b.box));
        EXPECT_EQ(State().*b.flag, 0u);
        EXPECT_EQ(dlg.Check(b.box), 0);
        EXPECT_FALSE(IsControlEnabled(dlg, b.edit));
        EXPECT_EQ(dlg.Text(b.edit), b.value);

        Click(CheckBox(dlg, b.box));
        EXPECT_EQ(State().*b.flag, 1u);
        EXPECT_EQ(dlg.Check(b.box), 1);
        EXPECT_TRUE(IsControlEnabled(dlg, b.edit));
        EXPECT_EQ(dlg.Text(b.edit), b.value);
    }
    // A file without points: ticking the box brings in the edit with the value 1.
    Load(Plain("Pointless", 20));
    EXPECT_FALSE(IsControlEnabled(dlg, kSkillPointsEdit));
    Click(CheckBox(dlg, kSkillPointsBox));
    EXPECT_TRUE(IsControlEnabled(dlg, kSkillPointsEdit));
    EXPECT_EQ(dlg.Text(kSkillPointsEdit), "1");
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

TEST_F(EditorTest, MaximizeAllStatsRevivesKeepsGoldAndPicksTheLastTitle) {
    sample::SampleCharacter c = Plain("Fallen", 40);
    c.classIndex = 3;  // Paladin
    c.status = 12;     // dead hardcore
    c.title = 4;
    c.goldPerson = 1234;
    c.statPoints = 9;
    Load(c);
    CEditorDlg& dlg = Dialog();
    Click(Button(dlg, kMaximizeAllStats));

    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
    for (int id : {kStrength, kDexterity, kVitality, kEnergy}) EXPECT_EQ(dlg.Text(id), "9000") << id;
    for (int id : {kLife, kMaxLife, kMana, kMaxMana, kStamina, kMaxStamina}) EXPECT_EQ(dlg.Text(id), "8000") << id;
    EXPECT_EQ(dlg.Text(kLevel), "99");
    EXPECT_EQ(dlg.Text(kExperience), "3520485254");
    EXPECT_EQ(State().m_status, 4);
    EXPECT_EQ(dlg.Text(kHardcoreList), "Living Hardcore");
    EXPECT_EQ(State().m_title, 15);
    EXPECT_EQ(dlg.Text(kTitleList), "King (All)");
    EXPECT_EQ(dlg.Text(kGoldPerson), "1234");
    EXPECT_EQ(dlg.Text(kStatPointsEdit), "9");

    // A character that died outside hardcore comes back as never died.
    sample::SampleCharacter softcore = Plain("Tumbled", 10);
    softcore.status = 8;
    ResetDialog();  // the first character's edits are not saved: a new window asks nothing
    Load(softcore);
    Dialog().MenuAction(kMaximizeAllStats)->trigger();
    EXPECT_EQ(State().m_status, 0);
    EXPECT_EQ(Dialog().Text(kHardcoreList), "Non-Hardcore, never died");
}

TEST_F(EditorTest, MaximizeGoldGivesTheLevelsLimits) {
    const struct {
        std::uint8_t level;
        QString person, stash;
    } cases[] = {{1, "10000", "50000"}, {12, "120000", "100000"}, {99, "990000", "500000"}};
    for (const auto& test : cases) {
        sample::SampleCharacter c = Plain("Rich", test.level);
        c.experience = ExperienceThreshold(test.level);
        c.goldPerson = 7;
        ResetDialog();
        Load(c);
        Click(Button(Dialog(), kMaximizeGold));
        EXPECT_EQ(Dialog().Text(kGoldPerson), test.person);
        EXPECT_EQ(Dialog().Text(kGoldStash), test.stash);
    }
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

TEST_F(EditorTest, MaximizeAllSkillsRaisesTheCurrentClassOnly) {
    sample::SampleCharacter c = Plain("Scholar", 1);
    c.classIndex = 1;
    c.skills[4] = 7;
    Load(c);
    PickEntry(Dialog(), kClassList, 2);  // Necromancer from now on
    const QString strength = Dialog().Text(kStrength);
    Click(Button(Dialog(), kMaximizeAllSkills));
    Click(Button(Dialog(), kMaximizeAllSkills));  // twice is once

    const CharacterState& s = State();
    for (int i = 0; i < 30; ++i) EXPECT_EQ(s.m_skillLevels[2][std::size_t(i)], 20) << i;
    for (const SkillTree& tree : s.m_skillTable[2].trees)
        for (const SkillSlot& slot : tree.skills) EXPECT_EQ(slot.level, 20);
    EXPECT_EQ(s.m_skillLevels[1][4], 7);  // the previous class keeps its levels
    EXPECT_EQ(Dialog().Text(kStrength), strength);
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

}  // namespace
}  // namespace kestrune::test
