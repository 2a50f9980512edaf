#pragma once
// CEditorDlg: the main window (template 106, menu 105). It owns the working state of the
// character and moves values between that state and the controls; every rule it applies is
// the core's (charfile/, tables/).
#include <QIcon>
#include <QString>
#include <memory>
#include <set>
#include <string>

#include "charfile/CharacterState.h"
#include "exchange/Exchange.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CHyperLink.h"
#include "platform/ui/FileDialogSidebar.h"
#include "saving/FileIdentity.h"

namespace kestrune {

class EditHistory;
class FileServices;
struct Notice;
struct SaveTarget;
enum class DropsEdits;
enum class WriteOverLoaded;

class CEditorDlg : public CDialog {
public:
    // `files`: where loading, saving and restoring read and write (the system's by default).
    explicit CEditorDlg(FileServices* files = nullptr);
    ~CEditorDlg() override;

    // The working state (for the sub-editors and for tests).
    CharacterState& State() { return m_state; }
    const CharacterState& State() const { return m_state; }

    // The help page the "Read Help file" link opens, fixed when the window opened.
    const QString& HelpFilePath() const { return m_helpFilePath; }
    // The save folder the last lookup found ("." when the registry had none).
    const std::string& SaveFolder() const { return m_saveFolder; }
    const QIcon& MinimizedIcon() const { return m_minimizedIcon; }
    CHyperLink& Link(int id);

    // The exchange, both directions (DoDataExchange). TakeValues returns false when a value
    // was refused (its message has been shown and the focus moved to it).
    void ShowValues() { UpdateData(false); }
    bool TakeValues() { return UpdateData(true); }

    // Switches the controls for a character being loaded (false) or loaded (true).
    void EnableCharacterControls(bool enable);

    // The handlers of the routing table, callable directly.
    void OnLoad();
    // The rest of loading once a file is chosen (its full path): reading, the checks, the
    // values. The command line's file comes in here too.
    void LoadChosenFile(const QString& path);
    void OnSave();
    // The save command; true when the character was saved (or saved under its new name).
    bool SaveChanges();
    // File > Save character as: the character written to a file the player names, which the
    // window then holds.
    void OnSaveAs();
    void OnRestoreBackup();
    // File > Reload from disk: the loaded file read again, after the unsaved-edits question.
    void OnReload();
    // An entry of File > Recent characters: that file loaded, after the same question.
    void OnOpenRecent(const QString& path);
    void OnExit();
    void OnMaximizeAllStats();
    void OnMaximizeAllSkills();
    void OnMaximizeGold();
    void OnWaypointsQuests();
    void OnAlterSkills();
    void OnAlterInventory();
    void OnMiscellaneous();
    void OnSelChangeClass();
    void OnSelChangeTitle();
    void OnSelChangeHardcore();
    // The location the list now selects, taken at once, so that a command's ShowValues after
    // it shows the choice and the choice is a step of its own.
    void OnSelChangeLocation();
    void OnStatPointsClicked();
    void OnSkillPointsClicked();
    // True when nothing was refused: neither by the exchange nor by the field's own check.
    bool OnFieldKillFocus(int controlId);
    void OnHtmlHelp();
    // Edit > Undo and Redo: the working state before the last step the user made, or after the
    // step last undone, in every control (EditHistory.h).
    void OnUndo();
    void OnRedo();

    // The skills dialog's copies: the whole skill table and the class index out; one class's
    // skills and its 30 levels in file order back, into both copies of the levels.
    void CopySkillsOut(SkillTable& table, std::uint16_t& classIndex);
    void CopySkillsIn(const ClassSkills& skills, const std::array<std::uint8_t, kSkillsPerClass>& levels);

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;  // nothing: Enter never closes the window
    void OnCancel() override;  // Escape and the close box: asks first when edits are not saved
    void OnDestroy() override;
    void OnSystemCommand(SystemCommand command) override;  // the system-menu update

private:
    void RouteHandlers();
    void ReduceSystemMenu();
    void SizeDropDowns();
    void SetUpLinks();
    void FillTitleList();
    // What the exchange does not show: the class, title and hardcore lists and the points boxes.
    void ShowListsAndBoxes();
    // The whole working state in the controls, as after a load (undo and redo).
    void ShowCharacter();
    void SetUpUndo();
    // File > Recent characters as the settings hold them now.
    void ShowRecentCharacters();
    // The name of a step made through control or command `id`: its field's label, or the
    // command's text ("Strength", "Alter Inventory").
    static QString StepName(int id);
    // The label of the first field that holds typing not taken yet (what a save takes).
    QString TypedFieldName() const;
    void InstallUndoKeys();
    // True when the edit shows something else than the working state: typing not taken yet.
    bool HoldsUntakenTyping(int controlId) const;
    // The first steps of loading and restoring; false when the user declined to go on.
    bool LookUpSaveFolder();
    // Every save starts here: the focused field taken as leaving it would take it, then all
    // fields, as one step; false when a value was refused (nothing may be saved then).
    bool TakeValuesForSave();
    // The check of the field that has the focus, as when it is left (OnFieldKillFocus); true
    // when the focus is on no such field.
    bool LeaveFocusedField();
    // The values taken, the core's save sequence to `target` (SaveRoad.h); true when saved.
    bool SaveTo(SaveTarget target);
    // The controls as the exchange reads them, refusing a name that Latin-1 cannot hold.
    ControlReader Controls();
    // True when `command` may drop the window's edits: nothing unsaved, or the user chose to
    // discard them, or to save them and the save happened (UnsavedEdits.h).
    bool MayDropEdits(DropsEdits command, const std::string& fileName = {});
    // Before `write` goes over `path`, the loaded file: true when the file is as it was
    // loaded, or the user chose to write over it; a reload the user chose is done here
    // (ChangedOnDisk.h).
    bool MayWriteOverLoadedFile(WriteOverLoaded write, const std::string& path);
    // True when `path` is the file the window loaded.
    bool HoldsFile(const std::string& path);
    MessageResult ShowNotice(const Notice& notice);

    FileServices& m_files;
    CharacterState m_state;
    std::unique_ptr<EditHistory> m_history;  // the steps since the last load
    // What a save would have written right after the last load or save (UnsavedEdits.h).
    std::vector<std::uint8_t> m_savedForm;
    // The file the last successful load read, and what it was then (after a save: what the
    // save wrote).
    std::string m_loadedPath;
    FileIdentity m_loadedIdentity;
    std::string m_saveFolder = ".";
    QList<SidebarPlace> m_savePlaces;  // the save folders of every Wine prefix found, for the dialogs
    QString m_helpFilePath;
    QIcon m_minimizedIcon;
    QIcon m_windowIcon;

    CHyperLink m_logoLink;      // ids106::kLogoLink
    CHyperLink m_fanSiteLink;   // ids106::kFanSiteLink
    CHyperLink m_homePageLink;  // ids106::kHomePageLink
    CHyperLink m_mailLink;      // ids106::kMailLink
    CHyperLink m_helpLink;      // ids106::kHelpLink

    // Focus moves that the window makes itself and that are not a user leaving a field:
    // controls disabled while a character is loaded, and the exchange moving the focus to the
    // value it has just refused (its message must not come twice).
    int m_quietFocus = 0;
    // The fields whose check is under way: a check that moves the focus back to its field makes
    // the field the user went to run its check in turn, but never the same check again.
    std::set<int> m_checksUnderWay;

    friend class QuietFocus;
    friend class UndoKeys;
};

}  // namespace kestrune
