/*
 * Loads pictures by number from the compiled-in Qt resources, registering these before the first
 * lookup; each public loader therefore calls InitKestruneResources, directly or through its
 * overload.
 */
#include "platform/ui/ResourceImages.h"

#include <QGuiApplication>
#include <QString>

// The resource file lives in the kestrune_resources static library; registering it here keeps
// the linker from dropping it.
static void InitKestruneResources() {
    // The static makes registration run once. The function stays outside the namespace because
    // Q_INIT_RESOURCE does not work inside one.
    static const bool done = [] {
        Q_INIT_RESOURCE(kestrune);
        return true;
    }();
    (void)done;
}

namespace kestrune {

QPixmap LoadBitmap(int id) { return LoadBitmap(id, qApp ? qApp->devicePixelRatio() : 1.0); }

QPixmap LoadBitmap(int id, qreal ratio) {
    InitKestruneResources();
    if (ratio > 1) {
        QPixmap sharp(QStringLiteral(":/kestrune/bitmap/%1@2x.png").arg(id));
        if (!sharp.isNull()) {
            // The ratio is 2 even on a 1.5 screen, as it describes the file: 64 pixels count as 32
            // device-independent ones.
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return QPixmap(QStringLiteral(":/kestrune/bitmap/%1.png").arg(id));
}

QIcon LoadIcon(int id) {
    InitKestruneResources();
    const QPixmap picture(QStringLiteral(":/kestrune/icon/%1.png").arg(id));
    return picture.isNull() ? QIcon() : QIcon(picture);
}

QIcon ApplicationIcon() {
    InitKestruneResources();
    const QPixmap picture(QStringLiteral(":/kestrune/kestrune.png"));
    return picture.isNull() ? QIcon() : QIcon(picture);
}

}  // namespace kestrune
