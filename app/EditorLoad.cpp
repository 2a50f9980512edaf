// Loading a character: the save folder from the registry, the file dialog, the core's load road
// (reading and checking the file) and its interpretation, then the controls.
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "app/CEditorDlg.h"
#include "app/CoreText.h"
#include "app/EditHistory.h"
#include "app/EditorTexts.h"
#include "app/FilePreviews.h"
#include "app/RecentCharacters.h"
#include "app/SaveFolderPlaces.h"
#include "app/WindowSaveDialogs.h"
#include "messages/Captions.h"
#include "editing/MainCommands.h"
#include "saving/LoadRoad.h"
#include "editing/UnsavedEdits.h"
#include "saving/SaveFolder.h"
#include "saving/SaveNames.h"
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
    request.previewName = QString::fromLatin1(editor_texts::kCharacterPreviewName);
    request.preview = [this](const QString& path) { return CharacterPreviewText(m_files, path.toStdString()); };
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
    if (const auto failure = FailureOf(loaded)) {
        // A failed read keeps the character loaded before and takes only the chosen path
        // (control 1002 still shows the loaded file, and the next exchange takes that back); a
        // file that cannot be edited safely changes nothing at all.
        if (!failure->read) m_state.m_filePath = previousPath;
        const std::string text =
            failure->read ? messages::OpenForReadingFailed(m_state.m_filePath, *failure->read) : failure->text;
        MessageBox(QString::fromStdString(text), QtText(captions::kFileError), MessageIcon::Error);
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
    RememberRecentCharacter(path);
    ShowRecentCharacters();
}

void CEditorDlg::OnReload() {
    if (!m_state.loaded()) return;
    // The file as loaded, even when a rename left another path in the state.
    const std::string path = m_loadedPath;
    if (!MayDropEdits(DropsEdits::Load, FileNameOfPath(path))) return;
    LoadChosenFile(QString::fromStdString(path));
}

void CEditorDlg::OnOpenRecent(const QString& path) {
    if (!MayDropEdits(DropsEdits::Load, FileNameOfPath(path.toStdString()))) return;
    LoadChosenFile(path);
}

void CEditorDlg::ShowRecentCharacters() {
    QMenu* menu = SubMenu(kRecentMenu);
    if (!menu) return;
    // Gone later, not now: the entry that loaded the file may be the one still being run.
    for (QAction* old : menu->actions()) {
        menu->removeAction(old);
        old->deleteLater();
    }
    const QStringList recent = RecentCharacters();
    int number = 0;
    for (const QString& path : recent) {
        // "&1 /home/me/saves/Bob.d2s"; a file that is gone stays in the list, greyed.
        QString shown = path;
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(shown));
        entry->setEnabled(QFileInfo(path).isFile());
        QObject::connect(entry, &QAction::triggered, entry, [this, path] { OnOpenRecent(path); });
    }
    menu->menuAction()->setEnabled(!recent.isEmpty());
}

}  // namespace kestrune
