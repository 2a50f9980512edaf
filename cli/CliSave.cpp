// FIRST SIMPLE VERSION, replaced shortly by the full saving road.
#include "cli/CliSave.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <vector>

#include "charfile/WriteCharacter.h"
#include "cli/CliText.h"

namespace kestrune::cli {

namespace {

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

bool WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string temp = path + ".tmpXXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

int SaveFromCli(CharacterState& state, const std::optional<std::string>& outPath) {
    const std::vector<std::uint8_t> image = WriteCharacter(state);
    if (outPath) {
        if (!WriteAtomic(*outPath, image)) {
            PrintError("cannot write " + *outPath + ": " + std::strerror(errno));
            return 1;
        }
        return 0;
    }
    std::error_code ec;
    unsigned long number = 0;
    std::string backup;
    for (;; ++number) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".bak%04lu", number);
        backup = state.m_filePath + suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(backup, ec))) break;
    }
    if (!std::filesystem::copy_file(state.m_filePath, backup, ec)) {
        PrintError("cannot make the backup " + backup + ": " + ec.message());
        return 1;
    }
    if (!WriteAtomic(state.m_filePath, image)) {
        PrintError("cannot write " + state.m_filePath + ": " + std::strerror(errno));
        return 1;
    }
    std::cout << "Created backup of save game to " << backup << ".\n";
    return 0;
}

}  // namespace kestrune::cli
