#include "platform/ui/FileDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>

namespace kestrune {

QString ConvertFilter(const QString& classicFilter) {
    // Pairs of label and patterns separated by '|', ended by "||".
    QStringList parts = classicFilter.split(QLatin1Char('|'));
    while (!parts.isEmpty() && parts.back().isEmpty())
        parts.pop_back();
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        const QString joined = patterns.join(QLatin1Char(' '));
        // Qt takes the patterns from the label's last parentheses; keep a label that already
        // names exactly these patterns, otherwise add them.
        if (label.endsWith(QStringLiteral("(%1)").arg(joined)))
            filters << label;
        else
            filters << QStringLiteral("%1 (%2)").arg(label, joined);
    }
    if (parts.size() % 2 == 1 && !parts.back().trimmed().isEmpty())
        filters << parts.back().trimmed();  // a lone pattern without label
    return filters.join(QStringLiteral(";;"));
}

OpenFileResult MakeOpenFileResult(const QString& path, const QString& defaultExtension) {
    QFileInfo info(path);
    if (!defaultExtension.isEmpty() && info.suffix().isEmpty() && !info.exists())
        info = QFileInfo(path + QLatin1Char('.') + defaultExtension);
    OpenFileResult result;
    result.path = QDir::cleanPath(info.absoluteFilePath());
    result.fileName = info.fileName();
    const int dot = result.fileName.lastIndexOf(QLatin1Char('.'));
    result.fileTitle = dot > 0 ? result.fileName.left(dot) : result.fileName;
    return result;
}

void ChangeToFolderOf(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        QDir::setCurrent(folder);
}

namespace {

// The toolkit's dialog leaves its two drop-down lists unnamed (a reader would say their
// current entry): they take the texts of their labels.
void NameTheLists(QFileDialog& dialog) {
    const auto name = [&](const char* objectName, QFileDialog::DialogLabel label) {
        if (auto* list = dialog.findChild<QComboBox*>(QLatin1String(objectName)); list && list->accessibleName().isEmpty())
            list->setAccessibleName(QString(dialog.labelText(label)).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    };
    name("lookInCombo", QFileDialog::LookIn);
    name("fileTypeCombo", QFileDialog::FileType);
}

}  // namespace

QPlainTextEdit* AddPreview(QFileDialog& dialog, const OpenFileRequest& request) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    NameTheLists(dialog);
    auto* text = new QPlainTextEdit(&dialog);
    text->setObjectName(QStringLiteral("preview"));
    text->setReadOnly(true);
    text->setAccessibleName(request.previewName);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 40);
    // The toolkit's dialog lays out its parts on a grid: the preview takes a column of its own
    // on the right, over every row.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(text, 0, grid->columnCount(), grid->rowCount(), 1);
    else if (dialog.layout())
        dialog.layout()->addWidget(text);
    // The dialog has its size for its own parts: it grows by the preview's column, or the
    // preview's width would come out of the lists and cut off the folder and the filter.
    const int spacing = dialog.layout() ? std::max(dialog.layout()->spacing(), 0) : 0;
    const int column = std::max(text->minimumWidth(), text->sizeHint().width());
    dialog.resize(dialog.width() + column + spacing, dialog.height());
    const auto preview = request.preview;
    QObject::connect(&dialog, &QFileDialog::currentChanged, text, [text, preview](const QString& path) {
        text->setPlainText(QFileInfo(path).isFile() ? preview(path) : QString());
    });
    // A name typed into the file name's edit (the list only highlights it) shows its file too.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        QObject::connect(name, &QLineEdit::textChanged, text, [text, preview, &dialog](const QString& typed) {
            const QFileInfo file(dialog.directory(), typed);
            text->setPlainText(!typed.isEmpty() && file.isFile() ? preview(file.absoluteFilePath()) : QString());
        });
    return text;
}

std::optional<OpenFileResult> QtFileDialogs::OpenFile(const OpenFileRequest& request,
                                                      QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(request.forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.forSaving)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A typed name of a file that does not exist is handed back too: opening it then fails
    // with its cause code, as the commands report.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    if (!request.acceptLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.acceptLabel);
    if (request.preview)
        AddPreview(dialog, request);
    AddSidebarPlaces(dialog, request.places);
    const QString filter = ConvertFilter(request.filter);
    if (!filter.isEmpty())
        dialog.setNameFilters(filter.split(QStringLiteral(";;")));
    if (!request.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setDirectory(request.folder.isEmpty() ? QDir::currentPath() : request.folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    OpenFileResult result = MakeOpenFileResult(dialog.selectedFiles().front(),
                                               request.defaultExtension);
    ChangeToFolderOf(result.path);
    return result;
}

}  // namespace kestrune
