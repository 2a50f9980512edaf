#pragma once
// Runs the built kestrune-cli (its path is the compile definition KESTRUNE_CLI_PATH), or any
// command line, and reads back its exit status and what it printed.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestFiles.h"

namespace kestrune::testfiles {

struct CliRun {
    int status = -1;
    std::string out, err;
};

inline std::string ShellQuote(const std::string& arg) {
    std::string quoted = "'";
    for (char ch : arg) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

// Runs a shell command line; what it prints goes through two files in `scratch`, removed again.
inline CliRun RunProgram(std::string command, const fs::path& scratch) {
    const fs::path out = scratch / ".stdout", err = scratch / ".stderr";
    command = "{ " + command + "; } >" + ShellQuote(out.string()) + " 2>" + ShellQuote(err.string()) + " </dev/null";
    const int raw = std::system(command.c_str());
    CliRun result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadText(out);
    result.err = ReadText(err);
    fs::remove(out);
    fs::remove(err);
    return result;
}

// Whether `tool` is a program on the PATH.
inline bool HasTool(const std::string& tool) {
    return std::system(("command -v " + ShellQuote(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

// The tool with `args`; with a `workFolder` it runs there.
inline CliRun RunCli(const std::vector<std::string>& args, const fs::path& scratch, const fs::path& workFolder = {}) {
    std::string command;
    if (!workFolder.empty()) command = "cd " + ShellQuote(workFolder.string()) + " && ";
    command += ShellQuote(KESTRUNE_CLI_PATH);
    for (const std::string& arg : args) command += " " + ShellQuote(arg);
    return RunProgram(command, scratch);
}

}  // namespace kestrune::testfiles
