// The main window in the desktop's themes: readable links under a dark palette, the template's
// colours under a light one, no text cut off at twice the scale that was whole at once, and the
// windows grown with a larger desktop font.
#include <stdlib.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <array>
#include <set>
#include <sstream>

#include "CutOffTexts.h"
#include "EditorTestSupport.h"
#include "app/inventory/CInventoryDlg.h"
#include "app/skills/CSkillsDlg.h"
#include "resources/Template109Ids.h"
#include "resources/Template110.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/LinkColours.h"
#include "tests/support/RunCli.h"
#include "tests/support/TestScreen.h"

namespace kestrune::test {
namespace {

constexpr int kTextLinks[] = {kHomePageLink, kMailLink, kHelpLink};

// The application's palette for one test; open windows take it with the posted events.
class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette& palette) : m_old(QApplication::palette()) { Set(palette); }
    ~ScopedPalette() { Set(m_old); }

private:
    static void Set(const QPalette& palette) {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }

    QPalette m_old;
};

QPalette Dark() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor("#353535"));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor("#2a2a2a"));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Link, QColor("#2a82da"));  // too dim on #353535 as it stands
    palette.setColor(QPalette::LinkVisited, QColor("#8a5cc4"));
    return palette;
}

QColor Drawn(CEditorDlg& dlg, int id) { return dlg.Static(id)->palette().color(QPalette::WindowText); }

TEST_F(EditorTest, LinksStayReadableUnderADarkPalette) {
    const ScopedPalette dark(Dark());
    CEditorDlg& dlg = Open();
    const QColor window = Client(dlg)->palette().color(QPalette::Window);
    ASSERT_EQ(window, QColor("#353535"));
    for (int id : kTextLinks) {
        EXPECT_GE(ContrastRatio(Drawn(dlg, id), window), kMinimumLinkContrast) << id;
        EXPECT_NE(Drawn(dlg, id), dlg.Link(id).LinkColour()) << id;  // not the template's #0000EE
    }
    Click(dlg.Static(kHomePageLink));  // visited
    ASSERT_TRUE(dlg.Link(kHomePageLink).Visited());
    EXPECT_GE(ContrastRatio(Drawn(dlg, kHomePageLink), window), kMinimumLinkContrast);
    EXPECT_NE(Drawn(dlg, kHomePageLink), Drawn(dlg, kMailLink));
}

TEST_F(EditorTest, LinksKeepTheTemplatesColoursUnderALightPaletteAndFollowASwitch) {
    CEditorDlg& dlg = Open();
    ASSERT_FALSE(IsDarkPalette(Client(dlg)->palette()));
    for (int id : kTextLinks) EXPECT_EQ(Drawn(dlg, id), dlg.Link(id).LinkColour()) << id;
    {
        const ScopedPalette dark(Dark());  // the desktop switches its theme
        for (int id : kTextLinks)
            EXPECT_GE(ContrastRatio(Drawn(dlg, id), QColor("#353535")), kMinimumLinkContrast) << id;
    }
    for (int id : kTextLinks) EXPECT_EQ(Drawn(dlg, id), dlg.Link(id).LinkColour()) << id;
}

// A dark theme's buttons: the frame of the focused one stands out from the button (at least the
// 3:1 asked of what is not text), so the keyboard's place can be seen.
TEST_F(EditorTest, AFocusedButtonsFrameIsVisibleUnderADarkPalette) {
    QPalette palette = Dark();
    palette.setColor(QPalette::Button, QColor("#353535"));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor("#2a82da"));
    const ScopedPalette dark(palette);
    CEditorDlg& dlg = Open();
    for (int id : {kLoad, kRestoreBackup, kExit}) {
        SCOPED_TRACE(id);
        QPushButton* button = Button(dlg, id);
        ASSERT_NE(button, nullptr);
        const QColor face = button->palette().color(QPalette::Button);
        SetFocusTo(dlg, id == kExit ? kLoad : kExit);
        const QImage plain = button->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        const QImage focused = button->grab().toImage();
        ASSERT_EQ(plain.size(), focused.size());
        double best = 1;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != focused.pixel(x, y))
                    best = std::max(best, ContrastRatio(QColor(focused.pixel(x, y)), face));
        EXPECT_GE(best, kFocusFrameContrast) << "the focus frame is lost in the button";
    }
}

