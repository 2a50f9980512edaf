// The window shows what the file holds at the offsets of the layout table: the file written
// byte by byte in the test (tests/support/LayoutFixture.h), loaded through the Load button.
#include <fstream>

#include "EditorTestSupport.h"
#include "tests/support/LayoutFixture.h"

namespace kestrune::test {
namespace {

// The expected numbers come from the same v that supplies the bytes, and the file is written here
// instead of by Write, so the sample writer has no part in the comparison.
TEST_F(EditorTest, TheWindowShowsEveryValueAtItsOffsetInTheFile) {
    const fixture::LayoutValues v;
    const fs::path path = m_saves / "Byter.d2s";
    {
        const std::vector<std::uint8_t> bytes = fixture::LayoutFixtureBytes(v);
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before LoadFile reaches it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // LoadFile clicks a button of an existing window and opens none itself, so Open has to come
    // first.
    CEditorDlg& dlg = Open();
    LoadFile(path);
    ASSERT_TRUE(services.messages.shown.empty()) << LastText();

    const std::pair<int, std::uint32_t> numbers[] = {
        {kLevel, v.level}, {kExperience, v.experience}, {kStrength, v.strength}, {kEnergy, v.energy},
        {kDexterity, v.dexterity}, {kVitality, v.vitality}, {kLife, v.life}, {kMaxLife, v.maxLife},
        {kMana, v.mana}, {kMaxMana, v.maxMana}, {kStamina, v.stamina}, {kMaxStamina, v.maxStamina},
        {kGoldPerson, v.goldPerson}, {kGoldStash, v.goldStash}, {kStatPointsEdit, v.statPoints},
        {kSkillPointsEdit, v.skillPoints},
    };
    for (const auto& [id, number] : numbers) EXPECT_EQ(dlg.Text(id), QString::number(number)) << "control " << id;
    EXPECT_EQ(dlg.Text(kName), QString::fromStdString(v.name));
    EXPECT_EQ(dlg.SelectedIndex(kClassList), v.classIndex);
    // The index is compared above; the text is compared too, because a right index into a wrongly
    // filled or ordered list would pass alone.
    EXPECT_EQ(ItemText(dlg, kClassList, dlg.SelectedIndex(kClassList)), "Necromancer");
    EXPECT_EQ(ItemText(dlg, kTitleList, dlg.SelectedIndex(kTitleList)), "Sir (Nightmare)");  // title byte 5
    EXPECT_EQ(dlg.SelectedIndex(kLocationList), v.act);
    EXPECT_EQ(dlg.SelectedIndex(kHardcoreList), 0);  // status 0
    EXPECT_EQ(dlg.Check(kStatPointsBox), 1);
    EXPECT_EQ(dlg.Check(kSkillPointsBox), 1);
}

}  // namespace
}  // namespace kestrune::test
