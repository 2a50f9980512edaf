#pragma once
// The controls of a built dialog, reached by their template ID: their texts, states and list
// entries. Every call is a no-op (or gives null, 0, an empty text, -1) when there is no such
// control, as before the window is built or after it is gone. Program-made selection changes
// are marked (Selecting) so that they are not reported as the user's.
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/ui/DialogTemplate.h"

class QComboBox;
class QFont;
class QLabel;
class QWidget;

namespace kestrune {

// The item role that holds an entry's SetItemData value (a quint32).
inline constexpr int kItemDataRole = 0x0100;  // Qt::UserRole

struct DialogControl {
    int id;
    ControlKind kind;
    QWidget* widget;
};

class DialogControls {
public:
    QWidget* Control(int id) const;
    int ControlId(const QWidget* widget) const;  // kUnusedId when not one of these controls
    QComboBox* DropDown(int id) const;
    QLabel* Static(int id) const;  // static texts and bitmaps

    // Text of edits, static texts, buttons, check boxes, group boxes; for a drop-down or list
    // box the selected entry's text. Lines of a multiline edit end in "\r\n" both ways. An edit
    // whose whole text is selected keeps the new text selected.
    void SetText(int id, const QString& text);
    QString Text(int id) const;
    void EnableControl(int id, bool enable = true);
    // Puts the focus back on a control whose value was refused and selects all of an edit's
    // text, so that what the user types next replaces it. Every refusal goes through here.
    void FocusRefused(int id);
    void SetTextLimit(int id, int limit);  // edits; 0 = the default limit
    void SetControlFont(int id, const QFont& font);
    // What a screen reader calls the control, for one whose name is known only at run time
    // (the template's `name` covers the others); with `labelId`, that static text becomes the
    // control's label (its buddy).
    void SetAccessibleName(int id, const QString& name, int labelId = kUnusedId);
    // Check boxes: 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheck(int id, int state);
    int Check(int id) const;

    // Drop-down lists and list boxes. Indexes from 0; -1 = no selection. Nothing here is
    // notified as a selection change.
    int AddString(int id, const QString& text);  // appended, never selected; returns its index
    void ResetContent(int id);
    int ItemCount(int id) const;
    void SetItemData(int id, int index, std::uint32_t data);
    int SelectedIndex(int id) const;
    void SetSelectedIndex(int id, int index);  // out of range: no selection

    // A program-made selection change is under way.
    bool Selecting() const { return m_selecting > 0; }

protected:
    // The controls of the built window, in template order; none once it is gone.
    void SetControls(std::vector<DialogControl> controls) { m_controls = std::move(controls); }
    const std::vector<DialogControl>& Controls() const { return m_controls; }

private:
    struct SelectingScope;
    const DialogControl* Find(int id) const;

    std::vector<DialogControl> m_controls;
    int m_selecting = 0;
};

}  // namespace kestrune
