#pragma once
// What the Open and Restore backup dialogs show beside their file lists for the selected file:
// the character it holds (name, class, level, experience, hardcore mode, gold and when it was
// last saved) or why it would be refused; for a backup also a warning when it holds another
// character than its name says, and what restoring it would change in the character file.
#include <QString>
#include <string>

namespace kestrune {

class FileServices;

QString CharacterPreviewText(FileServices& files, const std::string& path);
QString BackupPreviewText(FileServices& files, const std::string& backupPath);

}  // namespace kestrune
