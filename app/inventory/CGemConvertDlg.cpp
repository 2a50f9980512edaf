/*
 * Lets the user pick one of an item's gems and what to convert it to, with the decisions left to
 * the core's rules. Prepare builds the state, OnInitDialog fills both lists from it, and OnOK
 * passes the two selections to DecideGems. An accepted choice waits in m_chosen until RunModal
 * hands it to the caller.
 */
#include "app/inventory/CGemConvertDlg.h"

#include <QWidget>

#include "app/NoticeBoxes.h"
#include "platform/ui/DataExchange.h"
#include "resources/Template111.h"

namespace kestrune {

using namespace ids111;

CGemConvertDlg::CGemConvertDlg(QWidget* parent) : CDialog(Template111(), nullptr, parent) {
    Route(Notification::SelectionChanged, kFromList, PlainHandler([this] { OnSelChangeFrom(); }));
}

void CGemConvertDlg::Prepare(SocketPosition position, std::vector<std::uint16_t> gemForms) {
    m_state = OpenGemConvert(position, std::move(gemForms));
    // The dialog object can be run again, so a choice from an earlier run is dropped here.
    m_chosen.reset();
}

int CGemConvertDlg::RunModal(SocketPosition position, std::vector<std::uint16_t> gemForms, GemChoice& choice) {
    Prepare(position, std::move(gemForms));
    const int result = DoModal();
    // On any other result the caller's choice keeps the value it had.
    if (result == kIdOk && m_chosen) choice = *m_chosen;
    return result;
}

bool CGemConvertDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The data is attached at the index AddString returns, so each row carries the data of its own
    // entry.
    for (const ListEntry& entry : m_state.m_fromEntries)
        SetItemData(kFromList, AddString(kFromList, QString::fromStdString(entry.text)), entry.data);
    for (const ListEntry& entry : GemTargetEntries(m_state.m_gemTable))
        SetItemData(kToList, AddString(kToList, QString::fromStdString(entry.text)), entry.data);
    SetSelectedIndex(kFromList, 0);
    // The list of the item's gems is named after the caption above it, which is set only now.
    if (QWidget* list = Control(kFromList)) list->setAccessibleName(QString::fromStdString(m_state.m_caption));
    UpdateData(false);
    return true;
}

void CGemConvertDlg::DoDataExchange(DataExchange& dx) { dx.Exchange(GemConvertExchange(m_state, {kCaption, kConvertCount})); }

void CGemConvertDlg::OnSelChangeFrom() {
    SelectGemFrom(m_state, SelectedIndex(kFromList));
    // Shows what SelectGemFrom changed in the state.
    UpdateData(false);
}

void CGemConvertDlg::OnOK() {
    UpdateData(true);  // a refused value does not stop the checks below
    const GemDecision decision =
        DecideGems(m_state, SelectedIndex(kFromList), SelectedIndex(kToList), DialogPrompts(*this));
    // A refusal returns before the base's OnOK, so the dialog stays open for another try.
    if (const auto& refusal = decision.refusal) {
        if (refusal->focusCount) FocusRefused(kConvertCount);
        ShowBox(*this, refusal->notice);
        return;
    }
    // With neither a refusal nor a choice the dialog also stays open, but without a box.
    if (!decision.choice) return;
    m_chosen = decision.choice;
    CDialog::OnOK();
}

}  // namespace kestrune
