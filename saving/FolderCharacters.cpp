/*
 * Searches a save folder for *.d2s files and loads each one that has bytes, so that a listing can
 * show what it holds or why it does not load. The listing by prefix repeats this for each prefix
 * that names a save folder. A file that fails keeps its reason in its own entry, and the files
 * after it are still listed.
 */
#include "saving/FolderCharacters.h"

#include "saving/CharacterOnDisk.h"
#include "saving/SaveNames.h"

namespace kestrune {

namespace {

constexpr std::string_view kEmptyFile = "the file is empty (0 bytes)";

}  // namespace

FolderCharacters ListFolderCharacters(FileServices& files, const std::string& folder) {
    FolderCharacters listing;
    std::vector<std::string> names;
    listing.search = files.FindFiles(folder, "*.d2s", names);
    // A failed search returns no characters, just as an empty folder does; `search` is what tells
    // the two apart.
    if (!listing.search.ok()) return listing;
    for (const std::string& name : names) {
        FolderCharacter character;
        character.fileName = name;
        character.path = JoinPath(folder, name);
        const FileResult facts = files.ReadFileFacts(character.path, character.facts);
        // Nothing to load, and a pipe (which has no size) would keep the listing waiting.
        if (!facts.ok() || character.facts.size == 0) {
            // After a failed lookup the facts go back to their defaults, so the entry carries no
            // partly filled values.
            character.facts = facts.ok() ? character.facts : FileFacts{};
            character.problem = facts.ok() ? std::string(kEmptyFile) : facts.reason;
            listing.characters.push_back(std::move(character));
            continue;
        }
        const CharacterOnDisk loaded = LoadForComparing(files, character.path);
        if (loaded.state)
            character.holds = SummaryOf(*loaded.state);
        else
            character.problem = loaded.problem;
        listing.characters.push_back(std::move(character));
    }
    return listing;
}

std::vector<PrefixCharacters> ListPrefixCharacters(FileServices& files, const std::vector<FoundPrefix>& found) {
    std::vector<PrefixCharacters> listing;
    listing.reserve(found.size());
    for (const FoundPrefix& prefix : found) {
        PrefixCharacters entry{prefix, {}};
        // Without a save folder the entry keeps a default listing, and no search runs on an empty
        // path.
        if (!prefix.saveFolder.empty()) entry.folder = ListFolderCharacters(files, prefix.saveFolder);
        listing.push_back(std::move(entry));
    }
    return listing;
}

}  // namespace kestrune
