/*
 * Lists a folder once, on construction, and answers name questions from that snapshot, so later
 * changes in the folder go unseen. Holder tries the exact spelling first, then the folded one.
 */
#include "saving/TakenNames.h"

#include <utility>
#include <vector>

#include "saving/SaveNames.h"

namespace kestrune {

FolderNames::FolderNames(FileServices& files, std::string folder) : m_folder(std::move(folder)) {
    std::vector<std::string> names;
    m_listed = files.ListFolder(m_folder, names);
    if (!m_listed.ok()) return;
    for (std::string& name : names) {
        // Must precede the move below. When two names fold alike, emplace keeps the first.
        m_folded.emplace(FoldedFileName(name), name);
        m_exact.insert(std::move(name));
    }
}

std::optional<std::string> FolderNames::Holder(std::string_view fileName) const {
    if (m_exact.contains(std::string(fileName))) return JoinPath(m_folder, fileName);
    const auto folded = m_folded.find(FoldedFileName(fileName));
    if (folded == m_folded.end()) return std::nullopt;
    return JoinPath(m_folder, folded->second);
}

}  // namespace kestrune
