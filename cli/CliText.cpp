// Printing failures and warnings, and the character set of names.
#include "cli/CliText.h"

#include <iostream>

namespace kestrune::cli {

void PrintError(std::string_view line) { std::cerr << kProgramName << ": " << line << '\n'; }

void PrintWarning(std::string_view line) { std::cerr << kProgramName << ": warning: " << line << '\n'; }

std::string OneLine(std::string_view text) {
    std::string out;
    bool broken = false;
    for (const char ch : text) {
        if (ch == '\n') {
            broken = !out.empty();
            continue;
        }
        if (broken) {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            if (std::string_view(".!?:").find(out.back()) == std::string_view::npos) out += '.';
            out += ' ';
            broken = false;
        }
        out += ch;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace kestrune::cli
