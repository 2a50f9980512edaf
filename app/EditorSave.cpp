// Saving and restoring: the window takes its values and hands the questions and reports of
// the saving roads to message boxes. Before either writes over the file the window loaded, it
// asks when that file has changed on disk since.
#include "app/FilePreviews.h"
#include "app/CEditorDlg.h"
#include "app/CoreText.h"
#include "app/EditHistory.h"
#include "app/EditorTexts.h"
#include "app/WindowSaveDialogs.h"
#include "editing/UnsavedEdits.h"
#include "messages/Captions.h"
#include "saving/ChangedOnDisk.h"
#include "saving/RestoreBackup.h"
#include "saving/SaveNames.h"
#include "saving/SaveRoad.h"
#include "platform/ui/Services.h"

namespace kestrune {

void CEditorDlg::OnSave() { SaveChanges(); }

bool CEditorDlg::SaveChanges() {
    // A value the exchange has just refused (its message shown, the focus on it) is not
    // written: a number out of its range would reach the file cut to its field's width.
    {
        EditStep step(*m_history, TypedFieldName());  // a value the save takes is a step like any other
        if (!TakeValues()) return false;
    }
    if (!MayWriteOverLoadedFile(WriteOverLoaded::Save, m_state.m_filePath)) return false;
    // The file as the user has agreed to write over it: the save looks at it again, holding it,
    // right before it replaces it (another save, or the game saving, is not written over).
    FileIdentity agreed;
    const bool known = m_state.m_filePath == m_loadedPath && m_files.IdentifyFile(m_loadedPath, agreed).ok();
    WindowSaveDialogs dialogs(*this);
    const SaveOutcome outcome = SaveCharacter(m_state, m_files, dialogs, known ? std::optional(agreed) : std::nullopt);
    if (outcome != SaveOutcome::Saved && outcome != SaveOutcome::Renamed) return false;
    m_savedForm = SavedForm(m_state);
    // A rename leaves the loaded file as it was; a save put the saved form in its place.
    if (outcome == SaveOutcome::Saved) m_loadedIdentity = IdentityAfterWrite(m_files, m_state.m_filePath, m_savedForm);
    return true;
}

bool CEditorDlg::HoldsFile(const std::string& path) {
    return m_state.loaded() && (path == m_loadedPath || m_files.SameFile(path, m_loadedPath));
}

bool CEditorDlg::MayWriteOverLoadedFile(WriteOverLoaded write, const std::string& path) {
    // A file gone since is not asked about: the save says it no longer exists, a restore makes
    // it again.
    if (!m_state.loaded() || LookAgain(m_files, path, m_loadedIdentity) != DiskLook::Changed) return true;
    const ChangedFileQuestion question = ChangedOnDiskQuestion(path, write);
    Choice choice{QString::fromStdString(question.text), QtText(captions::kWarning), MessageIcon::Exclamation, {},
                  int(question.defaultAnswer), int(question.escapeAnswer)};
    for (const std::string_view answer : question.answers) choice.answers << QtText(answer);
    switch (ChangedFileAnswer(ShowChoice(choice, Window()))) {
    case ChangedFileAnswer::WriteOver: return true;
    case ChangedFileAnswer::Reload: LoadChosenFile(QString::fromStdString(path)); return false;
    case ChangedFileAnswer::Cancel: return false;
    }
    return false;
}

void CEditorDlg::OnRestoreBackup() {
    if (!LookUpSaveFolder()) return;

    OpenFileRequest request;
    request.filter = QString::fromLatin1(editor_texts::kBackupFilter);
    request.title = QString::fromLatin1(editor_texts::kRestoreTitle);
    request.places = m_savePlaces;
    request.previewName = QString::fromLatin1(editor_texts::kBackupPreviewName);
    request.acceptLabel = QString::fromLatin1(editor_texts::kRestoreAccept);
    request.preview = [this](const QString& path) { return BackupPreviewText(m_files, path.toStdString()); };
    const auto chosen = CurrentServices().fileDialogs->OpenFile(request, Window());
    if (!chosen) return;
    const std::string backup = chosen->path.toStdString();

    // A restore of the file the window holds replaces it, and the window then loads it again
    // (so that a save cannot write the old working state over the restore): the edits go, and
    // whatever the file has become on disk is written over.
    const bool ontoLoadedFile = HoldsFile(BackupCharacterFile(backup));
    if (ontoLoadedFile) {
        if (!MayDropEdits(DropsEdits::Restore, FileNameOfPath(backup))) return;
        if (!MayWriteOverLoadedFile(WriteOverLoaded::Restore, m_loadedPath)) return;
    }

    // The backup's path is not taken as the loaded file's: a later save still goes to the
    // character file.
    WindowSaveDialogs dialogs(*this);
    const RestoreResult restored = RestoreBackup(backup, m_files, dialogs);
    if (restored == RestoreOutcome::Restored && ontoLoadedFile) LoadChosenFile(QString::fromStdString(m_loadedPath));
}

}  // namespace kestrune
