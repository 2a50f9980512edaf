#pragma once
// The core's notices and questions shown as message boxes of a dialog.
#include "app/CoreText.h"
#include "messages/Notice.h"
#include "platform/ui/CDialog.h"

namespace kestrune {

inline MessageResult ShowBox(CDialog& dialog, const Notice& notice, MessageButtons buttons = MessageButtons::Ok) {
    return dialog.MessageBox(QtText(notice.text), QtText(notice.caption), notice.icon, buttons);
}

// Reports with OK, questions with Yes and No over `dialog`. The rules ask only before they
// replace or drop items (a conversion, gems unsocketed), so No is the default.
inline Prompts DialogPrompts(CDialog& dialog) {
    return {[&dialog](const Notice& n) { ShowBox(dialog, n); },
            [&dialog](const Notice& n) {
                return ShowBox(dialog, n, MessageButtons::YesNoDefaultNo) == MessageResult::Yes;
            }};
}

}  // namespace kestrune
