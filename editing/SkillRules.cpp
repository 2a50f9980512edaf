// The skills dialog's rules over one class's part of the skill tree table.
#include "editing/SkillRules.h"

#include <algorithm>
#include <cstdio>

#include "tables/AsciiCase.h"
#include "tables/CharacterNames.h"

namespace kestrune {

namespace {

// The leading space separates the tail from the class name that SkillTreeCaption puts before it.
constexpr std::string_view kTreeCaptionTail = " Skill Tree: Skill Name {Required Character Level}";
constexpr std::string_view kNoPrerequisites = "None";
constexpr std::string_view kPrerequisiteSeparator = "; ";
constexpr std::string_view kRequiredLevel = "Required Character Level: ";
constexpr std::string_view kPrerequisites = "Prerequisites: ";

// The zero-terminated text of a 32-byte name field.
std::string_view NameOf(const char (&field)[kSkillNameSize]) {
    // If the field has no zero, find returns its end and the name is all 32 characters. The view
    // points into the slot and is valid only as long as the slot is.
    return std::string_view(field, std::find(field, field + kSkillNameSize, '\0') - field);
}

}  // namespace

const SkillSlot& SlotAt(const ClassSkills& skills, int k) {
    // An index outside the display is moved to the nearest end, so -3 gives slot 0. Positions in a
    // tree count from 1, hence the subtraction below.
    const DisplayPlace place = PlaceOfDisplayIndex(std::clamp(k, 0, kDisplaySkills - 1));
    return skills.trees[std::size_t(place.tree)].skills[std::size_t(place.position - 1)];
}

SkillSlot& SlotAt(ClassSkills& skills, int k) {
    // Casting const away is sound because `skills` came in as non-const; the lookup stays in one
    // place.
    return const_cast<SkillSlot&>(SlotAt(static_cast<const ClassSkills&>(skills), k));
}

std::string SkillLabel(const SkillSlot& slot) {
    return std::string(NameOf(slot.name)) + " {" + std::to_string(slot.requiredLevel) + "}";
}

std::string SkillTreeCaption(int classIndex) {
    if (classIndex < 0 || classIndex >= kClassCount) return {};
    return std::string(kClassNames[std::size_t(classIndex)]) + std::string(kTreeCaptionTail);
}

std::vector<std::string_view> PrerequisiteNames(const ClassSkills& skills, int k) {
    const SkillSlot& slot = SlotAt(skills, k);
    const SkillTree& tree = skills.trees[std::size_t(PlaceOfDisplayIndex(k).tree)];
    std::vector<std::string_view> names;
    // The stored count is capped at the array's size, so a larger one cannot lead past its end.
    const int count = std::min<int>(slot.prereqCount, int(slot.prereqs.size()));
    for (int i = 0; i < count; ++i) {
        const int position = slot.prereqs[std::size_t(i)];
        // Prerequisites are positions from 1 within the skill's own tree. Any other number, such
        // as 0, is left out without notice. The names are views into `skills`.
        if (position >= 1 && position <= kSkillsPerTree) names.push_back(NameOf(tree.skills[std::size_t(position - 1)].name));
    }
    return names;
}

namespace {

// "None", or the prerequisites' names joined by "; ".
std::string PrerequisitesText(const ClassSkills& skills, int k) {
    const std::vector<std::string_view> names = PrerequisiteNames(skills, k);
    if (names.empty()) return std::string(kNoPrerequisites);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += kPrerequisiteSeparator;
        text += names[i];
    }
    return text;
}

}  // namespace

std::string SkillInfoText(const ClassSkills& skills, int k) {
    const SkillSlot& slot = SlotAt(skills, k);
    const std::string name(NameOf(slot.name));
    char head[128];
    // The name is padded to 30 columns so that the levels line up. The level text is passed with
    // its length, as a string_view promises no terminating zero.
    std::snprintf(head, sizeof head, "Skill: %-30s%.*s%d\r\n", name.c_str(), int(kRequiredLevel.size()),
                  kRequiredLevel.data(), int(slot.requiredLevel));
    return head + std::string(kPrerequisites) + PrerequisitesText(skills, k);
}

std::string SkillName(const SkillSlot& slot) { return std::string(NameOf(slot.name)); }

std::string SkillDescription(const ClassSkills& skills, int k) {
    return std::string(kRequiredLevel) + std::to_string(SlotAt(skills, k).requiredLevel) + ". " +
           std::string(kPrerequisites) + PrerequisitesText(skills, k);
}

std::optional<int> FindSkillByName(const ClassSkills& skills, std::string_view name) {
    for (int k = 0; k < kDisplaySkills; ++k) {
        const SkillSlot& slot = SlotAt(skills, k);
        // The result is the skill's index in the file, not its display index `k`. If names repeat,
        // the first in display order wins.
        if (SameIgnoringAsciiCase(NameOf(slot.name), name)) return slot.fileIndex;
    }
    return std::nullopt;
}

DisplayLevels LevelsInDisplayOrder(const ClassSkills& skills) {
    DisplayLevels levels{};
    // Indexed by display position; CommitDisplayLevels expects the same order back.
    for (int k = 0; k < kDisplaySkills; ++k) levels[std::size_t(k)] = SlotAt(skills, k).level;
    return levels;
}

void CommitDisplayLevels(ClassSkills& skills, FileLevels& row, const DisplayLevels& levels) {
    for (int k = 0; k < kDisplaySkills; ++k) {
        SkillSlot& slot = SlotAt(skills, k);
        slot.level = levels[std::size_t(k)];
        // The slot takes the new level in any case, but the file's row only if the file index lies
        // within it. This is where display order turns into file order.
        if (slot.fileIndex < kSkillsPerClass) row[slot.fileIndex] = slot.level;
    }
}

}  // namespace kestrune
