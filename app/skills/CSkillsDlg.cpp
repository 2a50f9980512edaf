// The skills dialog: the levels of the class's 30 skills, tree by tree.
#include "app/skills/CSkillsDlg.h"

#include "app/CEditorDlg.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Fonts.h"
#include "resources/Template109.h"

namespace kestrune {

using namespace ids109;

// Both routes cover the whole range of level edits: gaining focus needs the control's id to find
// its skill, while losing it checks all the values together and ignores the id.
CSkillsDlg::CSkillsDlg(QWidget* parent) : CDialog(Template109(), nullptr, parent) {
    Route(Notification::FocusGained, kLevelEdits, [this](int id) { OnSkillSetFocus(id); });
    Route(Notification::FocusLost, kLevelEdits, [this](int) { OnSkillKillFocus(); });
}

int CSkillsDlg::RunModal(CEditorDlg& main) {
    main.CopySkillsOut(m_table, m_classIndex);
    const int result = DoModal();
    if (result == kIdOk) {
        // The commit comes first because CopySkillsIn is given m_levels, which still lacks the
        // dialog's edits until then.
        CommitLevels();
        // The remainder keeps the index inside the tables: a class index equal to kClassCount
        // would use entry 0. The same reduction is made wherever the tables are indexed.
        main.CopySkillsIn(m_table[m_classIndex % kClassCount], m_levels[m_classIndex % kClassCount]);
    }
    return result;
}

bool CSkillsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetText(kTreeFrame, QString::fromStdString(SkillTreeCaption(m_classIndex)));
    SetFonts();
    FillControls();
    return true;
}

void CSkillsDlg::SetFonts() {
    const QFont treeHeader = MakeFont(QString::fromLatin1(kTreeHeaderFace), kTreeHeaderPoints);
    for (int t = 0; t < kTreesPerClass; ++t) SetControlFont(kTreeHeaders[std::size_t(t)], treeHeader);
    SetControlFont(kInfoBox, MakeFont(QString::fromLatin1(kInfoBoxFace), kInfoBoxPoints));
}

// Fills m_values completely before UpdateData(false) sends it to the controls in one go. Texts
// typed but not yet read back are overwritten.
void CSkillsDlg::FillControls() {
    const ClassSkills& skills = m_table[m_classIndex % kClassCount];
    m_values.editLevels = LevelsInDisplayOrder(skills);
    SetText(kInfoBox, QString());
    for (int t = 0; t < kTreesPerClass; ++t) m_values.treeNames[std::size_t(t)] = skills.trees[std::size_t(t)].name;
    for (int k = 0; k < kDisplaySkills; ++k) m_values.skillLabels[std::size_t(k)] = SkillLabel(SlotAt(skills, k));
    UpdateData(false);
    // Each level edit is called after its skill, and says the skill's required level and
    // prerequisites (what the info box shows) as its description.
    for (int k = 0; k < kDisplaySkills; ++k) {
        // The edit, its label and the skill share the display index k, so kLevelEdits,
        // kSkillLabels and the order used by SlotAt must stay in step.
        const int edit = kLevelEdits[std::size_t(k)];
        SetAccessibleName(edit, QString::fromStdString(SkillName(SlotAt(skills, k))), kSkillLabels[std::size_t(k)]);
        if (QWidget* control = Control(edit))
            control->setAccessibleDescription(QString::fromStdString(SkillDescription(skills, k)));
    }
}

void CSkillsDlg::DoDataExchange(DataExchange& dx) { dx.Exchange(SkillsExchange(m_values, {kLevelEdits, kSkillLabels, kTreeHeaders})); }

void CSkillsDlg::OnSkillSetFocus(int controlId) {
    // An id that is not a level edit gives no index, and the info box keeps its text.
    const auto k = SkillOfLevelEdit(controlId);
    if (!k) return;
    SetText(kInfoBox, QString::fromStdString(SkillInfoText(m_table[m_classIndex % kClassCount], *k)));
}

void CSkillsDlg::OnSkillKillFocus() {
    // UpdateData can move the focus and so call this handler again while it is still running; the
    // flag ends that inner call at once.
    if (m_checking) return;
    m_checking = true;
    UpdateData(true);  // its outcome is not used
    m_checking = false;
}

void CSkillsDlg::OnOK() {
    if (m_checking) return;
    m_checking = true;
    // With the flag set, a level edit that loses focus during the base's OnOK starts no check of
    // its own.
    CDialog::OnOK();
    m_checking = false;
}

// Takes the levels from m_values, not from the controls, so the edits must have been read by
// UpdateData(true) beforehand.
void CSkillsDlg::CommitLevels() {
    const std::size_t c = m_classIndex % kClassCount;
    CommitDisplayLevels(m_table[c], m_levels[c], m_values.editLevels);
}

}  // namespace kestrune
