#include "platform/ui/Fonts.h"

#include <QGuiApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <algorithm>

namespace kestrune {
namespace {

// Faces of the classic dialogs, mapped to look-alikes a Linux desktop usually has. DejaVu Sans
// Condensed at 8 points is 6 x 13, the size the dialog layouts were drawn for. Faces missing
// here too fall back through fontconfig.
void RegisterSubstitutes() {
    static const bool done = [] {
        const QStringList dialog = {QStringLiteral("DejaVu Sans Condensed"),
                                    QStringLiteral("DejaVu Sans"),
                                    QStringLiteral("Liberation Sans")};
        const QStringList arial = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), dialog);
        QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg"), dialog);
        QFont::insertSubstitutions(QStringLiteral("Arial"), arial);
        return true;
    }();
    (void)done;
}

// A font's size in points, also when it was set in pixels.
double PointsOf(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

// The ratio a ScopedFontScale stands for; 0 when none stands. The dialogs live on one thread.
double g_scopedScale = 0;

}  // namespace

double DesktopFontScale() {
    const double desktop = std::max(PointsOf(QGuiApplication::font()),
                                    PointsOf(QFontDatabase::systemFont(QFontDatabase::GeneralFont)));
    return std::max(1.0, desktop / kStandardDesktopPoints);
}

double FontScale() { return g_scopedScale > 0 ? g_scopedScale : DesktopFontScale(); }

ScopedFontScale::ScopedFontScale(double scale) : m_previous(g_scopedScale) { g_scopedScale = scale; }
ScopedFontScale::~ScopedFontScale() { g_scopedScale = m_previous; }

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
    font.setPointSizeF((pointSize > 0 ? pointSize : 8) * FontScale());
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace kestrune
