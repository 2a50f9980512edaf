#pragma once
#include <string>
#include <string_view>

#include "saving/SaveDialogs.h"
#include "saving/FileServices.h"

namespace kestrune {

// Copies `source` to `destination`, a name that its caller has found free (TakenNames.h): the
// copy never overwrites. When the copy fails, says so with its cause and `consequence` as a
// last line, and returns false (a failed copy leaves no destination behind).
bool CopySaveFile(FileServices& files, SaveDialogs& dialogs, const std::string& source,
                  const std::string& destination, std::string_view consequence);

}  // namespace kestrune
