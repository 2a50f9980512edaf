// Printing failures and warnings, and the character set of names.
#include "cli/CliText.h"

#include <iostream>

namespace kestrune::cli {

void PrintError(std::string_view line) { std::cerr << kProgramName << ": " << line << '\n'; }

void PrintWarning(std::string_view line) { std::cerr << kProgramName << ": warning: " << line << '\n'; }

}  // namespace kestrune::cli
