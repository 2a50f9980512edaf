#include "platform/ui/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kestrune {
namespace {

// A target with a scheme of two or more letters is a URL; anything else is a file path.
bool IsUrl(const QString& target) {
    const QUrl url(target);
    return url.isValid() && url.scheme().size() > 1;
}

}  // namespace

ShellOutcome QtShell::Open(const QString& target) {
    if (target.trimmed().isEmpty())
        return {false, QStringLiteral("The link has no target.")};
    QUrl url;
    if (IsUrl(target)) {
        url = QUrl(target);
        if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
            return {false, QStringLiteral("The file %1 does not exist.").arg(url.toLocalFile())};
    } else {
        const QFileInfo file(target);
        if (!file.exists())
            return {false, QStringLiteral("The file %1 does not exist.")
                               .arg(QDir::toNativeSeparators(file.absoluteFilePath()))};
        url = QUrl::fromLocalFile(file.absoluteFilePath());
    }
    if (!QDesktopServices::openUrl(url))
        return {false, QStringLiteral("No program is set up to open %1.").arg(target)};
    return {true, {}};
}

}  // namespace kestrune