TEST_F(EditorTest, TwiceTheScaleCutsOffNoTextThatFitsAtOnce) {
    constexpr char kReport[] = "KESTRUNE_REPORT_CUT_TEXT";
    if (getenv(kReport)) {
        // The run one scale factor: list what is cut off, for the run that compares.
        Load(sample::TypicalCharacter());
        for (const std::string& text : CutOffTexts(Dialog())) std::cout << "CUT " << text << "\n";
        for (int id : {kLogoLink, kFanSiteLink}) {
            const QLabel* picture = Dialog().Static(id);
            std::cout << "PICTURE " << id << " " << picture->width() << "x" << picture->height() << " ratio "
                      << picture->pixmap().devicePixelRatio() << "\n";
        }
        std::cout << "SCALE " << Dialog().Window()->devicePixelRatioF() << "\n";
        return;
    }
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const auto report = [&](const char* scale) {
        const testfiles::CliRun run = testfiles::RunProgram(
            std::string(kReport) + "=1 QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=" + scale + " " +
                testfiles::ShellQuote(self) + " --gtest_filter=EditorTest.TwiceTheScaleCutsOffNoTextThatFitsAtOnce",
            m_root);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_NE(run.out.find(std::string("SCALE ") + scale + "\n"), std::string::npos) << run.out;
        std::set<std::string> cut, pictures;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("CUT ", 0) == 0) cut.insert(line.substr(4));
            if (line.rfind("PICTURE ", 0) == 0) pictures.insert(line);
        }
        return std::pair(cut, pictures);
    };
    const auto [once, picturesOnce] = report("1");
    const auto [twice, picturesTwice] = report("2");
    for (const std::string& text : twice) EXPECT_TRUE(once.count(text)) << "cut off only at scale 2: " << text;
    // The pictures keep their place and are drawn from their copies at twice the size.
    std::set<std::string> expected;
    for (std::string line : picturesOnce) expected.insert(line.replace(line.find(" ratio 1"), 8, " ratio 2"));
    EXPECT_EQ(picturesOnce.size(), 2u);
    EXPECT_EQ(picturesTwice, expected);
}

