#pragma once
// Opening a link target with the desktop's default program, behind an interface.
#include <QString>

namespace kestrune {

struct ShellOutcome {
    bool opened = false;
    QString reason;  // why it failed, in words for the user; empty on success
};

class Shell {
public:
    virtual ~Shell() = default;
    // `target` is a URL (http, https, ...), a mailto: link or a local file path.
    virtual ShellOutcome Open(const QString& target) = 0;
};

// The real shell: QDesktopServices::openUrl; a local file must exist.
class QtShell : public Shell {
public:
    ShellOutcome Open(const QString& target) override;
};

}  // namespace kestrune
