#pragma once
// The first steps of loading and restoring: the save folder from the registry becomes the
// current folder; when the key or the value cannot be read the user may go on in ".".
#include <optional>
#include <string>

#include "saving/SaveDialogs.h"
#include "saving/FileServices.h"
#include "saving/SavePathLookup.h"

namespace kestrune {

// The save folder (m_saveFolder: the registry's folder, or "." when it was not readable),
// made the current folder (a failure to change folder is ignored). Nothing when the user
// answered No to a question: the command ends.
std::optional<std::string> LookUpSaveFolder(const SavePathLookup& registry, FileServices& files,
                                            SaveDialogs& dialogs);

}  // namespace kestrune
