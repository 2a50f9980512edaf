#pragma once
// The one load entry: the checks of a file image, then its interpretation into the working
// state at the positions the checks found.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "charfile/CharacterState.h"
#include "charfile/CheckCharacterFile.h"

namespace kestrune {

// A file image that has passed every check, with what the checks found in it. Only
// CheckCharacterImage makes one, so reading it never needs to look again.
class CheckedImage {
public:
    const CheckedFile& found() const { return m_found; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    CheckedImage(std::vector<std::uint8_t> bytes, const CheckedFile& found)
        : m_bytes(std::move(bytes)), m_found(found) {}

    std::vector<std::uint8_t> m_bytes;
    CheckedFile m_found;

    friend std::variant<CheckedImage, Refusal> CheckCharacterImage(std::vector<std::uint8_t> image);
    friend void ReadCharacter(CharacterState& state, CheckedImage image);
};

// The checks, for a caller that has something to do between them and the read (the window
// switches its controls only for a file it will load).
std::variant<CheckedImage, Refusal> CheckCharacterImage(std::vector<std::uint8_t> image);

// The character's name as the image stores it (8-bit text up to the first zero byte, all 16
// bytes when there is none).
std::string StoredName(const CheckedImage& image);
// The name as the loaded image of `state` stores it: the name inside the file when it was
// read, whatever m_name has become since ("" when nothing is loaded).
std::string LoadedName(const CharacterState& state);

// Interprets a checked image into `state`, which then owns the image.
void ReadCharacter(CharacterState& state, CheckedImage image);

// Both in one: checks `image` and, when it passes, interprets it into `state`. On a refusal
// `state` is left exactly as it was.
std::optional<Refusal> ReadCharacter(CharacterState& state, std::vector<std::uint8_t> image);

}  // namespace kestrune
