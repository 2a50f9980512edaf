// The titles a character earns per difficulty step, and the title list built from them.
#include "tables/TitleTable.h"

#include "tables/HardcoreModes.h"

namespace kestrune {

namespace {

constexpr std::array<std::array<std::string_view, 4>, 4> kTitles = {{
    {"None (Normal)", "Dame (Nightmare)", "Lady (Hell)", "Baroness (All)"},       // female
    {"None (Normal)", "Countess (Nightmare)", "Duchess (Hell)", "Queen (All)"},   // female hardcore
    {"None (Normal)", "Sir (Nightmare)", "Lord (Hell)", "Baron (All)"},           // male
    {"None (Normal)", "Count (Nightmare)", "Duke (Hell)", "King (All)"},          // male hardcore
}};

// Each text lies in a 32-byte slot of the title table, zero-terminated.
constexpr bool TextsFitTheirSlots() {
    for (const auto& group : kTitles)
        for (std::string_view text : group)
            if (text.size() > 31) return false;
    return true;
}

constexpr int kFemaleGroups = 0;
constexpr int kMaleGroups = 2;

static_assert(TextsFitTheirSlots());

}  // namespace

const std::array<std::array<std::string_view, 4>, 4> TitleTable = kTitles;

int TitleGroup(std::uint8_t classIndex, std::uint8_t status) {
    int group;
    if (classIndex <= 1)
        group = kFemaleGroups;  // Amazon, Sorceress
    else if (classIndex <= 4)
        group = kMaleGroups;    // Necromancer, Paladin, Barbarian
    else
        return -1;
    // Only "never died" and "has died" are non-hardcore; every other byte is hardcore.
    const bool hardcore = !(status == kNeverDiedStatus || status == kHasDiedStatus);
    return group + (hardcore ? 1 : 0);
}

std::array<std::uint8_t, 4> TitleItemDataFor(std::uint8_t title) {
    std::array<std::uint8_t, 4> data = {0, 4, 8, 12};
    data[TitleStep(title)] = std::uint8_t(data[TitleStep(title)] + (title & 3));
    return data;
}

TitleList FillTitleList(std::uint8_t classIndex, std::uint8_t status, std::uint8_t title,
                        const std::array<std::uint8_t, 4>& itemData) {
    TitleList list;
    const int group = TitleGroup(classIndex, status);
    if (group < 0) return list;  // no entries to select or give data to
    list.entryCount = 4;
    list.texts = TitleTable[std::size_t(group)];
    list.selected = TitleStep(title);
    list.itemData = itemData;
    return list;
}

}  // namespace kestrune
