#pragma once
// CSkillsDlg: the skills dialog (template 109). It works on its own copy of the skill table
// and of the class index; only OK with valid values in all 30 level edits hands the levels
// of that class back to the main window. Every rule it shows is the core's (editing/SkillRules).
#include <array>
#include <cstdint>
#include <string>

#include "editing/SkillRules.h"
#include "editing/SkillsExchange.h"
#include "platform/ui/CDialog.h"

namespace kestrune {

class CEditorDlg;

class CSkillsDlg : public CDialog {
public:
    // `parent`: the window the dialog opens over (the main window's), or none.
    explicit CSkillsDlg(QWidget* parent = nullptr);

    // Copies the table and the class in from `main`, runs the dialog and, on OK, commits the
    // levels and hands them back. Returns kIdOk or kIdCancel.
    virtual int RunModal(CEditorDlg& main);

    void SetFonts();
    void FillControls();
    void CommitLevels();
    void OnSkillSetFocus(int controlId);
    void OnSkillKillFocus();

    // The dialog's state (tests).
    const DisplayLevels& EditLevels() const { return m_values.editLevels; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;  // the base's, under the same guard as a level edit's check

private:
    // The info box is control kInfoBox (1088), reached by its number like every control.
    // The labels' and headers' texts and the 30 levels of the edits (m_skillLabels,
    // m_treeNames, m_editLevels), exchanged by the core's table for this dialog.
    SkillsDialogValues m_values;
    std::uint16_t m_classIndex = 0;
    SkillLevels m_levels = {};
    SkillTable m_table = {};

    // A check under way (a level edit left, or OK): the focus moving back to a refused edit
    // makes the edit it leaves lose the focus, which runs no second check and no second box.
    bool m_checking = false;
};

}  // namespace kestrune
