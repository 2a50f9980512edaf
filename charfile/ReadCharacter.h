#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charfile/CharacterState.h"

namespace kestrune {

// Why a file cannot be edited safely; one clear sentence for the user.
struct Refusal {
    std::string message;
};

// The largest file the editor takes.
inline constexpr std::size_t kMaxFileSize = 8u * 1024u * 1024u;

// Checks a file image before anything is read from it.
std::optional<Refusal> CheckCharacterFile(const std::vector<std::uint8_t>& image);

// Checks `image` and, when it passes, interprets it into `state` (which then owns the image).
// On a refusal `state` is left exactly as it was.
std::optional<Refusal> ReadCharacter(CharacterState& state, std::vector<std::uint8_t> image);

}  // namespace kestrune
