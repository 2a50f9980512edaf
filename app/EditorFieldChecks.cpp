// Leaving a field of the main window: the whole exchange, then the check of that field. Every
// save takes the field that has the focus the same way first.
#include "app/CEditorDlg.h"
#include "app/EditHistory.h"
#include "editing/FieldChecks.h"
#include "editing/MainCommands.h"
#include "resources/Template106.h"

namespace kestrune {

bool CEditorDlg::OnFieldKillFocus(int controlId) {
    if (m_quietFocus > 0 || m_checksUnderWay.contains(controlId)) return true;
    m_checksUnderWay.insert(controlId);

    // Whatever the exchange took is checked, even after it refused a value.
    const bool taken = TakeValues();
    // Only the controls of fields checked when left are routed here.
    const FieldCheckResult result = CheckLeftField(m_state, *ids106::FieldOfControl(controlId));
    if (result.refused) m_history->RefuseStep();

    if (result.showValues) ShowValues();
    if (result.hardcoreRestored) {
        SetSelectedIndex(ids106::kHardcoreList, HardcoreEntry(m_state.m_status));
        FillTitleList();
    }
    // Moving the focus makes the field the user went to lose it: its check runs now, before
    // the message. A gold warning under way (m_goldOverLimit) is not repeated by it.
    if (result.focusField) FocusRefused(ids106::ControlOf(*result.focusField));
    if (result.notice) ShowNotice(*result.notice);
    if (result.goldWarning) {
        FinishGoldCorrection(m_state);
        ShowValues();
    }

    m_checksUnderWay.erase(controlId);
    return taken && !result.refused && !result.hardcoreRestored;
}

bool CEditorDlg::LeaveFocusedField() {
    const int id = ControlId(Window()->focusWidget());
    const auto field = ids106::FieldOfControl(id);
    if (!field || !CheckedWhenLeft(FieldOf(*field))) return true;
    return OnFieldKillFocus(id);
}

}  // namespace kestrune
