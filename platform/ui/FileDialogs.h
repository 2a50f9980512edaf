#pragma once
// The open-file dialog behind an interface, so tests can answer it.
#include <QString>
#include <functional>
#include <optional>

#include "platform/ui/FileDialogSidebar.h"

class QFileDialog;
class QPlainTextEdit;
class QWidget;

namespace kestrune {

struct OpenFileRequest {
    QString filter;            // in the classic form "Label (*.d2s)|*.d2s||"
    QString defaultExtension;  // without dot, e.g. "d2s"; empty = none
    QString folder;            // starting folder; empty = the current folder
    QString title;             // window title; empty = the toolkit's "Open"
    // The text shown beside the file list for the file the user has selected (the dialog is
    // then the toolkit's own, not the desktop's); none = no preview.
    std::function<QString(const QString& path)> preview;
    QString previewName;       // the preview's accessible name
    QString acceptLabel;       // the accept button's text; empty = the toolkit's "Open"
    QList<SidebarPlace> places;  // named folders offered in the sidebar (FileDialogSidebar.h)
    // A name to save to, which need not exist; the dialog does not ask about a file that
    // exists (its caller does, having looked at what replacing it means).
    bool forSaving = false;
};

struct OpenFileResult {
    QString path;       // full path of the chosen file
    QString fileName;   // its name without folder: "Bob.d2s.bak0003"
    QString fileTitle;  // the name without its last extension: "Bob.d2s"
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Lets the user choose an existing file (or a name to save to); nothing on cancel. Like
    // the classic dialog, a choice makes the chosen file's folder the current folder.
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

// Puts a read-only text beside the list of a (non-native) file dialog that shows
// `request.preview` for the file selected, and nothing while a folder or no file is.
QPlainTextEdit* AddPreview(QFileDialog& dialog, const OpenFileRequest& request);

// Makes the folder of `path` the current folder (what the classic dialog does on a choice).
void ChangeToFolderOf(const QString& path);

}  // namespace kestrune
