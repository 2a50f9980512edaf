/*
 * Builds 16- and 32-bit values from single bytes with shifts, and takes them apart the same way,
 * so the result depends on neither the machine's byte order nor the alignment of the pointer. The
 * run versions use one memcpy where the native order already matches and otherwise go value by
 * value through Load16 and Store16.
 */
#pragma once
// Little-endian loads and stores on byte buffers; callers have checked the bounds.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kestrune {

inline std::uint16_t Load16(const std::uint8_t* at) { return std::uint16_t(at[0] | (at[1] << 8)); }

inline std::uint32_t Load32(const std::uint8_t* at) {
    // Each byte is widened to unsigned first; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return std::uint32_t(at[0]) | (std::uint32_t(at[1]) << 8) | (std::uint32_t(at[2]) << 16) |
           (std::uint32_t(at[3]) << 24);
}

inline void Store16(std::uint8_t* at, std::uint16_t value) {
    // The cast keeps the low eight bits, so 0x1234 is stored as 34 12.
    at[0] = std::uint8_t(value);
    at[1] = std::uint8_t(value >> 8);
}

inline void Store32(std::uint8_t* at, std::uint32_t value) {
    at[0] = std::uint8_t(value);
    at[1] = std::uint8_t(value >> 8);
    at[2] = std::uint8_t(value >> 16);
    at[3] = std::uint8_t(value >> 24);
}

// `count` consecutive 16-bit values: one copy on a little-endian machine.
inline void Load16Run(const std::uint8_t* at, std::uint16_t* values, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(values, at, 2 * count);
    else
        for (std::size_t i = 0; i < count; ++i) values[i] = Load16(at + 2 * i);
}

inline void Store16Run(std::uint8_t* at, const std::uint16_t* values, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(at, values, 2 * count);
    else
        for (std::size_t i = 0; i < count; ++i) Store16(at + 2 * i, values[i]);
}

}  // namespace kestrune
