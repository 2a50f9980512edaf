#include "saving/CopySaveFile.h"

#include "messages/Captions.h"
#include "saving/SaveMessages.h"
#include "saving/SaveNames.h"

namespace kestrune {

bool CopySaveFile(FileServices& files, SaveDialogs& dialogs, const std::string& source,
                  const std::string& destination, std::string_view consequence) {
    namespace m = messages;
    if (files.Exists(destination)) {
        dialogs.Tell(m::Format(m::kAlreadyExists, {CutAtLast(FileNameOfPath(destination), '.')}),
                     std::string(captions::kWarning), MessageIcon::Error);
        return false;
    }
    const FileResult copied = files.CopyToNewFile(source, destination);
    if (!copied.ok()) {
        dialogs.Tell(m::WithLine(m::CopyFailed(source, destination, copied), consequence),
                     std::string(captions::kFileError), MessageIcon::Error);
        return false;
    }
    return true;
}

}  // namespace kestrune
