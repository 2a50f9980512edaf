// The installation: cmake --install into a fresh prefix puts every file where the desktop
// looks for it, and the desktop's own validators accept them (each one when it is installed;
// otherwise the test says it was skipped).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "editing/MainFields.h"
#include "tests/support/RunCli.h"
#include "tests/support/TestFiles.h"

namespace kestrune::installtest {
namespace {

namespace fs = std::filesystem;
using testfiles::CliRun;
using testfiles::HasTool;
using testfiles::RunProgram;
using testfiles::ShellQuote;

// The width and height a PNG's header gives.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& path) {
    const testfiles::Bytes bytes = testfiles::ReadBytes(path);
    // In a PNG, 8 signature bytes, a 4-byte chunk length and the 4-byte name IHDR come before the
    // width at 16 and the height at 20, so 24 bytes are the least that hold both. A shorter file
    // gives {0, 0}, which equals none of the sizes tested.
    if (bytes.size() < 24) return {0, 0};
    // PNG numbers are big-endian: the bytes 00 00 00 80 read as 128. Each byte is widened before
    // its shift so that a high first byte cannot land in the sign bit of an int.
    const auto big32 = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
               std::uint32_t(bytes[at + 3]);
    };
    return {big32(16), big32(20)};
}

// GoogleTest builds a new fixture for each test, so the install step runs again for each one, into
// that test's own prefix.
class Install : public testing::Test {
protected:
    void SetUp() override {
        // The build folder must already be configured and built. --prefix overrides the configured
        // destination.
        const CliRun run = RunProgram(ShellQuote(KESTRUNE_CMAKE) + " --install " + ShellQuote(KESTRUNE_BUILD_DIR) +
                                          " --prefix " + ShellQuote(m_prefix.string()),
                                      m_folder.path());
        // A fatal failure in SetUp keeps the test body from running, so a failed install is
        // reported once, with its output.
        ASSERT_EQ(run.status, 0) << run.out << run.err;
    }

    // The path must be relative: joining an absolute one would drop m_prefix.
    fs::path Installed(const std::string& relative) const { return m_prefix / relative; }
    std::string Text(const std::string& relative) const { return testfiles::ReadText(Installed(relative)); }

    CliRun Run(const std::string& command) const { return RunProgram(command, m_folder.path()); }

    testfiles::TempFolder m_folder{"kestrune-install"};
    // Initialized from m_folder, so it has to stay declared after it.
    fs::path m_prefix = m_folder.path() / "prefix";
};

