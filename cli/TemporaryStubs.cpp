// Temporary stand-in until the restore command's own file is in place; removed then.
#include <iostream>

#include "cli/Commands.h"

namespace kestrune::cli {

int RunRestore(const Args&) {
    std::cerr << "kestrune-cli: restore is not available yet\n";
    return 1;
}

}  // namespace kestrune::cli
