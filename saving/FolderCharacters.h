#pragma once
// The characters in a save folder, with what tells them apart at a glance: kestrune-cli
// folders lists them for every Wine prefix found.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "saving/CharacterSummary.h"
#include "saving/FileServices.h"
#include "saving/WinePrefixes.h"

namespace kestrune {

struct FolderCharacter {
    std::string fileName;
    std::string path;
    FileFacts facts;  // its time is when the game last saved it; zero when unreadable
    std::optional<CharacterSummary> holds;  // nothing when the file does not load
    std::string problem;                    // then why
};

struct FolderCharacters {
    FileResult search;  // the search of the folder
    std::vector<FolderCharacter> characters;  // by file name
};

// Every *.d2s file of `folder`, each loaded with every check.
FolderCharacters ListFolderCharacters(FileServices& files, const std::string& folder);

// A prefix found with the characters in its save folder (none when it has no save folder).
struct PrefixCharacters {
    FoundPrefix prefix;
    FolderCharacters folder;
};

std::vector<PrefixCharacters> ListPrefixCharacters(FileServices& files, const std::vector<FoundPrefix>& found);

}  // namespace kestrune
