#pragma once
// Runs the built kestrune-cli in a temporary folder and reads back what it printed and wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/JsonValues.h"
#include "tests/support/RunCli.h"
#include "tests/support/TestFiles.h"
#include "tools/SampleCharacter.h"

namespace kestrune::clitest {

namespace fs = std::filesystem;

using RunResult = testfiles::CliRun;

using testfiles::ReadBytes;
using testfiles::ReadText;
using testfiles::WriteBytes;

// Every test gets a fresh folder, removed afterwards.
class CliTest : public ::testing::Test {
protected:
    fs::path Path(const std::string& name) const { return dir_ / name; }

    // Writes `character` as NAME.d2s (the file name follows the character's name).
    fs::path Write(const sample::SampleCharacter& character) {
        const fs::path path = Path(character.name + ".d2s");
        WriteBytes(path, sample::BuildCharacterFile(character));
        return path;
    }

    RunResult Run(const std::vector<std::string>& args) const { return testfiles::RunCli(args, dir_); }

    // The files of the folder, for checks that nothing was written.
    std::vector<std::string> Listing() const { return testfiles::Listing(dir_); }

    testfiles::TempFolder folder_{"kestrune-cli-test"};
    fs::path dir_ = folder_.path();
};

using testfiles::Json;
using testfiles::JsonArray;
using testfiles::JsonBool;
using testfiles::JsonNumber;
using testfiles::JsonValue;
using testfiles::ParsedJson;

// The value of the readable line "Label:   value", or nothing.
inline std::optional<std::string> ShownField(const std::string& text, const std::string& label) {
    const std::string marker = "\n" + label + ":";
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) return std::nullopt;
    std::size_t from = text.find_first_not_of(' ', at + marker.size());
    const std::size_t to = text.find('\n', from);
    return text.substr(from, to - from);
}

}  // namespace kestrune::clitest
