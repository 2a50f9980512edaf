// The five links of the upper area and the help page.
#include "app/CEditorDlg.h"
#include "app/HelpPage.h"
#include "platform/ui/Fonts.h"
#include "resources/LinkTargets.h"
#include "resources/Template106.h"

namespace kestrune {

namespace {

constexpr unsigned kUnderline = CHyperLink::kUnderline;
constexpr unsigned kDownClick = CHyperLink::kDownClick;
constexpr int kHelpFontPoints = 12;

}  // namespace

void CEditorDlg::SetUpLinks() {
    m_mailLink.SetURL(QString::fromLatin1(kMailLinkTarget));
    m_homePageLink.SetURL(QString::fromLatin1(kHomePageLinkTarget));
    // The two pictures: no underline, open on press.
    m_fanSiteLink.SetURL(QString::fromLatin1(kFanSiteLinkTarget));
    m_fanSiteLink.ModifyLinkStyle(kUnderline, kDownClick, true);
    m_logoLink.SetURL(QString::fromLatin1(kLogoLinkTarget));
    m_logoLink.ModifyLinkStyle(kUnderline, kDownClick, true);

    // Looked up once, now: loading later changes the current folder, not this path.
    m_helpFilePath = FindHelpPage(ThisRunsHelpPlaces());
    m_helpLink.SetURL(m_helpFilePath);
    m_helpLink.SetFont(MakeFont(QStringLiteral("Arial"), kHelpFontPoints));
    m_helpLink.ModifyLinkStyle(0, kUnderline, true);
}

// "HTM&L help" opens the page as the link does.
void CEditorDlg::OnHtmlHelp() { m_helpLink.Open(); }

}  // namespace kestrune
