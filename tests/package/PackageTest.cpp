// The Debian package cpack makes of the build (the test Package.Builds makes it first): one
// file named after the version, everything under /usr owned by root with Debian's modes, the
// copyright file carrying the licence, the Depends worked out from the programs, lintian's
// verdict, and the programs running from an unpacked copy with the system's Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "resources/Version.h"
#include "tests/support/RunCli.h"
#include "tests/support/TestFiles.h"

namespace kestrune::packagetest {
namespace {

namespace fs = std::filesystem;
using testfiles::CliRun;
using testfiles::HasTool;
using testfiles::RunProgram;
using testfiles::ShellQuote;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A sanitizer build's programs print the sanitizers' leak report of the toolkit at exit.
constexpr const char* kRunEnvironment = "QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ";

class DebianPackage : public testing::Test {
protected:
    void SetUp() override {
        if (!HasTool("dpkg-deb") || !HasTool("dpkg-shlibdeps"))
            GTEST_SKIP() << "dpkg-deb or dpkg-shlibdeps (dpkg-dev) is not installed: no package was made";
        std::vector<fs::path> packages;
        for (const auto& entry : fs::directory_iterator(KESTRUNE_PACKAGE_FOLDER))
            if (entry.path().extension() == ".deb") packages.push_back(entry.path());
        ASSERT_EQ(packages.size(), 1u) << "in " << KESTRUNE_PACKAGE_FOLDER;
        m_package = packages.front();
    }

    CliRun Run(const std::string& command) const { return RunProgram(command, m_folder.path()); }
    std::string Package() const { return ShellQuote(m_package.string()); }

    // The package unpacked into a fresh root, as dpkg would install it.
    fs::path Unpacked() const {
        const fs::path root = m_folder.path() / "root";
        const CliRun run = Run("dpkg-deb -x " + Package() + " " + ShellQuote(root.string()));
        EXPECT_EQ(run.status, 0) << run.err;
        return root;
    }

