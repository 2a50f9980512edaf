#pragma once
// What the restore dialog shows beside its file list for the selected backup: its name, class,
// level, experience and time, and what restoring it would change in the character file.
#include <QString>

#include "saving/BackupListing.h"

namespace kestrune {

QString BackupPreviewText(const BackupEntry& backup);

}  // namespace kestrune
