#include "platform/ui/ResourceImages.h"

#include <QString>

// The resource file lives in the kestrune_resources static library; registering it here keeps
// the linker from dropping it.
static void InitKestruneResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(kestrune);
        return true;
    }();
    (void)done;
}

namespace kestrune {

QPixmap LoadBitmap(int id) {
    InitKestruneResources();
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
