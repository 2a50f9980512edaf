/*
 * Gives each test a fixture that owns a temporary folder, with helpers to name and list its
 * entries and to make repeatable file contents.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestFiles.h"

namespace kestrune::platformtest {

namespace fs = std::filesystem;
using testfiles::Bytes;

using testfiles::ReadBytes;
using testfiles::WriteBytes;

inline Bytes Pattern(std::size_t size, std::uint8_t seed = 1) {
    Bytes bytes(size);
    // The i >> 8 term sets 256-byte blocks apart: with seed 1, byte 0 is 1 but byte 256 is 2.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = std::uint8_t(i * 7 + seed + (i >> 8));
    return bytes;
}

class TempFolderTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::vector<std::string> Listing() const { return testfiles::Listing(dir_); }

    testfiles::TempFolder folder_{"kestrune-platform"};
    // Copied from folder_, which must therefore be declared first.
    fs::path dir_ = folder_.path();
};

}  // namespace kestrune::platformtest
