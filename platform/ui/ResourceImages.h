#pragma once
// Bitmaps and icons of resources/ by their resource numbers (the Qt resource file of the
// kestrune_resources library, prefix ":/kestrune").
#include <QIcon>
#include <QPixmap>

namespace kestrune {

QPixmap LoadBitmap(int id);  // ":/kestrune/bitmap/<id>.png"; null pixmap when missing
QIcon LoadIcon(int id);      // ":/kestrune/icon/<id>.png"; null icon when missing
QIcon ApplicationIcon();     // ":/kestrune/kestrune.png"

}  // namespace kestrune
