// Reading a character file for kestrune-cli: plain file I/O here, every check in the core.
#include "cli/CliLoad.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "charfile/ReadCharacter.h"
#include "cli/CliText.h"

namespace kestrune::cli {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool LoadCharacterFile(const std::string& path, CharacterState& state) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        PrintError("cannot read " + path + ": it is a folder, not a character file");
        return false;
    }
    errno = 0;
    std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        PrintError("cannot read " + path + ": " + std::strerror(errno));
        return false;
    }
    // One byte more than the largest file taken is enough for the size to be refused.
    std::vector<std::uint8_t> image;
    std::uint8_t chunk[64 * 1024];
    while (image.size() <= kMaxFileSize) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        image.insert(image.end(), chunk, chunk + got);
        if (got < sizeof chunk) break;
    }
    if (std::ferror(file.get())) {
        PrintError("cannot read " + path + ": " + std::strerror(errno));
        return false;
    }
    if (image.size() > kMaxFileSize + 1) image.resize(kMaxFileSize + 1);

    CharacterState loaded = state;
    if (const auto refusal = ReadCharacter(loaded, std::move(image))) {
        PrintError(path + ": " + refusal->message);
        return false;
    }
    loaded.m_filePath = std::filesystem::absolute(path, ec).string();
    if (ec) loaded.m_filePath = path;
    state = std::move(loaded);
    return true;
}

}  // namespace kestrune::cli
