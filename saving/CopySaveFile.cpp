/*
 * Copies one save file to a new name and reports a failure to the user itself, so a caller that
 * gets false only has to stop and need not tell it again.
 */
#include "saving/CopySaveFile.h"

#include "messages/Captions.h"
#include "saving/SaveMessages.h"

namespace kestrune {

bool CopySaveFile(FileServices& files, SaveDialogs& dialogs, const std::string& source,
                  const std::string& destination, std::string_view consequence) {
    namespace m = messages;
    const FileResult copied = files.CopyToNewFile(source, destination);
    if (copied.ok()) return true;
    dialogs.Tell(m::WithLine(m::CopyFailed(source, destination, copied), consequence),
                 std::string(captions::kFileError), MessageIcon::Error);
    return false;
}

}  // namespace kestrune
