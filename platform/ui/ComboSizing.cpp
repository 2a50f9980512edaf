#include "platform/ui/ComboSizing.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QVariant>

namespace kestrune {
namespace {

constexpr char kDroppedHeightProperty[] = "kestruneDroppedHeight";
constexpr int kEdge = 2;  // the classic 3D window edge, pixels

}  // namespace

int SizeComboDropDown(QComboBox* combo, int lines) {
    if (!combo)
        return 0;
    if (lines < 1)
        lines = 1;
    combo->setMaxVisibleItems(lines);
    const int itemHeight = QFontMetrics(combo->font()).height();
    const int height = combo->height() + lines * itemHeight + 4 * kEdge;
    combo->setProperty(kDroppedHeightProperty, height);
    return height;
}

int DroppedHeight(const QComboBox* combo) {
    return combo ? combo->property(kDroppedHeightProperty).toInt() : 0;
}

}  // namespace kestrune
