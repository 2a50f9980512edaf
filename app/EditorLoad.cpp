// Loading a character: the save folder from the registry, the file dialog, the core's load road
// (reading and checking the file) and its interpretation, then the controls.
#include "app/CEditorDlg.h"
#include "app/CoreText.h"
#include "app/EditHistory.h"
#include "app/EditorTexts.h"
#include "app/SaveFolderPlaces.h"
#include "app/WindowSaveDialogs.h"
#include "messages/Captions.h"
#include "editing/MainCommands.h"
#include "saving/LoadRoad.h"
#include "editing/UnsavedEdits.h"
#include "saving/SaveFolder.h"
#include "saving/SaveMessages.h"
#include "platform/files/PrefixSearch.h"
#include "platform/files/WineRegistry.h"
#include "platform/ui/Services.h"
#include "resources/Template106.h"

namespace kestrune {

using namespace ids106;

bool CEditorDlg::LookUpSaveFolder() {
    WindowSaveDialogs dialogs(*this);
    const std::vector<FoundPrefix> found = FindWinePrefixes();
    m_savePlaces = SaveFolderPlaces(found);
    const auto folder = kestrune::LookUpSaveFolder(LookUpSavePath(), m_files, dialogs, found);
    m_saveFolder = folder.value_or(std::string(1, '.'));  // "." when the user declined
    return folder.has_value();
}

void CEditorDlg::OnLoad() {
    if (!LookUpSaveFolder()) return;

    OpenFileRequest request;
    request.filter = QString::fromLatin1(editor_texts::kSaveGameFilter);
    request.defaultExtension = QString::fromLatin1(editor_texts::kSaveGameExtension);
    request.places = m_savePlaces;
    const auto chosen = CurrentServices().fileDialogs->OpenFile(request, Window());
    if (!chosen) return;
    if (!MayDropEdits(DropsEdits::Load, chosen->fileName.toStdString())) return;
    LoadChosenFile(chosen->path);
}

void CEditorDlg::LoadChosenFile(const QString& path) {
    const std::string previousPath = m_state.m_filePath;
    m_state.m_filePath = path.toStdString();

    FileIdentity identity;
    LoadedFile loaded = LoadCharacterFile(m_files, m_state.m_filePath, &identity);
    if (const auto* read = std::get_if<FileResult>(&loaded)) {
        // The character loaded before stays; only the chosen path has been taken (control 1002
        // still shows the loaded file, and the next exchange takes that back).
        MessageBox(QString::fromStdString(messages::OpenForReadingFailed(m_state.m_filePath, *read)),
                   QtText(captions::kFileError), MessageIcon::Error);
        return;
    }
    // A file that cannot be edited safely changes nothing at all.
    if (const auto* refusal = std::get_if<Refusal>(&loaded)) {
        m_state.m_filePath = previousPath;
        MessageBox(QString::fromStdString(refusal->message), QtText(captions::kFileError),
                   MessageIcon::Error);
        return;
    }

    EnableCharacterControls(false);
    ReadCharacter(m_state, std::get<CheckedImage>(std::move(loaded)));
    ShowListsAndBoxes();
    EnableCharacterControls(true);
    // Loading and the gold correction after it are the user's starting point, not an edit.
    m_savedForm = SavedForm(m_state);
    m_loadedPath = m_state.m_filePath;
    m_loadedIdentity = identity;
    m_history->Clear();
}

}  // namespace kestrune
