#pragma once
// CGemConvertDlg: the gem-conversion dialog (template 111) for the socketed gems of one item.
// Its rules are the core's (editing/GemConvertRules.h); it shows them and reads the controls.
#include <optional>
#include <vector>

#include "editing/GemConvertRules.h"
#include "platform/ui/CDialog.h"

namespace kestrune {

class CGemConvertDlg : public CDialog {
public:
    explicit CGemConvertDlg(QWidget* parent = nullptr);

    // Runs the dialog for the item at `position` with its gems' record forms in socket order.
    // The choice is written only when the dialog ends with OK.
    int RunModal(SocketPosition position, std::vector<std::uint16_t> gemForms, GemChoice& choice);

    // For tests: what RunModal sets up before the window opens, and what OK chose.
    void Prepare(SocketPosition position, std::vector<std::uint16_t> gemForms);
    const GemConvertState& State() const { return m_state; }
    const std::optional<GemChoice>& Chosen() const { return m_chosen; }

    void OnSelChangeFrom();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    GemConvertState m_state;
    std::optional<GemChoice> m_chosen;
};

}  // namespace kestrune
