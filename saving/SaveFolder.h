#pragma once
// The first steps of loading and restoring: the save folder from the registry becomes the
// current folder; when the key or the value cannot be read the user may go on in ".".
#include <optional>
#include <string>
#include <vector>

#include "saving/SaveDialogs.h"
#include "saving/FileServices.h"
#include "saving/SavePathLookup.h"
#include "saving/WinePrefixes.h"

namespace kestrune {

// The save folder (m_saveFolder: the registry's folder, or "." when it was not readable),
// made the current folder (a failure to change folder is ignored). Nothing when the user
// answered No to a question: the command ends. The questions' details say where the registry
// was looked up and name the save folders `found` in other prefixes (RegistryDetails.h).
std::optional<std::string> LookUpSaveFolder(const SavePathLookup& registry, FileServices& files,
                                            SaveDialogs& dialogs, const std::vector<FoundPrefix>& found = {});

}  // namespace kestrune