TEST_F(Install, PutsEveryFileWhereTheDesktopLooks) {
    const char* files[] = {
        "bin/kestrune", "bin/kestrune-cli", "share/kestrune/kestrune.htm",
        "share/applications/kestrune.desktop", "share/mime/packages/kestrune.xml",
        "share/metainfo/" KESTRUNE_APP_ID ".metainfo.xml", "share/icons/hicolor/scalable/apps/kestrune.svg",
        "share/doc/kestrune/LICENSE", "share/doc/kestrune/README.md",
    };
    for (const char* file : files) EXPECT_TRUE(fs::is_regular_file(Installed(file))) << file;
    for (std::uint32_t size : {16u, 32u, 48u, 128u}) {
        const std::string edge = std::to_string(size);
        const fs::path icon = Installed("share/icons/hicolor/" + edge + "x" + edge + "/apps/kestrune.png");
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }
    // rfind from position 0 can match only at the very start, which makes this a prefix check.
    EXPECT_EQ(Text("share/doc/kestrune/LICENSE").rfind("MIT License\n", 0), 0u);

    // The entry opens a file with the editor and needs no working folder for its help page.
    const std::string entry = Text("share/applications/kestrune.desktop");
    // The newlines on both sides make the match a whole line, so an extra argument after %f would
    // fail it.
    EXPECT_NE(entry.find("\nExec=kestrune %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=" KESTRUNE_MIME_TYPE ";\n"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("\nPath="), std::string::npos) << entry;
    const std::string type = Text("share/mime/packages/kestrune.xml");
    EXPECT_NE(type.find("type=\"" KESTRUNE_MIME_TYPE "\""), std::string::npos) << type;
    EXPECT_NE(type.find("<glob pattern=\"*.d2s\"/>"), std::string::npos) << type;
}

TEST_F(Install, ManualPagesAreInstalledAndRender) {
    if (!KESTRUNE_MAN_PAGES) GTEST_SKIP() << "help2man was not found when the build was configured: no manual pages";
    for (const char* name : {"kestrune", "kestrune-cli"}) {
        const std::string page = name;
        const fs::path file = Installed("share/man/man1/" + page + ".1");
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        // Without man, the loop still checks that both pages exist; the skip is reported after it.
        if (!HasTool("man")) continue;
        // MANWIDTH fixes the line width whatever the terminal, and -l reads the given file instead
        // of searching the manual path.
        const CliRun shown = Run("MANWIDTH=80 man -l " + ShellQuote(file.string()));
        EXPECT_EQ(shown.status, 0) << shown.err;
        EXPECT_NE(shown.out.find(page + " - "), std::string::npos) << shown.out;
        EXPECT_NE(shown.out.find("--help"), std::string::npos) << shown.out;
        if (page != "kestrune-cli") continue;
        // Every command's options, from its own --help: each command's section, each option of set.
        for (const char* command : {"SHOW", "SET", "RESTORE", "DIFF", "BACKUPS", "FOLDERS"})
            EXPECT_NE(shown.out.find("\nKESTRUNE-CLI " + std::string(command) + "\n"), std::string::npos) << command;
        // The spaces around the option keep it from matching as part of a longer one.
        for (const FieldEntry& field : MainFields()) {
            if (field.input == FieldInput::None) continue;
            EXPECT_NE(shown.out.find(" " + std::string(field.option) + " "), std::string::npos) << field.option;
        }
    }
    // This comes last because GTEST_SKIP leaves the test; a failure recorded earlier still counts
    // as a failure.
    if (!HasTool("man")) GTEST_SKIP() << "man is not installed: the pages were not rendered";
}

// Each validator of the desktop's files, when it is installed.
TEST_F(Install, DesktopFilesPassTheirValidators) {
    // Missing tools are collected so that the absence of one does not stop the others from
    // running.
    std::vector<std::string> skipped;
    if (HasTool("desktop-file-validate")) {
        const CliRun run = Run("desktop-file-validate " + ShellQuote(Installed("share/applications/kestrune.desktop")));
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(run.out + run.err, "");  // not even a hint
    } else {
        skipped.push_back("desktop-file-validate");
    }
    if (HasTool("appstreamcli")) {
        // --no-net keeps the verdict independent of the network.
        const CliRun run = Run("appstreamcli validate --no-net " +
                               ShellQuote(Installed("share/metainfo/" KESTRUNE_APP_ID ".metainfo.xml")));
        EXPECT_EQ(run.status, 0) << run.out << run.err;
    } else {
        skipped.push_back("appstreamcli");
    }
    if (HasTool("update-mime-database")) {
        const fs::path mime = Installed("share/mime");
        const CliRun run = Run("update-mime-database " + ShellQuote(mime.string()));
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        // The command above writes globs2, so it is read only afterwards. Its lines have the form
        // weight:type:pattern, and the search begins at the first colon to accept any weight.
        const std::string globs = testfiles::ReadText(mime / "globs2");
        EXPECT_NE(globs.find(":" KESTRUNE_MIME_TYPE ":*.d2s"), std::string::npos) << globs;
    } else {
        skipped.push_back("update-mime-database");
    }
    if (!skipped.empty()) {
        std::string names;
        for (const std::string& tool : skipped) names += " " + tool;
        GTEST_SKIP() << "not installed, so not run:" << names;
    }
}

}  // namespace
}  // namespace kestrune::installtest
