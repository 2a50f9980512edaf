// Saving and restoring: the window takes its values and hands the questions and reports of
// the saving roads to message boxes.
#include "app/BackupPreview.h"
#include "app/CEditorDlg.h"
#include "app/EditHistory.h"
#include "app/EditorTexts.h"
#include "app/WindowSaveDialogs.h"
#include "editing/UnsavedEdits.h"
#include "saving/BackupListing.h"
#include "saving/RestoreBackup.h"
#include "saving/SaveRoad.h"
#include "platform/ui/Services.h"

namespace kestrune {

void CEditorDlg::OnSave() {
    // A value the exchange has just refused (its message shown, the focus on it) is not
    // written: a number out of its range would reach the file cut to its field's width.
    {
        EditStep step(*m_history);  // a value the save takes is a step like any other
        if (!TakeValues()) return;
    }
    WindowSaveDialogs dialogs(*this);
    const SaveOutcome outcome = SaveCharacter(m_state, m_files, dialogs);
    if (outcome == SaveOutcome::Saved || outcome == SaveOutcome::Renamed) m_savedForm = SavedForm(m_state);
}

void CEditorDlg::OnRestoreBackup() {
    if (!LookUpSaveFolder()) return;

    OpenFileRequest request;
    request.filter = QString::fromLatin1(editor_texts::kBackupFilter);
    request.title = QString::fromLatin1(editor_texts::kRestoreTitle);
    request.previewName = QString::fromLatin1(editor_texts::kBackupPreviewName);
    request.preview = [this](const QString& path) {
        return BackupPreviewText(DescribeBackup(m_files, path.toStdString()));
    };
    const auto chosen = CurrentServices().fileDialogs->OpenFile(request, Window());
    if (!chosen) return;

    // The backup's path is not taken as the loaded file's: a later save still goes to the
    // character file. When the restore replaced the file the window holds, that file is
    // loaded again, so that a save cannot write the old working state over the restore.
    WindowSaveDialogs dialogs(*this);
    const RestoreResult restored = RestoreBackup(chosen->path.toStdString(), m_files, dialogs);
    if (restored == RestoreOutcome::Restored && m_state.loaded() &&
        m_files.SameFile(restored.characterFile, m_state.m_filePath))
        LoadChosenFile(QString::fromStdString(m_state.m_filePath));
}

}  // namespace kestrune
