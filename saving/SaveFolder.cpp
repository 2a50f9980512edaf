/*
 * Chooses between the registry's folder and ".", asking the user where the registry could not be
 * read, and makes the choice the current folder.
 */
#include "saving/SaveFolder.h"

#include "messages/Captions.h"
#include "saving/RegistryDetails.h"
#include "saving/SaveMessages.h"

namespace kestrune {

std::optional<std::string> LookUpSaveFolder(const SavePathLookup& registry, FileServices& files,
                                            SaveDialogs& dialogs, const std::vector<FoundPrefix>& found) {
    namespace m = messages;
    std::string folder = ".";
    const auto ask = [&](std::string_view question) {
        return dialogs.Ask(std::string(question), std::string(captions::kRegistryError),
                           RegistryQuestionDetails(registry, found));
    };
    // An unreadable key asks first; the value then counts as unreadable and asks too.
    if (!registry.keyReadable && !ask(m::kRegistryKeyQuestion)) return std::nullopt;
    // An unreadable key comes here after its first Yes and is asked about again, so going on in
    // "." takes two Yes answers; an unreadable value alone takes one.
    if (registry.keyReadable && registry.valueReadable) {
        folder = registry.folder;
    } else if (!ask(m::kRegistryValueQuestion)) {
        return std::nullopt;
    }
    // A No has returned before this, so it leaves the current folder as it was.
    files.SetCurrentFolder(folder);
    return folder;
}

}  // namespace kestrune
