#pragma once
// A message box as the core asks for it: text, caption and icon, with an OK button. The icon
// enum is the one the dialog layer shows (platform/ui/MessageBoxes.h).
#include <functional>
#include <string>

namespace kestrune {

enum class MessageIcon { None, Information, Exclamation, Error };

struct Notice {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;

    bool operator==(const Notice&) const = default;
};

// How rules that ask the user talk to them: a report with an OK button, and a question with
// Yes and No (true for Yes).
struct Prompts {
    std::function<void(const Notice&)> tell;
    std::function<bool(const Notice&)> ask;
};

}  // namespace kestrune
