#pragma once
// Bitmaps and icons of resources/ by their resource numbers (the Qt resource file of the
// kestrune_resources library, prefix ":/kestrune").
#include <QIcon>
#include <QPixmap>

namespace kestrune {

// ":/kestrune/bitmap/<id>.png"; null pixmap when missing. On a screen scaled above 1 (the
// application's highest ratio, or `ratio`) its copy at twice the size, <id>@2x.png, where there
// is one: the same picture drawn sharp, of the same size in device-independent pixels.
QPixmap LoadBitmap(int id);
QPixmap LoadBitmap(int id, qreal ratio);
QIcon LoadIcon(int id);      // ":/kestrune/icon/<id>.png"; null icon when missing
QIcon ApplicationIcon();     // ":/kestrune/kestrune.png"

}  // namespace kestrune
