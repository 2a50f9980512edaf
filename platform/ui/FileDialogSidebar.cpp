#include "platform/ui/FileDialogSidebar.h"

#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QUrl>
#include <algorithm>

namespace kestrune {

namespace {

// The roles of the toolkit's sidebar model: an entry's URL, and whether its folder exists.
constexpr int kUrlRole = Qt::UserRole + 1;
constexpr int kEnabledRole = Qt::UserRole + 2;

// The sidebar's model sets an entry's text from its folder whenever the folder changes; the
// name lives in the role it leaves alone (the one a screen reader reads) and is drawn from
// there. A missing folder is drawn greyed, as the sidebar's own drawing does.
class NamedPlaceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = SidebarText(index);
        if (const QVariant enabled = index.data(kEnabledRole); enabled.isValid() && !enabled.toBool())
            option->state &= ~QStyle::State_Enabled;
    }
};

// Wider than this, a name is cut short rather than the file list.
constexpr int kWidestSidebar = 320;

QString CleanFolder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

}  // namespace

QString SidebarText(const QModelIndex& entry) {
    const QString name = entry.data(Qt::AccessibleTextRole).toString();
    return name.isEmpty() ? entry.data(Qt::DisplayRole).toString() : name;
}

void AddSidebarPlaces(QFileDialog& dialog, const QList<SidebarPlace>& places) {
    if (places.isEmpty()) return;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QList<QUrl> own = dialog.sidebarUrls();
    QList<QUrl> urls = own;
    for (const SidebarPlace& place : places) urls << QUrl::fromLocalFile(CleanFolder(place.folder));
    dialog.setSidebarUrls(urls);
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog, own] { dialog.setSidebarUrls(own); });

    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!sidebar || !sidebar->model()) return;
    QAbstractItemModel* model = sidebar->model();
    for (const SidebarPlace& place : places) {
        const QString folder = CleanFolder(place.folder);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex entry = model->index(row, 0);
            if (CleanFolder(entry.data(kUrlRole).toUrl().toLocalFile()) == folder)
                model->setData(entry, place.name, Qt::AccessibleTextRole);
        }
    }
    sidebar->setItemDelegate(new NamedPlaceDelegate(sidebar));

    // The sidebar is as wide as its folders' names; ours are longer and would be cut short.
    const int needed = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                       sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    sidebar->setMinimumWidth(std::max(sidebar->minimumWidth(), std::min(needed, kWidestSidebar)));
}

}  // namespace kestrune
