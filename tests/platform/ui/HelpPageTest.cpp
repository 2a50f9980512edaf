// The help page explains every control: each text that a dialog or the menu shows the user
// (buttons, boxes, labels, captions, list entries) appears on the page.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "resources/Template106.h"
#include "resources/Template109.h"
#include "resources/Template110.h"
#include "resources/Template111.h"

namespace kestrune {
namespace {

// Accelerator marks and line breaks do not matter: "&Load a save game" is "Load a save game".
QString Plain(QString text) {
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

QString HelpPageText() {
    const std::filesystem::path page =
        std::filesystem::path(__FILE__).parent_path() / "../../../resources/kestrune.htm";
    std::ifstream in(page);
    const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    QTextDocument document;
    document.setHtml(QString::fromStdString(html));
    return Plain(document.toPlainText());
}

// Numbers are the placeholders of edits and of the title list, replaced before anyone reads them.
bool Placeholder(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[0-9]*$"));
    return number.match(text).hasMatch();
}

std::set<std::string> Missing(const DialogTemplate& dialog, const QString& page) {
    std::set<std::string> missing;
    const auto check = [&](const std::string& raw) {
        const QString text = Plain(QString::fromStdString(raw));
        if (Placeholder(text)) return;
        if (!page.contains(text)) missing.insert(text.toStdString());
    };
    check(dialog.caption);
    for (const ControlTemplate& c : dialog.controls) {
        if (c.kind != ControlKind::Edit) check(c.text);  // an edit's text is a value
        for (const std::string& item : c.items) check(item);
    }
    return missing;
}

TEST(HelpPage, NamesEveryControlOfEveryDialogAndTheMenu) {
    const QString page = HelpPageText();
    ASSERT_GT(page.size(), 1000) << "help page not found";
    EXPECT_EQ(Missing(Template106(), page), std::set<std::string>{});
    EXPECT_EQ(Missing(Template109(), page), std::set<std::string>{});
    EXPECT_EQ(Missing(Template110(), page), std::set<std::string>{});
    EXPECT_EQ(Missing(Template111(), page), std::set<std::string>{});
    std::set<std::string> menu;
    for (const MenuPopupTemplate& popup : Menu105().popups) {
        if (!page.contains(Plain(QString::fromStdString(popup.text)))) menu.insert(popup.text);
        for (const MenuItemTemplate& item : popup.items)
            if (!item.separator && !page.contains(Plain(QString::fromStdString(item.text)))) menu.insert(item.text);
    }
    EXPECT_EQ(menu, std::set<std::string>{});
}

}  // namespace
}  // namespace kestrune
