// Link colours in light and dark themes: the contrast they keep against the window colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>

#include "TestDialog.h"
#include "platform/ui/CHyperLink.h"
#include "platform/ui/LinkColours.h"

namespace kestrune::test {
namespace {

// Checks link colours from the bare contrast calculation up to a label in an open window. The
// helper builds a dark palette with white text from a window colour and two link colours.
// ThemeLinkColours takes such a palette and the link's own colours and picks the pair to show, and
// the last test sees a CHyperLink do the same when its window's palette changes.
QPalette DarkPalette(const QColor& window, const QColor& link, const QColor& visited) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, visited);
    return palette;
}

TEST(LinkColours, ContrastRatios) {
    const struct {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {QColor("#353535"), QColor("#353535"), 1.0},
        {QColor("#0000ee"), QColor("#353535"), 1.3},  // the template's link colour on a dark window
        {QColor("#777777"), Qt::white, 4.48},
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: white on black gives
    // 1.05 / 0.05 = 21. Swapping the colours must not change it.
    for (const auto& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.05) << c.a.name().toStdString();
        EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.05) << c.a.name().toStdString();
    }
}

TEST(LinkColours, DarkPalettesGetReadableLinkColoursLightOnesKeepTheirOwn) {
    const LinkColours own{QColor("#0000ee"), QColor("#551a8b")};
    QPalette light = QApplication::palette();
    light.setColor(QPalette::Window, QColor("#efefef"));
    light.setColor(QPalette::WindowText, Qt::black);
    // If this palette counted as dark, the checks below would test the wrong case.
    ASSERT_FALSE(IsDarkPalette(light));
    const LinkColours onLight = ThemeLinkColours(light, own);
    EXPECT_EQ(onLight.link, own.link);
    EXPECT_EQ(onLight.visited, own.visited);

    // Already readable: taken as the palette gives it. Too dim: brightened just enough.
    const QPalette readable = DarkPalette(QColor("#202124"), QColor("#8ab4f8"), QColor("#c58af9"));
    ASSERT_TRUE(IsDarkPalette(readable));
    EXPECT_EQ(ThemeLinkColours(readable, own).link, QColor("#8ab4f8"));
    EXPECT_EQ(ThemeLinkColours(readable, own).visited, QColor("#c58af9"));

    const QColor window("#353535");
    // Against this window the two colours start at ratios of about 3.1 and 1.3.
    const QPalette dim = DarkPalette(window, QColor("#2a82da"), QColor("#0000ee"));
    const LinkColours onDim = ThemeLinkColours(dim, own);
    for (const QColor& colour : {onDim.link, onDim.visited}) {
        EXPECT_GE(ContrastRatio(colour, window), kMinimumLinkContrast) << colour.name().toStdString();
        // Turning every dim colour white would pass the minimum with a ratio of about 12.3; the
        // upper bound rules that out.
        EXPECT_LT(ContrastRatio(colour, window), 7.0) << "brightened far more than needed";
    }
    // Brightening must not make visited and unvisited links look alike.
    EXPECT_NE(onDim.link, onDim.visited);
}

TEST(LinkColours, ALinkFollowsTheThemeWhileItsWindowIsOpen) {
    CRecordingDlg dialog;
    ASSERT_TRUE(dialog.Create());
    CHyperLink link;
    ASSERT_TRUE(link.Attach(dialog, 600));
    QLabel* label = link.Label();
    EXPECT_EQ(label->palette().color(QPalette::WindowText), link.LinkColour());

    const QColor window("#353535");
    // The palette is set on the window, not on the label, so the link has to notice the change by
    // itself.
    dialog.Window()->setPalette(DarkPalette(window, QColor("#2a82da"), QColor("#a070d0")));
    const QColor shown = label->palette().color(QPalette::WindowText);
    EXPECT_EQ(shown, link.TextColour());
    EXPECT_GE(ContrastRatio(shown, window), kMinimumLinkContrast);
    link.SetVisited(true);
    EXPECT_GE(ContrastRatio(label->palette().color(QPalette::WindowText), window), kMinimumLinkContrast);
    EXPECT_NE(label->palette().color(QPalette::WindowText), shown);

    // A default QPalette sets no colours of its own, so the window falls back to the
    // application's. The link is still visited and returns to its own visited colour.
    dialog.Window()->setPalette(QPalette());  // back to the light theme
    EXPECT_EQ(label->palette().color(QPalette::WindowText), link.VisitedColour());
}

}  // namespace
}  // namespace kestrune::test
