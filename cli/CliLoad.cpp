// Loading a character file for kestrune-cli: the core's load road over the file services, as
// the editor loads; here only the tool's messages.
#include "cli/CliLoad.h"

#include <filesystem>
#include <variant>

#include "charfile/ReadCharacter.h"
#include "cli/CliText.h"
#include "platform/files/PosixFileServices.h"
#include "saving/LoadRoad.h"

namespace kestrune::cli {

std::string AbsoluteOrAsGiven(const std::string& path) {
    std::error_code ec;
    std::string absolute = std::filesystem::absolute(path, ec).string();
    return ec ? path : absolute;
}

std::string LoadProblem::Line(const std::string& path) const {
    return unreadable ? "cannot read " + path + ": " + reason : path + ": " + reason;
}

std::optional<LoadProblem> LoadOrProblem(const std::string& path, CharacterState& state, FileIdentity* identity) {
    std::error_code ec;
    const bool standardInput = path == kStandardStream;
    if (!standardInput && std::filesystem::is_directory(path, ec))
        return LoadProblem{"it is a folder, not a character file", true};
    PosixFileServices files;
    // Standard input is read through its name in /dev, a pipe as well as a redirected file.
    LoadedFile loaded = LoadCharacterFile(files, standardInput ? "/dev/stdin" : path, identity);
    if (const auto failure = FailureOf(loaded)) return LoadProblem{OneLine(failure->text), failure->read.has_value()};

    CharacterState character = state;
    ReadCharacter(character, std::get<CheckedImage>(std::move(loaded)));
    character.m_filePath = standardInput ? path : AbsoluteOrAsGiven(path);
    state = std::move(character);
    return std::nullopt;
}

bool LoadFileArgument(const std::string& path, CharacterState& state, FileIdentity* identity) {
    const auto problem = LoadOrProblem(path, state, identity);
    if (problem) PrintError(problem->Line(path));
    return !problem;
}

}  // namespace kestrune::cli
