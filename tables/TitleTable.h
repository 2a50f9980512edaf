#pragma once
// The sixteen titles and the title list of the main window (entries and their item data).
#include <array>
#include <cstdint>
#include <string_view>

namespace kestrune {

// Four title steps per group, one per difficulty finished.
inline constexpr int kTitleSteps = 4;

// The step of a title byte, and the entry the title list selects: bits 2-3.
constexpr int TitleStep(std::uint8_t title) { return (title >> 2) & 3; }

// Groups in order: female non-hardcore, female hardcore, male non-hardcore, male hardcore;
// within a group the title step 0..3.
extern const std::array<std::array<std::string_view, 4>, 4> TitleTable;

// The group for a class and status byte; -1 for a class index above 4 (the list stays empty).
int TitleGroup(std::uint8_t classIndex, std::uint8_t status);

// {0, 4, 8, 12} with the loaded step's entry raised by title mod 4, so that choosing the
// character's own step gives back exactly the loaded byte. The step is TitleStep(title), the
// entry the list selects; a byte of 16 or more never reaches outside the four entries.
std::array<std::uint8_t, 4> TitleItemDataFor(std::uint8_t title);

// What the title list holds after it is refilled.
struct TitleList {
    int entryCount = 0;                         // 4, or 0 when the class has no group
    std::array<std::string_view, 4> texts = {}; // the group's texts in step order
    int selected = -1;                          // TitleStep(title), or -1 when empty
    std::array<std::uint8_t, 4> itemData = {};  // item data of entries 0..3
};

TitleList FillTitleList(std::uint8_t classIndex, std::uint8_t status, std::uint8_t title,
                        const std::array<std::uint8_t, 4>& itemData);

}  // namespace kestrune
