#pragma once
// The QDialog that a CDialog builds: hands Enter, Escape, the close box and minimizing to its
// CDialog. Internal to the dialog layer.
#include <QDialog>

namespace kestrune {

class CDialog;

class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog* owner, QWidget* parent, Qt::WindowFlags flags);
    void Disown() { m_owner = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    void reject() override;  // routes command 2 instead of closing

private:
    CDialog* m_owner;
};

}  // namespace kestrune
