// The main window's commands: the lists, the points boxes, the maximize commands, the notices.
#include "app/CEditorDlg.h"
#include "app/CoreText.h"
#include "app/EditorTexts.h"
#include "messages/Captions.h"
#include "editing/FieldChecks.h"
#include "editing/MainCommands.h"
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
    MessageBox(QString::fromLatin1(editor_texts::kSkillsLater), QtText(captions::kWarning));
}

void CEditorDlg::OnAlterInventory() {
    MessageBox(QString::fromLatin1(editor_texts::kInventoryLater), QtText(captions::kWarning));
}

}  // namespace kestrune
