#pragma once
// How the saving, renaming and restoring roads talk to the user: a Yes/No question and a
// report with an OK button. The editor shows message boxes; the command-line tool answers
// yes and prints; tests record.
#include <string>

#include "messages/Notice.h"
#include "saving/ChangedOnDisk.h"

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
    // A question whose Yes replaces or drops data (a save, a restore, a file written over): its
    // safe answer No is the one Enter and Escape give. Where no answer can be the default it is
    // asked as any other.
    virtual bool AskBeforeReplacing(const std::string& text, const std::string& caption,
                                    const std::string& details = {}) {
        return Ask(text, caption, details);
    }
    // The file a save is about to write over has changed on disk since it was read: `question`
    // for those who can answer it (Reload, write over it, Cancel). Where nobody is asked the
    // save stops: `refusal` is said and the answer is Cancel.
    virtual ChangedFileAnswer AskChangedOnDisk(const ChangedFileQuestion& question, const Notice& refusal) {
        (void)question;
        Tell(refusal.text, refusal.caption, refusal.icon);
        return ChangedFileAnswer::Cancel;
    }
    // A report with the OK button.
    virtual void Tell(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
};

}  // namespace kestrune
