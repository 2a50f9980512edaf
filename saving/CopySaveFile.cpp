#include "saving/CopySaveFile.h"

#include "saving/SaveMessages.h"
#include "saving/SaveNames.h"

namespace kestrune {

bool CopySaveFile(FileServices& files, SaveDialogs& dialogs, const std::string& source,
                  const std::string& destination, std::string_view consequence) {
    namespace m = messages;
    if (files.Exists(destination)) {
        dialogs.Tell(m::Format(m::kAlreadyExists, {CutAtLast(FileNameOfPath(destination), '.')}),
                     std::string(m::kWarningCaption), SaveDialogs::Icon::Error);
        return false;
    }
    const FileResult copied = files.CopyToNewFile(source, destination);
    if (!copied.ok()) {
        dialogs.Tell(m::WithLine(m::CopyFailed(source, destination, copied), consequence),
                     std::string(m::kFileErrorCaption), SaveDialogs::Icon::Error);
        return false;
    }
    return true;
}

}  // namespace kestrune