    testfiles::TempFolder m_folder{"kestrune-package"};
    fs::path m_package;
};

TEST_F(DebianPackage, IsNamedAfterTheVersionAndDependsOnQtWidgetsAndLibcAndRecommendsXdgUtils) {
    const CliRun arch = Run("dpkg --print-architecture");
    ASSERT_EQ(arch.status, 0) << arch.err;
    const std::string version = std::string(kVersion) + "-1";
    EXPECT_EQ(m_package.filename().string(), "kestrune_" + version + "_" + Lines(arch.out).at(0) + ".deb");

    const CliRun info = Run("dpkg-deb --info " + Package());
    ASSERT_EQ(info.status, 0) << info.err;
    std::map<std::string, std::string> fields;
    for (const std::string& line : Lines(info.out)) {
        const std::size_t colon = line.find(": ");
        if (line.size() > 1 && line[0] == ' ' && line[1] != ' ' && colon != std::string::npos)
            fields[line.substr(1, colon - 1)] = line.substr(colon + 2);
    }
    EXPECT_EQ(fields["Package"], "kestrune") << info.out;
    EXPECT_EQ(fields["Version"], version) << info.out;
    // Worked out from the programs by dpkg-shlibdeps, with the least versions they need.
    EXPECT_NE(fields["Depends"].find("libqt6widgets6 (>= "), std::string::npos) << info.out;
    EXPECT_NE(fields["Depends"].find("libc6 (>= "), std::string::npos) << info.out;
    EXPECT_EQ(fields["Recommends"], "xdg-utils") << info.out;  // the links and the help page open through it
    for (const char* field : {"Maintainer", "Section", "Description"}) EXPECT_NE(fields[field], "") << field;
}

// Every entry lies under /usr and belongs to root; directories and programs are 0755, the rest
// 0644; the manual pages are compressed as Debian keeps them.
TEST_F(DebianPackage, HoldsEveryInstalledFileUnderUsrOwnedByRoot) {
    const CliRun contents = Run("dpkg-deb --contents " + Package());
    ASSERT_EQ(contents.status, 0) << contents.err;
    std::map<std::string, std::string> modes;  // path -> mode, as tar lists them
    for (const std::string& line : Lines(contents.out)) {
        std::istringstream fields(line);
        std::string mode, owner, size, date, time, path;
        fields >> mode >> owner >> size >> date >> time >> path;
        EXPECT_EQ(owner, "root/root") << line;
        ASSERT_TRUE(path.starts_with("./usr/")) << line;
        path = path.substr(2);
        modes[path] = mode;
        const bool program = path.starts_with("usr/bin/") && path.back() != '/';
        EXPECT_EQ(mode, path.back() == '/' ? "drwxr-xr-x" : program ? "-rwxr-xr-x" : "-rw-r--r--") << line;
    }
    const char* files[] = {
        "usr/bin/kestrune", "usr/bin/kestrune-cli", "usr/share/kestrune/kestrune.htm",
        "usr/share/applications/kestrune.desktop", "usr/share/mime/packages/kestrune.xml",
        "usr/share/metainfo/" KESTRUNE_APP_ID ".metainfo.xml", "usr/share/icons/hicolor/scalable/apps/kestrune.svg",
        "usr/share/icons/hicolor/16x16/apps/kestrune.png", "usr/share/icons/hicolor/128x128/apps/kestrune.png",
        "usr/share/man/man1/kestrune.1.gz", "usr/share/man/man1/kestrune-cli.1.gz",
        "usr/share/doc/kestrune/copyright", "usr/share/doc/kestrune/changelog.Debian.gz",
        "usr/share/lintian/overrides/kestrune",
    };
    for (const char* file : files) EXPECT_EQ(modes.count(file), 1u) << file << "\n" << contents.out;
}

// The copyright file is in Debian's machine-readable form, with the licence's text unchanged.
TEST_F(DebianPackage, CopyrightFileCarriesTheLicence) {
    const std::string copyright = testfiles::ReadText(Unpacked() / "usr/share/doc/kestrune/copyright");
    EXPECT_TRUE(copyright.starts_with("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        << copyright;
    // LICENSE: its copyright line, a blank line, and the licence's text.
    const std::vector<std::string> licence = Lines(testfiles::ReadText(KESTRUNE_LICENSE));
    std::size_t at = 0;
    while (at < licence.size() && !licence[at].starts_with("Copyright (c) ")) ++at;
    ASSERT_LT(at + 2, licence.size());
    EXPECT_NE(copyright.find("\nCopyright: " + licence[at].substr(14) + "\n"), std::string::npos) << copyright;

    std::string body;  // as a field's continuation lines, with " ." between paragraphs
    for (std::size_t i = at + 2; i < licence.size(); ++i) body += licence[i].empty() ? "\n ." : "\n " + licence[i];
    EXPECT_NE(copyright.find("\nLicense: Expat" + body + "\n"), std::string::npos) << copyright;
}

TEST_F(DebianPackage, LintianReportsNoErrorAndNoWarning) {
    if (!HasTool("lintian")) GTEST_SKIP() << "lintian is not installed: the package was not checked";
    const CliRun run = Run("lintian --display-info " + Package());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    for (const std::string& line : Lines(run.out))
        EXPECT_FALSE(line.starts_with("E: ") || line.starts_with("W: ")) << line;

    // Each override says why its tag does not apply: a comment right above it.
    const std::vector<std::string> overrides =
        Lines(testfiles::ReadText(Unpacked() / "usr/share/lintian/overrides/kestrune"));
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        if (!overrides[i].starts_with("kestrune: ")) continue;
        EXPECT_TRUE(i > 0 && overrides[i - 1].starts_with("#")) << "no reason given for " << overrides[i];
    }
}

// The installed programs start with the system's Qt and report the project's version.
TEST_F(DebianPackage, ProgramsRunFromAnUnpackedCopy) {
    const fs::path bin = Unpacked() / "usr/bin";
    for (const std::string name : {"kestrune", "kestrune-cli"}) {
        const CliRun installed = Run(std::string(kRunEnvironment) + "env -u LD_LIBRARY_PATH " +
                                     ShellQuote((bin / name).string()) + " --version");
        EXPECT_EQ(installed.status, 0) << name << ": " << installed.err;
        EXPECT_EQ(installed.out, name + " " + kVersion + "\n") << name;
    }
}

}  // namespace
}  // namespace kestrune::packagetest
