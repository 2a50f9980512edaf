// Printing failures and warnings, help paragraphs, and the character set of names.
#include "cli/CliText.h"

#include <algorithm>
#include <iostream>

namespace kestrune::cli {

void PrintError(std::string_view line) { std::cerr << kProgramName << ": " << line << '\n'; }

void PrintWarning(std::string_view line) { std::cerr << kProgramName << ": warning: " << line << '\n'; }

int UsageError(std::string_view command, std::string_view problem) {
    // The space goes with the name, so that without a command "(try kestrune-cli --help)" has one
    // space there and not two.
    const std::string named = command.empty() ? std::string() : std::string(command) + " ";
    PrintError((command.empty() ? "" : std::string(command) + ": ") + std::string(problem) + " (try " +
               std::string(kProgramName) + " " + named + "--help)");
    return 2;
}

std::string Column(std::string_view text, std::size_t width, bool left) {
    // The sizes are compared before subtracting because they are unsigned: 5 - 8 would wrap round
    // to a huge pad. Text longer than the width comes back uncut.
    const std::string pad(text.size() < width ? width - text.size() : 0, ' ');
    return left ? std::string(text) + pad : pad + std::string(text);
}

std::string Wrapped(const std::string& text, std::size_t indent, std::size_t width) {
    std::string out, line;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t space = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, space - at);
        // The 1 is the joining space. With indent 2 and width 10, "aaaa bbb" still fits (2 + 4 + 1
        // + 3 = 10) and a further "cc" starts a new line. A word too long for the width is not
        // cut.
        if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
            out += line + "\n" + std::string(indent, ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = space + 1;
    }
    return out + line + "\n";
}

std::string OneLine(std::string_view text) {
    std::string out;
    bool broken = false;
    for (const char ch : text) {
        if (ch == '\n') {
            // A break is only noted here and written before the next character, so breaks at
            // either end vanish and several in a row count as one.
            broken = !out.empty();
            continue;
        }
        if (broken) {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            if (!out.empty() && std::string_view(".!?:").find(out.back()) == std::string_view::npos) out += '.';
            out += ' ';
            broken = false;
        }
        out += ch;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace kestrune::cli
