#pragma once
// The main window under test: a temporary save folder of generated characters, a Wine prefix
// whose registry names it, the scripted message boxes, file dialog and shell, and input
// events sent to the real widgets as a user makes them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/CEditorDlg.h"
#include "charfile/ReadCharacter.h"
#include "tests/support/DialogProbes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ScriptedServices.h"
#include "resources/Template106.h"
#include "tools/SampleCharacter.h"

namespace kestrune::test {

namespace fs = std::filesystem;
using namespace ids106;

// ---- Input as a user makes it ---------------------------------------------------------------

inline void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
    ASSERT_NE(widget, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// A left click in the middle of the widget: the focus moves there first, as the toolkit does
// for a click from the mouse (events sent by a program do not move it), then a press and a
// release.
inline void Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)) widget->setFocus(Qt::MouseFocusReason);
    const QPoint at = widget->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Tab from whatever has the focus.
inline void PressTab() { SendKey(QApplication::focusWidget(), Qt::Key_Tab); }

// Clicks into the edit, selects its text and types `text` over it; the focus stays there.
inline void TypeInto(CDialog& dialog, int id, const QString& text) {
    QLineEdit* edit = Edit(dialog, id);
    ASSERT_NE(edit, nullptr);
    Click(edit);
    ASSERT_EQ(FocusedControlId(dialog), id);
    SendKey(edit, Qt::Key_A, Qt::ControlModifier);
    SendKey(edit, Qt::Key_Backspace);
    for (const QChar ch : text) SendKey(edit, 0, Qt::NoModifier, QString(ch));
}

// Picks an entry of a drop-down list as a user does: the list takes the focus, then the
// selection changes.
inline void PickEntry(CDialog& dialog, int id, int index) {
    QComboBox* combo = dialog.DropDown(id);
    ASSERT_NE(combo, nullptr);
    combo->setFocus(Qt::MouseFocusReason);
    combo->setCurrentIndex(index);
}

inline QStringList Entries(const CDialog& dialog, int id) {
    QStringList texts;
    for (int i = 0; i < dialog.ItemCount(id); ++i) texts << ItemText(dialog, id, i);
    return texts;
}

// ---- The fixture ----------------------------------------------------------------------------

class EditorTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kestrune-app-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = fs::canonical(pattern);
        m_saves = m_root / "saves";
        m_prefix = m_root / "prefix";
        m_start = m_root / "start";
        fs::create_directories(m_saves);
        fs::create_directories(m_prefix / "dosdevices");
        fs::create_directories(m_start);
        fs::create_directory_symlink("/", m_prefix / "dosdevices" / "z:");
        WriteRegistry(true, true);

        if (const char* old = getenv("WINEPREFIX")) m_oldPrefix = old;
        setenv("WINEPREFIX", m_prefix.c_str(), 1);
        // The search for other Wine prefixes looks in a home of the test's own.
        m_home = m_root / "home";
        fs::create_directories(m_home);
        if (const char* old = getenv("HOME")) m_oldHome = old;
        setenv("HOME", m_home.c_str(), 1);
        m_oldFolder = fs::current_path();
        fs::current_path(m_start);  // the folder that is current when the window opens
    }

    void TearDown() override {
        m_dialog.reset();
        fs::current_path(m_oldFolder);
        if (m_oldPrefix.empty()) unsetenv("WINEPREFIX");
        else setenv("WINEPREFIX", m_oldPrefix.c_str(), 1);
        if (m_oldHome.empty()) unsetenv("HOME");
        else setenv("HOME", m_oldHome.c_str(), 1);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    // The game's key with or without its "Save Path" (as Z:\...\saves\), or no key at all.
    void WriteRegistry(bool key, bool value) {
        std::ofstream reg(m_prefix / "system.reg", std::ios::trunc);
        reg << "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n";
        reg << "[Software\\\\Other Vendor\\\\Other Game] 1700000000\n\"Save Path\"=\"Z:\\\\nowhere\\\\\"\n\n";
        if (!key) return;
        reg << "[Software\\\\Blizzard Entertainment\\\\Diablo II] 1700000000\n";
        reg << "\"InstallPath\"=\"C:\\\\Program Files\\\\Diablo II\\\\\"\n";
        if (!value) return;
        std::string windows = "Z:";
        for (char ch : m_saves.string()) windows += ch == '/' ? std::string("\\\\") : std::string(1, ch);
        reg << "\"Save Path\"=\"" << windows << "\\\\\"\n";
    }

    CEditorDlg& Open() {
        m_dialog = std::make_unique<CEditorDlg>();
        EXPECT_TRUE(m_dialog->Create());
        Show(*m_dialog);
        return *m_dialog;
    }

    // Writes the character with its companion files into the save folder.
    fs::path Write(const sample::SampleCharacter& character) {
        std::string error;
        const fs::path path = sample::WriteSampleCharacter(m_saves, character, &error, true);
        EXPECT_FALSE(path.empty()) << error;
        return path;
    }

    // Loads through the button, as the user does: the registry names the save folder, the
    // file dialog answers with `path`.
    void LoadFile(const fs::path& path) {
        services.files.QueueChoice(QString::fromStdString(path.string()));
        Click(Button(*m_dialog, kLoad));
    }

    // Opens the window (if needed) and loads `character`; no message expected.
    fs::path Load(const sample::SampleCharacter& character) {
        if (!m_dialog) Open();
        const fs::path path = Write(character);
        const std::size_t before = services.messages.shown.size();
        LoadFile(path);
        EXPECT_EQ(services.messages.shown.size(), before) << "unexpected box: " << LastText();
        return path;
    }

    std::string LastText() const {
        return services.messages.shown.empty() ? "" : services.messages.shown.back().text.toStdString();
    }

    CEditorDlg& Dialog() { return *m_dialog; }
    // Ends this window, so that the next Open or Load makes a new one.
    void ResetDialog() { m_dialog.reset(); }
    CharacterState& State() { return m_dialog->State(); }
    QString Shown(int id) const { return m_dialog->Text(id); }

public:
    ScopedTestServices services;

protected:
    fs::path m_root, m_saves, m_prefix, m_start, m_home;

private:
    std::unique_ptr<CEditorDlg> m_dialog;
    fs::path m_oldFolder;
    std::string m_oldPrefix, m_oldHome;
};

// The character in the file at `path` now, as loading reads it.
inline CharacterState ReadCharacterFile(const fs::path& path) {
    CharacterState state = NewCharacterState();
    EXPECT_FALSE(ReadCharacter(state, testfiles::ReadBytes(path))) << path;
    return state;
}

// A plain level-`level` character with everything optional left out but what is given.
inline sample::SampleCharacter Plain(const std::string& name, std::uint8_t level) {
    sample::SampleCharacter c;
    c.name = name;
    c.level = level;
    return c;
}

}  // namespace kestrune::test
