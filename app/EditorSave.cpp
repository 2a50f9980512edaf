// Saving and restoring: the window takes its values (the focused field first, as leaving it
// would) and hands the questions and reports of the saving roads to message boxes. The save's
// sequence is the core's (SaveRoad.h), which asks when the loaded file has changed on disk;
// before a restore writes over that file, the window asks the same question itself.
#include "app/FilePreviews.h"
#include "app/RecentCharacters.h"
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

bool CEditorDlg::TakeValuesForSave() {
    // The field being typed in is taken as leaving it takes it (its check may move other values
    // or refuse it), then every field. A refused value (its message shown, its text selected)
    // is not written: a number out of its range would reach the file cut to its field's width.
    EditStep step(*m_history, TypedFieldName());  // a value the save takes is a step like any other
    return LeaveFocusedField() && TakeValues();
}

bool CEditorDlg::SaveChanges() {
    if (!TakeValuesForSave()) return false;
    return SaveTo(SaveTarget{});
}

void CEditorDlg::OnSaveAs() {
    if (!m_state.loaded() || !TakeValuesForSave()) return;
    OpenFileRequest request;
    request.forSaving = true;
    request.filter = QString::fromLatin1(editor_texts::kSaveGameFilter);
    request.defaultExtension = QString::fromLatin1(editor_texts::kSaveGameExtension);
    request.title = QString::fromLatin1(editor_texts::kSaveAsTitle);
    request.folder = QString::fromStdString(FolderOfPath(m_loadedPath));
    request.places = m_savePlaces;
    const auto chosen = CurrentServices().fileDialogs->OpenFile(request, Window());
    if (!chosen) return;
    // A file there is replaced after the plan's own question, which stands in for --force.
    SaveTarget target;
    target.kind = SaveTarget::Kind::File;
    target.path = chosen->path.toStdString();
    target.force = true;
    SaveTo(target);
}

bool CEditorDlg::SaveTo(SaveTarget target) {
    // The file as loaded (or last saved), which the save looks at again before and after its
    // question; none when the window's path is not the loaded file's.
    if (m_state.m_filePath == m_loadedPath) target.loadedIdentity = m_loadedIdentity;
    WindowSaveDialogs dialogs(*this);
    const SaveResult saved = SaveCharacter(m_state, m_files, dialogs, target);
    if (saved.reloadChosen) LoadChosenFile(QString::fromStdString(m_state.m_filePath));
    if (saved.outcome != SaveOutcome::Saved && saved.outcome != SaveOutcome::Renamed) return false;
    m_savedForm = SavedForm(m_state);
    // A rename leaves the loaded file as it was. A save put the saved form in its place; one to
    // another file makes that file the one the window holds.
    if (saved.outcome != SaveOutcome::Saved) return true;
    if (target.kind == SaveTarget::Kind::File) {
        m_state.m_filePath = m_loadedPath = saved.written;
        ShowValues();
        RememberRecentCharacter(QString::fromStdString(saved.written));
        ShowRecentCharacters();
    }
    m_loadedIdentity = IdentityAfterWrite(m_files, saved.written, m_savedForm);
    return true;
}

bool CEditorDlg::HoldsFile(const std::string& path) {
    return m_state.loaded() && (path == m_loadedPath || m_files.SameFile(path, m_loadedPath));
}

bool CEditorDlg::MayWriteOverLoadedFile(WriteOverLoaded write, const std::string& path) {
    // A file gone since is not asked about: a restore makes it again.
    if (!m_state.loaded() || LookAgain(m_files, path, m_loadedIdentity) != DiskLook::Changed) return true;
    switch (AskChangedFile(*this, ChangedOnDiskQuestion(path, write))) {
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
