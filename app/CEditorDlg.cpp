// The main window: construction, routing, opening, the value exchange, switching the controls
// for a loaded character, the system menu and the end.
#include "app/CEditorDlg.h"

#include <QLabel>
#include <QMenu>

#include "app/EditHistory.h"
#include "app/NoticeBoxes.h"
#include "app/CoreText.h"
#include "app/QuietFocus.h"
#include "editing/Latin1TextProblem.h"
#include "editing/FieldChecks.h"
#include "editing/MainCommands.h"
#include "editing/MainExchange.h"
#include "editing/MainFields.h"
#include "resources/Template106Ids.h"
#include "editing/UnsavedEdits.h"
#include "platform/files/PosixFileServices.h"
#include "platform/ui/ComboSizing.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ResourceImages.h"
#include "resources/Template106.h"
#include "resources/Version.h"
#include "tables/TitleTable.h"

namespace kestrune {

namespace {

using namespace ids106;


// The buttons that loading switches; the value controls it switches are the field table's
// (SwitchedWithLoad).
constexpr int kSwitchedButtons[] = {
    kSave, kMaximizeAllStats, kMaximizeAllSkills, kMaximizeGold, kWaypointsQuests, kAlterSkills,
    kAlterInventory, kMiscellaneous,
};

constexpr int kEditMenuPosition = 1;

// The system menu after the window reduced it: Restore, Move, Minimize, Close.
constexpr int kRestorePosition = 0;
constexpr int kMovePosition = 1;
constexpr int kMinimizePosition = 2;

}  // namespace

CEditorDlg::CEditorDlg(FileServices* files)
    : CDialog(Template106(), &Menu105()),
      m_files(files ? *files : SystemFileServices()),
      m_state(NewCharacterState()),  // the values at construction, the tables built
      m_history(std::make_unique<EditHistory>(m_state, [this] { ShowCharacter(); })),
      m_minimizedIcon(LoadIcon(kMinimizedIcon)) {
    RouteHandlers();
    SetUpUndo();
}

CEditorDlg::~CEditorDlg() { DestroyWindow(); }

void CEditorDlg::RouteHandlers() {
    const auto plain = [this](void (CEditorDlg::*handler)()) {
        return PlainHandler([this, handler] { (this->*handler)(); });
    };
    // A handler that edits the character: each run is one step of the edit history, named
    // after the command or the field of control `id`.
    const auto edit = [this](int id, void (CEditorDlg::*handler)()) {
        return PlainHandler([this, id, handler] {
            EditStep step(*m_history, StepName(id));
            (this->*handler)();
        });
    };
    const auto command = [this](int id, PlainHandler handler) { Route(Notification::Command, id, std::move(handler)); };
    command(kLoad, plain(&CEditorDlg::OnLoad));
    command(kSave, plain(&CEditorDlg::OnSave));
    command(kSaveAs, plain(&CEditorDlg::OnSaveAs));
    command(kRestoreBackup, plain(&CEditorDlg::OnRestoreBackup));
    command(kReload, plain(&CEditorDlg::OnReload));
    command(kExit, plain(&CEditorDlg::OnExit));
    command(kMaximizeAllStats, edit(kMaximizeAllStats, &CEditorDlg::OnMaximizeAllStats));
    command(kMaximizeAllSkills, edit(kMaximizeAllSkills, &CEditorDlg::OnMaximizeAllSkills));
    command(kMaximizeGold, edit(kMaximizeGold, &CEditorDlg::OnMaximizeGold));
    command(kWaypointsQuests, plain(&CEditorDlg::OnWaypointsQuests));
    command(kAlterSkills, edit(kAlterSkills, &CEditorDlg::OnAlterSkills));
    command(kAlterInventory, edit(kAlterInventory, &CEditorDlg::OnAlterInventory));
    command(kMiscellaneous, plain(&CEditorDlg::OnMiscellaneous));
    command(kHtmlHelp, plain(&CEditorDlg::OnHtmlHelp));
    command(kUndo, plain(&CEditorDlg::OnUndo));
    command(kRedo, plain(&CEditorDlg::OnRedo));

    Route(Notification::SelectionChanged, kClassList, edit(kClassList, &CEditorDlg::OnSelChangeClass));
    Route(Notification::SelectionChanged, kTitleList, edit(kTitleList, &CEditorDlg::OnSelChangeTitle));
    Route(Notification::SelectionChanged, kHardcoreList, edit(kHardcoreList, &CEditorDlg::OnSelChangeHardcore));
    Route(Notification::SelectionChanged, kLocationList, edit(kLocationList, &CEditorDlg::OnSelChangeLocation));
    Route(Notification::Clicked, kStatPointsBox, edit(kStatPointsBox, &CEditorDlg::OnStatPointsClicked));
    Route(Notification::Clicked, kSkillPointsBox, edit(kSkillPointsBox, &CEditorDlg::OnSkillPointsClicked));

    const Handler leave = [this](int id) {
        EditStep step(*m_history, StepName(id));
        OnFieldKillFocus(id);
    };
    for (const FieldEntry& field : MainFields())
        if (CheckedWhenLeft(field)) Route(Notification::FocusLost, ControlOf(field.id), leave);
}

CHyperLink& CEditorDlg::Link(int id) {
    switch (id) {
    case kLogoLink: return m_logoLink;
    case kFanSiteLink: return m_fanSiteLink;
    case kHomePageLink: return m_homePageLink;
    case kMailLink: return m_mailLink;
    default: return m_helpLink;
    }
}

// ---- Opening ------------------------------------------------------------------------------

bool CEditorDlg::OnInitDialog() {
    // The controls exist now; the links are bound and the initial values shown.
    for (int id : {kLogoLink, kFanSiteLink, kHomePageLink, kMailLink, kHelpLink}) Link(id).Attach(*this, id);
    CDialog::OnInitDialog();

    m_windowIcon = LoadIcon(kWindowIcon);
    SetIcon(m_windowIcon, true);
    SetIcon(m_windowIcon, false);

    // A click on "Save changes" leaves the focus in the field being typed in: the save takes that
    // field itself, as every other way of saving does, and its check runs once.
    Control(kSave)->setFocusPolicy(Qt::TabFocus);

    ReduceSystemMenu();
    SetWindowTitle(QStringLiteral("Kestrune v") + QString::fromLatin1(kVersion));
    SizeDropDowns();
    SetUpLinks();
    InstallUndoKeys();
    ShowRecentCharacters();
    // Files may go while the window is open: the entries are looked at again each time.
    if (QMenu* recent = SubMenu(kRecentMenu))
        QObject::connect(recent, &QMenu::aboutToShow, recent, [this] { ShowRecentCharacters(); });
    // The experience and skill tables were built with the working state (NewCharacterState).
    return true;
}

void CEditorDlg::ReduceSystemMenu() {
    // By position on the standard menu: Size, then Maximize, then the separator that followed it.
    SystemMenu& menu = SystemMenuModel();
    menu.DeleteAt(2);
    menu.DeleteAt(3);
    menu.DeleteAt(3);
    menu.SetGreyedAt(kRestorePosition, true);
}

void CEditorDlg::SizeDropDowns() {
    SizeComboDropDown(DropDown(kTitleList), 4);
    for (int id : {kClassList, kLocationList, kHardcoreList}) SizeComboDropDown(DropDown(id), ItemCount(id));
}

// ---- The system menu and the minimized window ----------------------------------------------

void CEditorDlg::OnSystemCommand(SystemCommand command) {
    SystemMenu& menu = SystemMenuModel();
    if (command == SystemCommand::Minimize) {
        menu.SetGreyedAt(kRestorePosition, false);
        menu.SetGreyedAt(kMovePosition, true);
        menu.SetGreyedAt(kMinimizePosition, true);
    } else if (command == SystemCommand::Restore) {
        menu.SetGreyedAt(kRestorePosition, true);
        menu.SetGreyedAt(kMovePosition, false);
        menu.SetGreyedAt(kMinimizePosition, false);
    }
}

// ---- The value exchange -------------------------------------------------------------------

void CEditorDlg::DoDataExchange(DataExchange& dx) {
    // The focus goes to a refused control: the field it leaves is not being left by the user.
    QuietFocus quiet(*this);
    // A refused value stays in its member; it is no step (EditHistory::RefuseStep).
    if (!dx.Exchange(MainExchange(m_state, ControlOf), Controls()) && dx.Saving()) m_history->RefuseStep();
}

ControlReader CEditorDlg::Controls() {
    ControlReader controls = ReadControls(*this);
    // The name is 8-bit Latin-1: a letter it cannot hold is refused, never turned into '?'.
    controls.refusal = [this](int id) -> std::optional<std::string> {
        if (id != kName) return std::nullopt;
        return Latin1TextProblem(Text(kName).toStdString());
    };
    return controls;
}

// ---- Switching the controls for a loaded character ----------------------------------------

void CEditorDlg::EnableCharacterControls(bool enable) {
    ShowValues();

    // Gold above the loaded level's limits: warn, then lower both to the limits.
    if (m_state.m_goldOverLimit) {
        ShowNotice(GoldWarningNotice());
        FinishGoldCorrection(m_state);
        ShowValues();
    }

    {
        // A disabled control gives its focus away; that is no user leaving a field.
        QuietFocus quiet(*this);
        for (int id : kSwitchedButtons) EnableControl(id, enable);
        for (const FieldEntry& field : MainFields())
            if (SwitchedWithLoad(field)) EnableControl(ControlOf(field.id), enable);
        EnableMenuItem(kSave, enable);
        EnableMenuItem(kSaveAs, enable);
        EnableMenuItem(kReload, enable);
        EnableMenuPopup(kEditMenuPosition, enable);
        DrawMenuBar();

        const PointsEditsEnabled points = PointsEditsForMask(m_state.statMaskLow, enable);
        EnableControl(kStatPointsEdit, points.statPoints);
        EnableControl(kSkillPointsEdit, points.skillPoints);
    }
    EnableControl(kStatPointsBox, true);
    EnableControl(kSkillPointsBox, true);
}

void CEditorDlg::FillTitleList() {
    const TitleList list =
        kestrune::FillTitleList(m_state.m_classIndex, m_state.m_status, m_state.m_title, m_state.m_titleItemData);
    ResetContent(kTitleList);
    for (int entry = 0; entry < list.entryCount; ++entry) {
        const std::string_view text = list.texts[std::size_t(entry)];
        const int index = AddString(kTitleList, QString::fromLatin1(text.data(), qsizetype(text.size())));
        SetItemData(kTitleList, index, list.itemData[std::size_t(entry)]);
    }
    SetSelectedIndex(kTitleList, list.selected);
}

void CEditorDlg::ShowListsAndBoxes() {
    SetSelectedIndex(kHardcoreList, LoadedHardcoreEntry(m_state.m_status));
    SetSelectedIndex(kClassList, m_state.m_classIndex);
    FillTitleList();
    SetCheck(kStatPointsBox, int(m_state.m_hasStatPoints));
    SetCheck(kSkillPointsBox, int(m_state.m_hasSkillPoints));
}

MessageResult CEditorDlg::ShowNotice(const Notice& notice) { return ShowBox(*this, notice); }

// ---- Ending -------------------------------------------------------------------------------

void CEditorDlg::OnOK() {}

bool CEditorDlg::MayDropEdits(DropsEdits command, const std::string& fileName) {
    // The fields count as the exchange would take them; the state itself is not changed.
    CharacterState taken = m_state;
    kestrune::TakeValues(taken, Controls(), ControlOf);
    if (!HasUnsavedEdits(taken, m_savedForm)) return true;
    switch (MessageBox(QString::fromStdString(UnsavedEditsQuestion(command, fileName)), QtText(captions::kWarning),
                       MessageIcon::None, MessageButtons::SaveDiscardCancel)) {
    case MessageResult::Discard: return true;
    case MessageResult::Save: return SaveChanges();
    default: return false;
    }
}

void CEditorDlg::OnExit() {
    if (MayDropEdits(DropsEdits::Close)) EndDialog(0);
}

void CEditorDlg::OnCancel() {
    if (MayDropEdits(DropsEdits::Close)) CDialog::OnCancel();
}

void CEditorDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_state.m_fileImage.clear();
    m_state.m_fileImage.shrink_to_fit();
}

}  // namespace kestrune
