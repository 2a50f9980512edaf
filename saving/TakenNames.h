#pragma once
// Whether a name is taken in its folder: the one place that decides it. The game's save folder
// is a Windows folder under Wine, so names are compared without regard to letter case: beside
// Merlina.d2s the name MERLINA.D2S is taken. Anything of the name counts (a file, a folder, a
// link, even a dangling one): a name that exists is never free.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "saving/FileServices.h"

namespace kestrune {

class FolderNames {
public:
    // Lists `folder` ("" is the current folder) once through the file services.
    FolderNames(FileServices& files, std::string folder);

    // The listing's outcome: when it failed no name can be judged, and the caller refuses.
    const FileResult& listed() const { return m_listed; }
    const std::string& folder() const { return m_folder; }

    // The full path of the entry that holds the name `fileName` (no folder): the entry of that
    // very spelling when there is one, else the one that differs only in letter case. Nothing
    // when the name is free.
    std::optional<std::string> Holder(std::string_view fileName) const;
    bool Taken(std::string_view fileName) const { return Holder(fileName).has_value(); }

private:
    std::string m_folder;
    FileResult m_listed;
    std::unordered_set<std::string> m_exact;
    std::unordered_map<std::u32string, std::string> m_folded;
};

}  // namespace kestrune
