/*
 * Answers questions with yes without showing them, and splits reports by icon and caption between
 * standard output and PrintError.
 */
#include "cli/CliDialogs.h"

#include <iostream>

#include "cli/CliText.h"

namespace kestrune::cli {

bool CliDialogs::Ask(const std::string&, const std::string&) { return true; }

void CliDialogs::Tell(const std::string& text, const std::string& caption, MessageIcon icon) {
    // A caption containing ERROR makes a failure of any icon.
    const bool failure =
        icon == MessageIcon::Error || icon == MessageIcon::Exclamation || caption.find("ERROR") != std::string::npos;
    if (!failure) {
        std::cout << text << '\n';
        return;
    }
    PrintError(OneLine(text));
}

}  // namespace kestrune::cli
