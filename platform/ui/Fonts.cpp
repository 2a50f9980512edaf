#include "platform/ui/Fonts.h"

#include <QStringList>

namespace kestrune {
namespace {

// Faces of the classic dialogs, mapped to the look-alikes a Linux desktop usually has. Faces
// missing here too fall back through fontconfig.
void RegisterSubstitutes() {
    static const bool done = [] {
        const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg"), sans);
        QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
        return true;
    }();
    (void)done;
}

}  // namespace

QFont MakeFont(const QString& face, int pointSize) {
    RegisterSubstitutes();
    QString family = face.trimmed();
    bool bold = false;
    const QString boldSuffix = QStringLiteral(" Bold");
    if (family.endsWith(boldSuffix, Qt::CaseInsensitive)) {
        family.chop(boldSuffix.size());
        bold = true;
    }
    QFont font(family);
    font.setPointSize(pointSize > 0 ? pointSize : 8);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace kestrune
