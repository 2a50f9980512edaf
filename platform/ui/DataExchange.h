#pragma once
// The value exchange between a dialog's controls and its members, in both directions, run over
// a table of the core's generic exchange (exchange/Exchange.h: the kinds, their number rules and
// standard messages). Showing fills each control from the table. Saving reads each control
// through the core's rules; a refused value shows the core's message (caption: the application's
// name, exclamation icon, OK), then the focus moves to the control and an edit's whole text is
// selected, and the exchange is failed: every later call does nothing and returns false.
//
//   void CMyDlg::DoDataExchange(DataExchange& dx) {
//       dx.Exchange({TextField(kNameEdit, m_name, kNameLimit),
//                    ByteField(kLevelEdit, m_level, ExchangeRange{1, kMaxLevel}),
//                    CheckField(kSomeBox, m_flag)});
//   }
#include <QString>
#include <initializer_list>
#include <span>

#include "exchange/Exchange.h"

namespace kestrune {

class CDialog;

// The dialog's controls as the exchange reads them: edits in the field's coding, a check box
// checked when its state is 1, a list's selected entry. Also for reading them outside an
// exchange (the reader refers to `dialog`).
ControlReader ReadControls(CDialog& dialog);

class DataExchange {
public:
    DataExchange(CDialog& dialog, bool saveAndValidate);

    bool Saving() const { return m_saving; }
    bool Failed() const { return m_failed; }
    CDialog& Dialog() const { return m_dialog; }

    // Runs `table` over the dialog's controls in the direction of this exchange. Returns false
    // when a value was refused (or an earlier call failed).
    bool Exchange(std::span<const ExchangeField> table);
    bool Exchange(std::initializer_list<ExchangeField> table) {
        return Exchange(std::span<const ExchangeField>(table.begin(), table.size()));
    }
    // The same, saving through `controls` (ReadControls of the dialog with checks of one's own
    // added, such as a `refusal`); showing ignores it.
    bool Exchange(std::span<const ExchangeField> table, const ControlReader& controls);

    // Refuses the control with `message` as the standard messages do (for checks of one's own).
    void Fail(int id, const QString& message);

private:
    void Show(const ExchangeField& field);

    CDialog& m_dialog;
    bool m_saving;
    bool m_failed = false;
};

}  // namespace kestrune
