/*
 * Runs the inventory dialog on a working state that is prepared from the character, edited through
 * the controls and handed back only on OK. The rules are free functions over this state: the
 * handlers read controls into it, call a rule, and bring values, lists or enabled controls up to
 * date afterwards. Two flags guard against re-entry, because refusing a value moves the focus, and
 * a focus move can itself start another field check.
 */
#include "app/inventory/CInventoryDlg.h"

#include "app/NoticeBoxes.h"
#include "app/inventory/CGemConvertDlg.h"
#include "platform/ui/DataExchange.h"
#include "resources/Template110.h"

namespace kestrune {

using namespace ids110;

namespace {

// Where the exchange shows the dialog's values.
constexpr InventoryControls kControls{.countEquipped = kCountEquipped,
                                      .countBackpack = kCountBackpack,
                                      .countBelt = kCountBelt,
                                      .countStash = kCountStash,
                                      .countCube = kCountCube,
                                      .countTotal = kCountTotal,
                                      .socketBoxes = std::to_array(kSocketBoxes),
                                      .currentDurability = std::to_array(kCurrentDurability),
                                      .maximumDurability = std::to_array(kMaximumDurability),
                                      .groupBoxes = std::to_array(kGroupBoxes),
                                      .gemCounts = std::to_array(kGemCounts),
                                      .convertCount = kConvertCount};

// Gives the place of a control id in an id array, or the array's length when the id is not in it,
// so callers must test the result or combine it before using it as an index.
template <std::size_t N>
std::size_t IndexIn(const int (&ids)[N], int id) {
    for (std::size_t i = 0; i < N; ++i)
        if (ids[i] == id) return i;
    return N;
}

}  // namespace

CInventoryDlg::CInventoryDlg(QWidget* parent) : CDialog(Template110(), nullptr, parent) {
    Route(Notification::SelectionChanged, kFromList, PlainHandler([this] { OnSelChangeFrom(); }));
    // One handler serves the durability fields and the conversion count; the control id it
    // receives decides which check runs.
    const Handler leave = [this](int id) { OnEditKillFocus(id); };
    for (std::size_t row = 0; row < kDurabilityRowCount; ++row)
        Route(Notification::FocusLost, {kCurrentDurability[row], kMaximumDurability[row]}, leave);
    Route(Notification::FocusLost, kConvertCount, leave);
    Route(Notification::Command, kMaximizeDurabilities, PlainHandler([this] { OnMaximizeDurabilities(); }));
    Route(Notification::Command, kApplyConversion, PlainHandler([this] { OnApplyConversion(); }));
    for (const int id : kSocketBoxes) Route(Notification::Clicked, id, Handler([this](int i) { OnSocketClicked(i); }));
    for (const int id : kGemButtons) Route(Notification::Command, id, Handler([this](int i) { OnChangeSocketedGems(i); }));
}

int CInventoryDlg::RunModal(CharacterState& character) {
    Prepare(character);
    const int result = DoModal();
    // Before this call the edits exist only in the working state, so leaving with any other result
    // drops them, including gem changes already confirmed in the nested dialog.
    if (result == kIdOk) EndInventoryWithOk(character, m_state);
    m_state = InventoryState();  // the working copy lives only for this call
    return result;
}

bool CInventoryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const ListEntry& entry : TargetEntries(m_state.m_typeTable))
        SetItemData(kToList, AddString(kToList, QString::fromStdString(entry.text)), entry.data);
    ShowFromList();
    SetSelectedIndex(kFromList, 0);
    // The enabled flags are applied here once; later only the controls whose flag a command may
    // change, such as the apply button, are set again.
    for (std::size_t g = 0; g < kConvertGroupCount; ++g) EnableControl(kGroupBoxes[g], m_state.m_groupEnabled[g]);
    for (std::size_t row = 0; row < kDurabilityRowCount; ++row) {
        EnableControl(kCurrentDurability[row], m_state.m_rowEnabled[row]);
        EnableControl(kMaximumDurability[row], m_state.m_rowEnabled[row]);
    }
    EnableControl(kMaximizeDurabilities, m_state.m_maximizeEnabled);
    for (std::size_t p = 0; p < kSocketPositionCount; ++p) {
        EnableControl(kSocketBoxes[p], m_state.m_socketEnabled[p]);
        EnableControl(kGemButtons[p], m_state.m_gemButtonEnabled[p]);
    }
    UpdateData(false);
    return true;
}

