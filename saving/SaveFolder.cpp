#include "saving/SaveFolder.h"

#include "messages/Captions.h"
#include "saving/SaveMessages.h"

namespace kestrune {

std::optional<std::string> LookUpSaveFolder(const SavePathLookup& registry, FileServices& files,
                                            SaveDialogs& dialogs) {
    namespace m = messages;
    std::string folder = ".";
    // An unreadable key asks first; the value then counts as unreadable and asks too.
    if (!registry.keyReadable &&
        !dialogs.Ask(std::string(m::kRegistryKeyQuestion), std::string(captions::kRegistryError)))
        return std::nullopt;
    if (registry.keyReadable && registry.valueReadable) {
        folder = registry.folder;
    } else if (!dialogs.Ask(std::string(m::kRegistryValueQuestion), std::string(captions::kRegistryError))) {
        return std::nullopt;
    }
    files.SetCurrentFolder(folder);
    return folder;
}

}  // namespace kestrune
