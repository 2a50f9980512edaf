#pragma once
// CInventoryDlg: the inventory dialog (template 110) over a working copy of the character's
// item records. Its rules are the core's (editing/InventoryRules.h); the dialog shows the state
// they keep, reads the controls into it and shows what they say. Nothing reaches the
// character before OK.
#include "charfile/CharacterState.h"
#include "editing/InventoryRules.h"
#include "platform/ui/CDialog.h"

namespace kestrune {

class CInventoryDlg : public CDialog {
public:
    explicit CInventoryDlg(QWidget* parent = nullptr);

    // Copies the records out, runs the dialog and, when it ends with OK, commits the
    // equipment and hands the records back. Returns the dialog's result.
    int RunModal(CharacterState& character);

    // For tests: the working copy RunModal takes before the window opens, and the state.
    void Prepare(const CharacterState& character) { m_state = OpenInventory(character); }
    const InventoryState& State() const { return m_state; }

    // The handlers of the routing table.
    void OnSelChangeFrom();
    void OnEditKillFocus(int controlId);
    void OnMaximizeDurabilities();
    void OnApplyConversion();
    void OnSocketClicked(int controlId);
    void OnChangeSocketedGems(int controlId);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void ShowFromList();
    void ShowNoticeAt(int controlId, const Notice& notice);

    InventoryState m_state;
    bool m_reading = false;  // a kill-focus handler is reading the controls
};

}  // namespace kestrune
