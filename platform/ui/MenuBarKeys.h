#pragma once
// The keyboard's way into a dialog's menu bar: F10 opens the first popup (Alt alone selects the
// first title, as the toolkit does), and the title the keyboard has selected is drawn highlighted as a title whose
// popup is open (some styles draw it only then, so that nothing showed where the keys were).
class QMenuBar;
class QWidget;

namespace kestrune {

void SetUpMenuBarKeys(QMenuBar& bar, QWidget& window);

}  // namespace kestrune
