// The companion files of a sample character, and writing a character with them to a folder.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "tools/SampleCharacter.h"

namespace kestrune::sample {

namespace {

// Bytes that differ from name to name and file to file.
std::vector<std::uint8_t> Companion(const char (&magic)[4], const std::string& name, unsigned salt, std::size_t size) {
    // The size must be at least 4, because the magic is copied over the first four bytes at the
    // end.
    std::vector<std::uint8_t> bytes(size);
    unsigned h = 2166136261u ^ salt;
    // The unsigned cast keeps bytes above 127 from being sign-extended, so the result does not
    // depend on whether char is signed.
    for (char ch : name) h = (h ^ std::uint8_t(ch)) * 16777619u;
    for (std::size_t i = 0; i < size; ++i) {
        h = h * 1103515245u + 12345u;
        // Takes bits 16 to 23, since the lowest bits of such a multiply-and-add sequence repeat
        // after a few steps.
        bytes[i] = std::uint8_t(h >> 16);
    }
    std::memcpy(bytes.data(), magic, 4);
    return bytes;
}

// A name that is one plain file name: no folder separator, no ".", "..", nothing empty.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

// Writes a temporary file beside the target and renames it into place, so a failed write leaves an
// older file at path untouched. A null error only drops the message.
bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, bool replace,
                    std::string* error) {
    std::error_code ec;
    if (!replace && std::filesystem::exists(path, ec)) {
        if (error) *error = path.string() + " already exists";
        return false;
    }
    std::filesystem::path temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Closing flushes the buffer, so the test below also catches a write that fails late.
        out.close();
        if (!out) {
            if (error) *error = "cannot write " + temp.string() + ": " + std::strerror(errno);
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The message is built before remove reuses ec and overwrites the reason.
        if (error) *error = "cannot rename " + temp.string() + " to " + path.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::vector<std::uint8_t> KeyFileBytes(const SampleCharacter& character) {
    return Companion({'K', 'E', 'Y', 0}, character.name, 1, 96);
}

// The index must be a single digit to fit the last magic byte. Index 1 gives MAP1, salt 11 and
// 2048 + 512 = 2560 bytes.
std::vector<std::uint8_t> MapFileBytes(const SampleCharacter& character, int index) {
    return Companion({'M', 'A', 'P', char('0' + index)}, character.name, 10u + unsigned(index),
                     std::size_t(2048 + 512 * index));
}

std::filesystem::path WriteSampleCharacter(const std::filesystem::path& folder, const SampleCharacter& character,
                                           std::string* error, bool replace) {
    // Only the file names use the cut name; the companion bytes are still derived from the full
    // one.
    std::string name = character.name.substr(0, std::min<std::size_t>(character.name.size(), 16));
    if (!IsPlainFileName(name)) {
        if (error) *error = "the name \"" + name + "\" cannot be a file name";
        return {};
    }
    const std::filesystem::path d2s = folder / (name + ".d2s");
    const struct {
        std::filesystem::path path;
        std::vector<std::uint8_t> bytes;
    } files[] = {
        {d2s, BuildCharacterFile(character)},
        {folder / (name + ".key"), KeyFileBytes(character)},
        {folder / (name + ".ma0"), MapFileBytes(character, 0)},
        {folder / (name + ".ma1"), MapFileBytes(character, 1)},
    };
    // All four paths are checked before the first write, so one existing file stops the whole set.
    // The loop below can therefore pass true for replace.
    if (!replace) {
        std::error_code ec;
        for (const auto& file : files)
            if (std::filesystem::exists(file.path, ec)) {
                if (error) *error = file.path.string() + " already exists";
                return {};
            }
    }
    for (const auto& file : files)
        if (!WriteFileBytes(file.path, file.bytes, true, error)) return {};
    return d2s;
}

}  // namespace kestrune::sample
