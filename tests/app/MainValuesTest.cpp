// Editing the main values in place: the exchange's order and messages when a field is left,
// level and experience kept together, the gold rules, the name and hardcore checks.
#include "EditorTestSupport.h"
#include "tables/ExperienceTable.h"

namespace kestrune::test {
namespace {

// What the user sees while a box is up: the focused control.
struct FocusDuringBoxes {
    FocusDuringBoxes(EditorTest& test, CEditorDlg& dlg) : messages(test.services.messages) {
        messages.onShow = [this, &dlg](const ShownMessage&) { ids.push_back(FocusedControlId(dlg)); };
    }
    ~FocusDuringBoxes() { messages.onShow = nullptr; }
    ScriptedMessageBoxes& messages;
    std::vector<int> ids;
};

TEST_F(EditorTest, RefusedValueIsReportedOnceWhenAnotherFieldIsLeft) {
    sample::SampleCharacter c = Plain("Ranger", 20);
    c.maxMana = {5};  // below the exchange's 10: loaded as it is
    c.goldPerson = 1000;
    Load(c);
    CEditorDlg& dlg = Dialog();
    FocusDuringBoxes focus(*this, dlg);

    // The user edits gold (after max mana in the exchange) and leaves it for the next field.
    TypeInto(dlg, kGoldPerson, "2000");
    PressTab();

    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    const ShownMessage& box = services.messages.shown[0];
    EXPECT_EQ(box.text, "Please enter an integer between 10 and 8000.");
    EXPECT_EQ(box.caption, "kestrune");
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    // The focus goes to the refused value, all of it selected; the exchange stopped there.
    EXPECT_EQ(FocusedControlId(dlg), kMaxMana);
    EXPECT_EQ(Edit(dlg, kMaxMana)->selectedText(), "5");
    EXPECT_EQ(State().m_maxMana, 5u);
    EXPECT_EQ(State().m_goldPerson, 1000u);

    // Fixed, the next leave takes everything.
    TypeInto(dlg, kMaxMana, "50");
    PressTab();
    EXPECT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(State().m_maxMana, 50u);
    EXPECT_EQ(State().m_goldPerson, 2000u);
}

TEST_F(EditorTest, ExchangeMessagesByField) {
    const struct {
        int id;
        QString typed;
        QString message;
        std::uint32_t kept;  // the member afterwards (a number that parsed is stored)
    } cases[] = {
        {kStrength, "5", "Please enter an integer between 10 and 9000.", 5},
        {kStrength, "9001", "Please enter an integer between 10 and 9000.", 9001},
        {kExperience, "3520485255", "Please enter an integer between 0 and 3520485254.", 3520485255u},
        {kStrength, "", "Please enter a positive integer.", 20},
        {kStrength, "4294967296", "Please enter a positive integer.", 20},  // above 32 bits: refused
        {kLevel, "150", "Please enter an integer between 1 and 99.", 150},
        {kLevel, "256", "Please enter an integer between 0 and 255.", 20},
        {kStatPointsEdit, "0", "Please enter an integer between 1 and 255.", 0},
        {kStatPointsEdit, "256", "Please enter an integer between 1 and 255.", 256},
    };
    for (const auto& test : cases) {
        sample::SampleCharacter c = Plain("Typist", 20);
        c.statPoints = 7;
        c.experience = ExperienceThreshold(20);
        Open();  // the value refused last time stays in its member
        Load(c);
        services.messages.shown.clear();
        TypeInto(Dialog(), test.id, test.typed);
        PressTab();
        ASSERT_FALSE(services.messages.shown.empty()) << test.id << " " << test.typed.toStdString();
        EXPECT_EQ(services.messages.shown[0].text, test.message) << test.typed.toStdString();
        EXPECT_EQ(services.messages.shown[0].caption, "kestrune");
        EXPECT_EQ(FocusedControlId(Dialog()), test.id);
        // All of the text is selected (the refused one, or the kept value shown again): what
        // the user types next replaces it.
        const QLineEdit* edit = Edit(Dialog(), test.id);
        EXPECT_EQ(edit->selectedText(), edit->text()) << test.typed.toStdString();
        EXPECT_EQ(edit->text(), test.id == kLevel && test.typed == "256" ? "20" : test.typed);
        const CharacterState& s = State();
        const std::uint32_t member = test.id == kLevel ? s.m_level
                                     : test.id == kStatPointsEdit ? s.m_statPoints
                                     : test.id == kExperience ? s.m_experience
                                                              : s.m_strength;
        EXPECT_EQ(member, test.kept) << test.typed.toStdString();
    }
}

TEST_F(EditorTest, TypingAfterARefusalReplacesTheRefusedValue) {
    Load(Plain("Typist", 20));
    TypeInto(Dialog(), kStrength, "9001");
    PressTab();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    ASSERT_EQ(FocusedControlId(Dialog()), kStrength);
    for (const char* key : {"7", "7"}) SendKey(Edit(Dialog(), kStrength), 0, Qt::NoModifier, key);
    EXPECT_EQ(Shown(kStrength), "77");
    PressTab();
    EXPECT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(State().m_strength, 77u);
}

TEST_F(EditorTest, NameIsTakenAndCheckedWhenLeft) {
    Load(Plain("Namer", 20));
    CEditorDlg& dlg = Dialog();
    FocusDuringBoxes focus(*this, dlg);
    for (const QString name : {"A", ""}) {
        services.messages.shown.clear();
        focus.ids.clear();
        TypeInto(dlg, kName, name);
        PressTab();
        ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
        EXPECT_EQ(services.messages.shown[0].text, "Character name must be at least 2 letters long.");
        EXPECT_EQ(services.messages.shown[0].caption, "*** ERROR ***");
        EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(focus.ids, std::vector<int>{kName});  // moved back before the box
        EXPECT_EQ(State().m_name, name.toStdString());  // kept
    }
    services.messages.shown.clear();
    TypeInto(dlg, kName, "Renamed");
    PressTab();
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
    EXPECT_EQ(State().m_name, "Renamed");
    // The edit takes at most 15 characters.
    TypeInto(dlg, kName, "Abcdefghijklmnopq");
    EXPECT_EQ(dlg.Text(kName), "Abcdefghijklmno");
}

TEST_F(EditorTest, LevelAndExperienceStayTogether) {
    const struct {
        std::uint8_t level;
        std::optional<std::uint32_t> experience;
        int leave;              // the field the user leaves
        QString typed;          // typed into it first ("" = nothing typed)
        std::uint8_t level2;    // afterwards
        std::uint32_t experience2;
    } cases[] = {
        {5, std::nullopt, kLevel, "", 5, 7875},            // below the level's least: raised
        {5, 14175, kLevel, "", 5, 14175},                  // the next level's least is still level 5's
        {5, 14176, kLevel, "", 5, 7875},                   // above it: back to the least
        {99, 3229426756u, kLevel, "", 99, 3520485254u},
        {10, ExperienceThreshold(10), kLevel, "30", 30, ExperienceThreshold(30)},
        {5, 7875, kExperience, "14175", 6, 14175},         // experience decides the level
        {40, ExperienceThreshold(40), kExperience, "0", 1, 0},
        {40, ExperienceThreshold(40), kLevel, "150", 150, ExperienceThreshold(40)},  // refused level: nothing corrected
    };
    for (const auto& test : cases) {
        sample::SampleCharacter c = Plain("Climber", test.level);
        c.experience = test.experience;
        Open();
        Load(c);
        services.messages.shown.clear();
        if (test.typed.isEmpty()) Click(Edit(Dialog(), test.leave));
        else TypeInto(Dialog(), test.leave, test.typed);
        Click(Edit(Dialog(), kStrength));
        EXPECT_EQ(State().m_level, test.level2) << int(test.level) << " " << test.typed.toStdString();
        EXPECT_EQ(State().m_experience, test.experience2) << int(test.level) << " " << test.typed.toStdString();
        EXPECT_EQ(Dialog().Text(kLevel), QString::number(test.level2));
        EXPECT_EQ(Dialog().Text(kExperience), QString::number(test.experience2));
        if (test.level2 <= 99) {
            EXPECT_TRUE(services.messages.shown.empty()) << LastText();
        }
    }
}

TEST_F(EditorTest, LoweringTheLevelLowersGoldAfterOneWarning) {
    sample::SampleCharacter c = Plain("Spender", 13);
    c.experience = ExperienceThreshold(13) + 1;  // above level 12's range: reset when 12 is typed
    c.goldPerson = 125000;  // legal at 13 (130000), not at 12
    c.goldStash = 10;
    Load(c);
    CEditorDlg& dlg = Dialog();
    FocusDuringBoxes focus(*this, dlg);

    TypeInto(dlg, kLevel, "12");
    PressTab();  // into the experience field

    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(services.messages.shown[0].text,
              "Gold values > legal values for your Level.  Setting gold values to maximum legal values.");
    EXPECT_EQ(services.messages.shown[0].caption, "*** WARNING ***");
    EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(focus.ids, std::vector<int>{kLevel});
    // Both become the limits of level 12, also the stash that was within its limit.
    EXPECT_EQ(dlg.Text(kGoldPerson), "120000");
    EXPECT_EQ(dlg.Text(kGoldStash), "100000");
    EXPECT_EQ(State().m_goldPerson, 120000u);
    EXPECT_EQ(State().m_goldStash, 100000u);
    EXPECT_EQ(State().m_experience, ExperienceThreshold(12));
    EXPECT_EQ(State().m_goldOverLimit, 0);

    // The same through the experience.
    services.messages.shown.clear();
    TypeInto(dlg, kExperience, "0");
    PressTab();
    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(dlg.Text(kLevel), "1");
    EXPECT_EQ(dlg.Text(kGoldPerson), "10000");
    EXPECT_EQ(dlg.Text(kGoldStash), "50000");
}

TEST_F(EditorTest, GoldAboveTheLevelsLimitsIsReportedAndKept) {
    const struct {
        int id;
        QString typed;
        QString text;
        QString caption;
    } cases[] = {
        {kGoldPerson, "130000", "Please enter an integer between 0 and 120000.", "KESTRUNE"},
        {kGoldStash, "100001", "Please enter an integer between 0 and 100000.", "*** ERROR ***"},
    };
    for (const auto& test : cases) {
        Open();
        Load(Plain("Miser", 12));
        FocusDuringBoxes focus(*this, Dialog());
        services.messages.shown.clear();
        TypeInto(Dialog(), test.id, test.typed);
        PressTab();
        ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
        EXPECT_EQ(services.messages.shown[0].text, test.text);
        EXPECT_EQ(services.messages.shown[0].caption, test.caption);
        EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(focus.ids, std::vector<int>{test.id});
        EXPECT_EQ(FocusedControlId(Dialog()), test.id);
        EXPECT_EQ(Dialog().Text(test.id), test.typed);
    }
    // At the limit is fine.
    Open();
    Load(Plain("Miser", 12));
    services.messages.shown.clear();
    TypeInto(Dialog(), kGoldPerson, "120000");
    PressTab();
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

TEST_F(EditorTest, LivingCharacterCannotBeMadeDeadHardcore) {
    sample::SampleCharacter c = Plain("Survivor", 20);
    c.classIndex = 4;  // Barbarian
    c.status = 4;      // living hardcore
    c.title = 4;
    Load(c);
    CEditorDlg& dlg = Dialog();

    PickEntry(dlg, kHardcoreList, 3);
    EXPECT_EQ(State().m_status, 12);
    PickEntry(dlg, kHardcoreList, 2);  // non-hardcore, has died: the titles follow
    EXPECT_EQ(State().m_status, 8);
    EXPECT_EQ(dlg.Text(kTitleList), "Sir (Nightmare)");
    PickEntry(dlg, kHardcoreList, 3);
    EXPECT_EQ(dlg.Text(kTitleList), "Count (Nightmare)");
    EXPECT_TRUE(services.messages.shown.empty());

    FocusDuringBoxes focus(*this, dlg);
    PressTab();  // leaving the list
    ASSERT_EQ(services.messages.shown.size(), 1u) << LastText();
    EXPECT_EQ(services.messages.shown[0].text,
              "Cannot change Hardcore Mode to anything other than Hardcore alive or Non-Hardcore alive or dead");
    EXPECT_EQ(services.messages.shown[0].caption, "*** ERROR ***");
    EXPECT_EQ(focus.ids, std::vector<int>{kHardcoreList});
    EXPECT_EQ(State().m_status, 4);
    EXPECT_EQ(dlg.SelectedIndex(kHardcoreList), 1);
    EXPECT_EQ(dlg.Text(kTitleList), "Count (Nightmare)");
}

TEST_F(EditorTest, DeadHardcoreCharacterMayLeaveThatStateAndComeBack) {
    sample::SampleCharacter c = Plain("Ghost", 20);
    c.status = 12;
    Load(c);
    EXPECT_EQ(Dialog().Text(kLife), "1");
    for (int entry : {1, 3, 0, 3}) {
        PickEntry(Dialog(), kHardcoreList, entry);
        PressTab();
        EXPECT_EQ(State().m_status, entry * 4);
    }
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
}

TEST_F(EditorTest, CurrentValuesAreNotComparedWithTheirMaxima) {
    Load(Plain("Wounded", 20));
    TypeInto(Dialog(), kLife, "500");
    TypeInto(Dialog(), kMaxLife, "100");
    PressTab();
    EXPECT_TRUE(services.messages.shown.empty()) << LastText();
    EXPECT_EQ(State().m_life, 500u);
    EXPECT_EQ(State().m_maxLife, 100u);
}

}  // namespace
}  // namespace kestrune::test

namespace kestrune::test {
namespace {

// Two fields that both refuse their value each move the focus back to themselves: each check
// runs once and the focus does not go back and forth for ever.
TEST_F(EditorTest, TwoRefusingFieldsEachReportOnce) {
    Load(Plain("Pingpong", 12));
    CEditorDlg& dlg = Dialog();
    dlg.SetText(kGoldPerson, "999999");
    dlg.SetText(kGoldStash, "999999");
    Click(Edit(dlg, kGoldPerson));
    PressTab();  // into the stash

    ASSERT_EQ(services.messages.shown.size(), 2u) << LastText();
    EXPECT_EQ(services.messages.shown[0].caption, "*** ERROR ***");  // the stash's, inside the person's
    EXPECT_EQ(services.messages.shown[1].caption, "KESTRUNE");
    EXPECT_FALSE(dlg.IsEnded());
}

}  // namespace
}  // namespace kestrune::test
