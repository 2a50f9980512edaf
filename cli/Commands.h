#pragma once
// The subcommands of kestrune-cli; each takes the arguments after its name and returns the
// exit status: 0 success, 1 file unreadable or refused, 2 usage error or refused edit (diff:
// 0 the same, 1 different, 2 any error).
#include <string>
#include <vector>

namespace kestrune::cli {

using Args = std::vector<std::string>;

int RunShow(const Args& args);
int RunSet(const Args& args);
int RunRestore(const Args& args);
int RunDiff(const Args& args);
int RunBackups(const Args& args);
int RunFolders(const Args& args);

}  // namespace kestrune::cli
