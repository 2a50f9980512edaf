// The changes are the change list of the loaded and the rebuilt state.
#include "cli/DryRun.h"

#include <iostream>

#include "cli/CliDialogs.h"
#include "cli/CliLoad.h"
#include "cli/CliText.h"
#include "editing/ChangeList.h"
#include "platform/files/PosixFileServices.h"
#include "saving/BackupNames.h"
#include "saving/SaveMessages.h"
#include "saving/SaveNames.h"
#include "saving/SaveRoad.h"

namespace kestrune::cli {

namespace {

// A line with its runs of spaces made one.
std::string Squeezed(std::string_view line) {
    std::string out;
    for (char ch : line)
        if (ch != ' ' || (!out.empty() && out.back() != ' ')) out += ch;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

int Refused(const std::string& path, const FileResult& result) {
    PrintError(Squeezed(messages::WriteFailed(path, result)));
    return 1;
}

}  // namespace

int DryRun(const CharacterState& loaded, const CharacterState& edited, const std::optional<std::string>& outPath) {
    CharacterState rebuilt = edited;  // the rebuild sets the title, the mask and the shift
    CliDialogs dialogs;
    const auto image = RebuildForSaving(rebuilt, dialogs);
    if (!image) return 1;
    std::cout << ChangeLines(loaded, rebuilt);

    FileServices& files = SystemFileServices();
    const std::string bytes = std::to_string(image->size()) + " bytes";
    const std::string& path = edited.m_filePath;
    if (outPath && *outPath == kStandardStream) {
        std::cout << "Would write " << bytes << " to standard output.\n";
    } else if (outPath) {
        if (const FileResult writable = files.CheckWritable(*outPath); !writable.ok()) return Refused(*outPath, writable);
        std::cout << "Would write " << *outPath << " (" << bytes << "); no backup.\n";
    } else if (!SameCharacterName(edited.m_name, SaveBaseName(path))) {
        if (const auto problem = NameFileProblem(edited.m_name)) {
            PrintError(*problem);
            return 1;
        }
        const std::string created = JoinPath(FolderOfPath(path), NameAsFileText(edited.m_name) + ".d2s");
        std::cout << "Would create " << created << " (" << bytes << ") and copy the map and key files of "
                  << SaveBaseName(path) << " under the new name; " << path << " stays.\n";
    } else {
        if (const FileResult writable = files.CheckWritable(path); !writable.ok()) return Refused(path, writable);
        const auto backup = NextBackupFileName(files, path);
        if (!backup) {
            PrintError(messages::Format(messages::kNoBackupName, {path}));
            return 1;
        }
        std::cout << "Would write " << path << " (" << bytes << ") after a backup to " << *backup << ".\n";
    }
    std::cout << "Nothing was written (--dry-run).\n";
    return 0;
}

}  // namespace kestrune::cli