void CInventoryDlg::DoDataExchange(DataExchange& dx) { dx.Exchange(InventoryExchange(m_state, kControls)); }

// Empties the list before filling it, because it also runs after a conversion, when the old
// entries are still there. The apply button is set here too, so that it stays in step with the
// entries.
void CInventoryDlg::ShowFromList() {
    ResetContent(kFromList);
    for (const ListEntry& entry : m_state.m_fromEntries)
        SetItemData(kFromList, AddString(kFromList, QString::fromStdString(entry.text)), entry.data);
    EnableControl(kApplyConversion, m_state.m_applyEnabled);
}

void CInventoryDlg::ShowNoticeAt(int controlId, const Notice& notice) {
    // Moving the focus below can make another field lose it and fail its own check; that second
    // notice is dropped here instead of opening a box on top of the first.
    if (m_state.m_inMessage) return;
    m_state.m_inMessage = true;
    FocusRefused(controlId);
    ShowBox(*this, notice);
    m_state.m_inMessage = false;
}

void CInventoryDlg::OnSelChangeFrom() {
    SelectFrom(m_state, SelectedIndex(kFromList));
    // The selection changes values in the state, which reach the controls only through this
    // exchange.
    UpdateData(false);
}

void CInventoryDlg::OnEditKillFocus(int controlId) {
    if (m_reading) return;  // the focus moved to a value the reading refused
    m_reading = true;
    UpdateData(true);  // a refused value does not stop the check below
    m_reading = false;
    // A durability field is in one of the two arrays, and the search in the other gives the
    // array's length. The smaller result is therefore the row: for the maximum field of row 2 the
    // searches give the length and 2, so row 2 is checked.
    const std::optional<Notice> notice =
        controlId == kConvertCount
            ? ConvertCountCheck(m_state, SelectedIndex(kFromList))
            : DurabilityCheck(m_state, std::min(IndexIn(kCurrentDurability, controlId), IndexIn(kMaximumDurability, controlId)));
    if (notice) ShowNoticeAt(controlId, *notice);
}

void CInventoryDlg::OnMaximizeDurabilities() {
    // Takes typed values into the state first; otherwise the exchange after the command would
    // overwrite them with older ones.
    UpdateData(true);
    MaximizeDurabilities(m_state);
    UpdateData(false);
}

void CInventoryDlg::OnApplyConversion() {
    UpdateData(true);
    // The list is rebuilt only when the conversion reports success; otherwise the entries and the
    // selection stay as they are.
    if (ApplyConversion(m_state, SelectedIndex(kFromList), SelectedIndex(kToList), DialogPrompts(*this)))
        ShowFromList();
}

void CInventoryDlg::OnSocketClicked(int controlId) {
    const std::size_t p = IndexIn(kSocketBoxes, controlId);
    if (p >= kSocketPositionCount) return;
    UpdateData(false);  // the box shows the member again while the question is up
    SocketClicked(m_state, SocketPosition(p), DialogPrompts(*this));
    // The answer may change whether the gems at this position can be edited, so the button follows
    // its flag before the box is shown again.
    EnableControl(kGemButtons[p], m_state.m_gemButtonEnabled[p]);
    UpdateData(false);
}

void CInventoryDlg::OnChangeSocketedGems(int controlId) {
    const std::size_t p = IndexIn(kGemButtons, controlId);
    if (p >= kSocketPositionCount) return;
    const auto position = SocketPosition(p);
    CGemConvertDlg gems(Window());
    GemChoice choice;
    // The choice is filled in only on OK, so it is used only then. The change goes into this
    // dialog's working state and reaches the character when this dialog ends with OK as well.
    if (gems.RunModal(position, GemFormsAt(m_state, position), choice) == kIdOk)
        ChangeSocketedGems(m_state, position, choice.count, choice.from, choice.to);
}

}  // namespace kestrune
