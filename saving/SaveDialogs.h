#pragma once
// How the saving, renaming and restoring roads talk to the user: a Yes/No question and a
// report with an OK button. The editor shows message boxes; the command-line tool answers
// yes and prints; tests record.
#include <string>

#include "messages/Notice.h"

namespace kestrune {

class SaveDialogs {
public:
    virtual ~SaveDialogs() = default;
    // A question with the buttons Yes and No; true for Yes.
    virtual bool Ask(const std::string& text, const std::string& caption) = 0;
    // The same question with `details` behind the box's "Show Details..." button, closed at
    // first. Where there is no such button the details are left out.
    virtual bool Ask(const std::string& text, const std::string& caption, const std::string& details) {
        (void)details;
        return Ask(text, caption);
    }
    // A report with the OK button.
    virtual void Tell(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
};

}  // namespace kestrune
