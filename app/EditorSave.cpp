// Saving and restoring: the window takes its values and hands the questions and reports of
// the saving roads to message boxes.
#include "app/CEditorDlg.h"
#include "app/EditorTexts.h"
#include "app/WindowSaveDialogs.h"
#include "saving/RestoreBackup.h"
#include "saving/SaveRoad.h"
#include "platform/ui/Services.h"

namespace kestrune {

void CEditorDlg::OnSave() {
    // A value the exchange has just refused (its message shown, the focus on it) is not
    // written: a number out of its range would reach the file cut to its field's width.
    if (!TakeValues()) return;
    WindowSaveDialogs dialogs(*this);
    SaveCharacter(m_state, m_files, dialogs);
}

void CEditorDlg::OnRestoreBackup() {
    if (!LookUpSaveFolder()) return;

    OpenFileRequest request;
    request.filter = QString::fromLatin1(editor_texts::kBackupFilter);
    const auto chosen = CurrentServices().fileDialogs->OpenFile(request, Window());
    if (!chosen) return;

    // The backup's path is not taken as the loaded file's: the window keeps the character it
    // holds, and a later save still goes to that character's file.
    WindowSaveDialogs dialogs(*this);
    RestoreBackup(chosen->path.toStdString(), m_files, dialogs);
}

}  // namespace kestrune
