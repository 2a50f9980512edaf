#pragma once
// Dialog and menu templates as plain data. A template says which controls a dialog has, where
// they stand in dialog units, what they show and how they start; CDialog builds the window
// from it. Plain C++ (no Qt), so templates in resources/ are simple constant tables.
#include <string>
#include <vector>

namespace kestrune {

// Control ID of labels that nothing refers to.
inline constexpr int kUnusedId = -1;

// Dialog results and the two standard command IDs.
inline constexpr int kIdOk = 1;      // command of the OK / default button, sent by Enter
inline constexpr int kIdCancel = 2;  // command sent by Escape and the close box

enum class ControlKind {
    PushButton,
    DefPushButton,  // drawn as the default button; the first one gets Enter when no button has the focus
    Edit,           // one line (QLineEdit), or several with kMultiline (QPlainTextEdit)
    StaticText,     // a label, word-wrapped and top-aligned
    StaticBitmap,   // a picture (ControlTemplate::bitmap); the control takes the picture's size
    GroupBox,       // a titled frame drawn behind the controls inside it
    CheckBox,       // auto check box: a click toggles it, then the clicked notification follows
    DropDownList,   // QComboBox, not editable
    ListBox,        // QListWidget, unsorted, single selection
};

// Control style flags (combine with |).
enum ControlStyle : unsigned {
    kNoStyle = 0,
    kDigitsOnly = 1u << 0,        // edit: only the digits 0-9 can be typed or pasted
    kReadOnly = 1u << 1,          // edit: shown and focusable, not editable
    kDisabled = 1u << 2,          // starts disabled
    kHidden = 1u << 3,            // starts hidden
    kCentred = 1u << 4,           // static text: centred horizontally
    kNotify = 1u << 5,            // list box: report selection changes (drop-downs always do)
    kMultiline = 1u << 6,         // edit: several lines
    kHorizontalScroll = 1u << 7,  // multiline edit: no word wrap, scrolls horizontally
};

struct ControlTemplate {
    int id = kUnusedId;
    ControlKind kind = ControlKind::StaticText;
    std::string text;                // caption, label or initial text (UTF-8)
    int x = 0, y = 0, w = 0, h = 0;  // dialog units; for a drop-down, h includes the dropped list
    unsigned styles = kNoStyle;
    int textLimit = 0;               // edit: at most this many characters (0 = no limit)
    std::vector<std::string> items;  // drop-down list / list box: initial entries, in order
    int bitmap = 0;                  // static bitmap: resource number of the picture
    // What a screen reader calls the control. Empty: an edit or list is named after the static
    // text just before it (its label, which also becomes its buddy); buttons, check boxes and
    // texts after their own text. Needed for a picture that can be clicked and for a control
    // whose label is not just before it.
    std::string name;
};

// Dialog style flags.
enum DialogStyle : unsigned {
    kNoDialogStyle = 0,
    kSystemMenu = 1u << 0,   // title bar with system menu and close box
    kMinimizeBox = 1u << 1,  // minimize button
    kFixedSize = 1u << 2,    // not resizable, no maximize (all our dialogs)
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    int width = 0, height = 0;  // client area, dialog units
    std::string fontFace = "MS Sans Serif";
    int fontPointSize = 8;
    unsigned styles = kSystemMenu | kFixedSize;
    int menuId = 0;                         // 0 = no menu
    std::vector<ControlTemplate> controls;  // template order = creation order = tab order
};

struct MenuItemTemplate {
    int id = 0;  // command ID; 0 with separator = true
    std::string text;
    bool greyed = false;
    bool separator = false;
    // The key that runs the command from anywhere in the window, shown beside the text, in
    // portable text ("Ctrl+O", "Ctrl+Shift+Z", "F1"); empty for none.
    std::string shortcut;
    // A popup of its own under the item, left empty: the window fills it (DialogMenu::SubMenu).
    bool submenu = false;
};

struct MenuPopupTemplate {
    std::string text;
    std::vector<MenuItemTemplate> items;
    bool greyed = false;  // the whole popup starts greyed
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuPopupTemplate> popups;  // left to right; position 0 is the first
};

}  // namespace kestrune
