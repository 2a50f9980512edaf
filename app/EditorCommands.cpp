// The main window's commands: the lists, the points boxes, the maximize commands, the notices.
#include "app/CEditorDlg.h"
#include "app/CoreText.h"
#include "app/EditorTexts.h"
#include "app/inventory/CInventoryDlg.h"
#include "app/skills/CSkillsDlg.h"
#include "editing/FieldChecks.h"
#include "editing/MainCommands.h"
#include "editing/MainExchange.h"
#include "messages/Captions.h"
#include "resources/Template106.h"

namespace kestrune {

using namespace ids106;

void CEditorDlg::OnSelChangeClass() {
    if (ChangeClass(m_state, SelectedIndex(kClassList), [this] { TakeValues(); }))
        FillTitleList();  // the title texts follow the sex of the new class
}

void CEditorDlg::OnSelChangeTitle() { ChooseTitle(m_state, SelectedIndex(kTitleList)); }

void CEditorDlg::OnSelChangeHardcore() {
    ChooseHardcoreEntry(m_state, SelectedIndex(kHardcoreList));
    FillTitleList();
}

void CEditorDlg::OnSelChangeLocation() {
    TakeField(ExchangeFieldOf(FieldOf(MainField::Location), m_state, kLocationList), Controls());
}

void CEditorDlg::OnStatPointsClicked() {
    const bool stored = ToggleStatPoints(m_state);
    SetCheck(kStatPointsBox, stored ? 1 : 0);
    EnableControl(kStatPointsEdit, stored);
}

void CEditorDlg::OnSkillPointsClicked() {
    const bool stored = ToggleSkillPoints(m_state);
    SetCheck(kSkillPointsBox, stored ? 1 : 0);
    EnableControl(kSkillPointsEdit, stored);
}

void CEditorDlg::OnMaximizeAllStats() {
    MaximizeAllStats(m_state);
    SetSelectedIndex(kTitleList, kMaximizedTitleEntry);
    SetSelectedIndex(kHardcoreList, HardcoreEntry(m_state.m_status));
    ShowValues();
}

void CEditorDlg::OnMaximizeAllSkills() { MaximizeAllSkills(m_state); }

void CEditorDlg::OnMaximizeGold() {
    MaximizeGold(m_state);
    ShowValues();
}

void CEditorDlg::OnWaypointsQuests() { ShowNotice(WaypointsQuestsNotice()); }

void CEditorDlg::OnMiscellaneous() { ShowNotice(MiscellaneousNotice()); }

void CEditorDlg::OnAlterSkills() {
    // Over the main window, as a dialog without a parent of its own opens over the
    // application's main window.
    CSkillsDlg dialog(Window());
    dialog.RunModal(*this);  // its result is not used
}

void CEditorDlg::CopySkillsOut(SkillTable& table, std::uint16_t& classIndex) {
    table = EnsureSkillTable(m_state);
    classIndex = m_state.m_classIndex;
}

void CEditorDlg::CopySkillsIn(const ClassSkills& skills, const std::array<std::uint8_t, kSkillsPerClass>& levels) {
    const std::size_t c = m_state.m_classIndex % kClassCount;
    EnsureSkillTable(m_state)[c] = skills;
    m_state.m_skillLevels[c] = levels;
}

void CEditorDlg::OnAlterInventory() {
    // Over the main window. Its controls and values stay as they are; on OK the records change.
    CInventoryDlg inventory(Window());
    inventory.RunModal(m_state);
}

}  // namespace kestrune
