#pragma once
// The open-file dialog behind an interface, so tests can answer it.
#include <QString>
#include <optional>

class QWidget;

namespace kestrune {

struct OpenFileRequest {
    QString filter;            // in the classic form "Label (*.d2s)|*.d2s||"
    QString defaultExtension;  // without dot, e.g. "d2s"; empty = none
    QString folder;            // starting folder; empty = the current folder
    QString title;             // window title; empty = the toolkit's "Open"
};

struct OpenFileResult {
    QString path;       // full path of the chosen file
    QString fileName;   // its name without folder: "Bob.d2s.bak0003"
    QString fileTitle;  // the name without its last extension: "Bob.d2s"
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Lets the user choose an existing file; nothing on cancel. Like the classic dialog, a
    // choice makes the chosen file's folder the current folder.
    virtual std::optional<OpenFileResult> OpenFile(const OpenFileRequest& request,
                                                   QWidget* parent = nullptr) = 0;
};

// The real dialog: QFileDialog (existing file, read-only box hidden).
class QtFileDialogs : public FileDialogs {
public:
    std::optional<OpenFileResult> OpenFile(const OpenFileRequest& request,
                                           QWidget* parent = nullptr) override;
};

// "Label (*.d2s)|*.d2s|Other|*.a;*.b||" -> "Label (*.d2s);;Other (*.a *.b)".
QString ConvertFilter(const QString& classicFilter);

// The result for a chosen path: absolute path, name, title. Adds `defaultExtension` when the
// name has no extension and the file without it does not exist.
OpenFileResult MakeOpenFileResult(const QString& path, const QString& defaultExtension = {});

// Makes the folder of `path` the current folder (what the classic dialog does on a choice).
void ChangeToFolderOf(const QString& path);

}  // namespace kestrune