// The application's font at `points` for one test, as a desktop font setting gives it.
class ScopedApplicationFont {
public:
    explicit ScopedApplicationFont(double points) : m_old(QApplication::font()) {
        QFont font = m_old;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~ScopedApplicationFont() { QApplication::setFont(m_old); }

private:
    QFont m_old;
};

// What one window looks like: its client area, its whole size, its font and that of one control
// (the main window's help link has a face and size of its own), the texts it cuts off.
struct Look {
    QSize client, window;
    double points = 0, namedPoints = 0;
    std::set<std::string> cut;
};

Look LookOf(const CDialog& dialog, int namedFontControl) {
    return {Client(dialog)->size(), dialog.Window()->size(), dialog.Window()->font().pointSizeF(),
            dialog.Control(namedFontControl)->font().pointSizeF(), CutOffTexts(dialog)};
}

// What `looks` gives for two windows (a pair) at the standard font and under a desktop font of
// `points`, as {name, {standard, larger}} for each window.
template <class Looks>
auto AtStandardAndLarger(double points, const Looks& looks, const char* first, const char* second) {
    using Both = decltype(looks());
    using One = typename Both::first_type;
    const Both standard = looks();
    Both larger;
    {
        const ScopedApplicationFont font(points);
        EXPECT_DOUBLE_EQ(DesktopFontScale(), points / kStandardDesktopPoints);
        larger = looks();
    }
    return std::array<std::pair<const char*, std::pair<One, One>>, 2>{
        {{first, {standard.first, larger.first}}, {second, {standard.second, larger.second}}}};
}

TEST_F(EditorTest, ALargerDesktopFontGrowsTheWindowsByItsRatioWithNothingCutOff) {
    constexpr double kRatio = 1.6;
    const auto looks = [&] {
        ResetDialog();
        Load(sample::TypicalCharacter());
        CInventoryDlg inventory;
        inventory.Prepare(State());
        EXPECT_TRUE(inventory.Create());
        const std::pair<Look, Look> both = {LookOf(Dialog(), kHelpLink), LookOf(inventory, ids110::kConvertCount)};
        inventory.DestroyWindow();
        return both;
    };
    ASSERT_DOUBLE_EQ(DesktopFontScale(), 1.0);
    const auto windows = AtStandardAndLarger(kStandardDesktopPoints * kRatio, looks, "main window", "inventory");
    for (const auto& [name, pair] : windows) {
        SCOPED_TRACE(name);
        const auto& [standard, larger] = pair;
        // The client area is the template in dialog units: it grows by the ratio to the pixel.
        EXPECT_NEAR(larger.client.width(), standard.client.width() * kRatio, 1);
        EXPECT_NEAR(larger.client.height(), standard.client.height() * kRatio, 1);
        // With the menu bar the window grows by about as much, and so do the fonts.
        EXPECT_NEAR(double(larger.window.height()) / standard.window.height(), kRatio, 0.05);
        EXPECT_DOUBLE_EQ(larger.points, standard.points * kRatio);
        EXPECT_DOUBLE_EQ(larger.namedPoints, standard.namedPoints * kRatio);
        for (const std::string& text : larger.cut)
            EXPECT_TRUE(standard.cut.count(text)) << "cut off only at the larger font: " << text;
    }
    // The standard size again: the windows as they were.
    EXPECT_EQ(looks().first.window, windows[0].second.first.window);
}

// A 16-point desktop font (1.78 times the standard) on a 1280 x 1024 screen: the skills and
// inventory dialogs would be wider than the screen at that ratio, so each is built at the ratio
// that just fits, its fonts and layout alike, with nothing cut off that is whole at the standard.
TEST_F(EditorTest, ADialogTooBigForItsScreenGrowsOnlyAsFarAsTheScreenAllows) {
    constexpr double kDesktopPoints = 16;
    constexpr double kDesktopRatio = kDesktopPoints / kStandardDesktopPoints;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(available.size(), kTestScreenSize);
    struct Shown {
        Look look;
        QRect frame;
    };
    // Each dialog as "Alter Skills" and "Alter Inventory" run it, over the main window.
    const auto shown = [&] {
        ResetDialog();
        Load(sample::TypicalCharacter());
        std::pair<Shown, Shown> both;
        CSkillsDlg skills(Dialog().Window());
        QTimer::singleShot(0, [&] {
            both.first = {LookOf(skills, ids109::kInfoBox), skills.Window()->frameGeometry()};
            skills.EndDialog(kIdCancel);
        });
        skills.RunModal(Dialog());
        CInventoryDlg inventory(Dialog().Window());
        inventory.Prepare(State());
        EXPECT_TRUE(inventory.Create());
        inventory.Window()->show();
        both.second = {LookOf(inventory, ids110::kConvertCount), inventory.Window()->frameGeometry()};
        inventory.DestroyWindow();
        return both;
    };
    const auto dialogs = AtStandardAndLarger(kDesktopPoints, shown, "skills", "inventory");
    for (const auto& [name, pair] : dialogs) {
        SCOPED_TRACE(name);
        const auto& [standard, larger] = pair;
        // At the desktop's ratio the dialog would not fit: it grew by a lower one.
        ASSERT_GT(standard.frame.width() * kDesktopRatio, available.width());
        const double ratio = larger.look.points / standard.look.points;
        EXPECT_GT(ratio, 1.2);
        EXPECT_LT(ratio, kDesktopRatio);
        // The whole frame is on the screen, and it fills the screen's width: lowered just enough.
        EXPECT_TRUE(available.contains(larger.frame)) << larger.frame.x() << "," << larger.frame.y() << " "
                                                      << larger.frame.width() << "x" << larger.frame.height();
        EXPECT_GE(larger.frame.width(), available.width() * 0.98);
        // Layout and fonts by the same lowered ratio: the dialog keeps its shape (both sizes are
        // rounded to the pixel, the standard one's half pixel grown by the ratio).
        EXPECT_NEAR(larger.look.client.width(), standard.look.client.width() * ratio, 2);
        EXPECT_NEAR(larger.look.client.height(), standard.look.client.height() * ratio, 2);
        EXPECT_DOUBLE_EQ(larger.look.namedPoints, standard.look.namedPoints * ratio);
        for (const std::string& text : larger.look.cut)
            EXPECT_TRUE(standard.look.cut.count(text)) << "cut off only at the larger font: " << text;
    }
}

}  // namespace
}  // namespace kestrune::test
