// The change list: the field table's values, the skills by name and the items by group.
#include "editing/ChangeList.h"

#include <algorithm>
#include <map>

#include "charfile/ItemListState.h"
#include "editing/MainFields.h"
#include "editing/SkillRules.h"
#include "inventory/Equipment.h"
#include "inventory/ItemViews.h"

namespace kestrune {

namespace {

void Compare(std::vector<Change>& changes, std::string key, std::string label, std::string before,
             std::string after) {
    if (before != after) changes.push_back({std::move(key), std::move(label), std::move(before), std::move(after)});
}

// The state's class's skills with their slots decoded, on a copy: the state may have left
// them to EnsureSkillTable.
ClassSkills DecodedSkills(const CharacterState& s) {
    ClassSkills skills = s.m_skillTable[s.m_classIndex];
    if (s.m_skillClassesToDecode & (1u << s.m_classIndex)) DecodeClassSkills(skills, s.m_skillLevels[s.m_classIndex]);
    return skills;
}

// Levels by skill name of the state's class; none for a class the table does not know.
std::map<std::string, int> SkillLevelsByName(const CharacterState& s) {
    std::map<std::string, int> levels;
    if (s.m_classIndex >= kClassCount) return levels;
    const ClassSkills skills = DecodedSkills(s);
    for (const SkillTree& tree : skills.trees)
        for (const SkillSlot& slot : tree.skills)
            levels[slot.name] = s.m_skillLevels[s.m_classIndex][slot.fileIndex % kSkillsPerClass];
    return levels;
}

// The skills of the class of `after` in the dialog's order.
void CompareSkills(std::vector<Change>& changes, const CharacterState& before, const CharacterState& after) {
    if (after.m_classIndex >= kClassCount) return;
    const std::map<std::string, int> old = SkillLevelsByName(before), now = SkillLevelsByName(after);
    const ClassSkills skills = DecodedSkills(after);
    for (int k = 0; k < kDisplaySkills; ++k) {
        const std::string name = SlotAt(skills, k).name;
        const auto was = old.find(name);
        Compare(changes, std::string(kSkillLevels.changeKey) + "." + name, std::string(kSkillLevels.label) + name, std::to_string(was == old.end() ? 0 : was->second),
                std::to_string(now.at(name)));
    }
}

std::string Joined(const std::vector<std::string>& parts, std::string_view none) {
    if (parts.empty()) return std::string(none);
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

std::string ItemText(const ItemView& item) {
    if (item.named) return "named record";
    std::string text = DescribedType(item.typeNumber);
    if (item.socketed) {
        std::vector<std::string> gems;
        for (std::uint16_t gem : item.gems) gems.push_back(DescribedType(gem));
        text += " (socketed" + (gems.empty() ? std::string() : ": " + Joined(gems, "")) + ")";
    }
    return text;
}

// What a group holds: "3 x Potion: Mana, Gem: Skull (Chipped)", in the order the walk meets
// each kind of item.
std::string GroupText(const std::vector<ItemView>& items, ItemGroup group) {
    std::vector<std::pair<std::string, int>> kinds;
    for (const ItemView& item : items) {
        if (item.group != group) continue;
        const std::string text = ItemText(item);
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& kind) { return kind.first == text; });
        if (it == kinds.end()) kinds.push_back({text, 1});
        else ++it->second;
    }
    std::vector<std::string> parts;
    for (const auto& [text, count] : kinds) parts.push_back(count > 1 ? std::to_string(count) + " x " + text : text);
    return Joined(parts, "nothing");
}

// The item equipped at a durability row's slot (the last one, as the inventory dialog shows it).
std::string RowText(const std::vector<ItemView>& items, const DurabilityRow& row) {
    std::string text = "nothing";
    for (const ItemView& item : items)
        if (item.group == ItemGroup::Equipped && !item.named && item.slot == row.slot)
            text = ItemText(item) + ", durability " + std::to_string(item.durability.current) + "/" +
                   std::to_string(item.durability.maximum);
    return text;
}

std::vector<ItemView> Items(const CharacterState& s) { return ItemViews(ItemRecordBytes(s), s.topLevelCount()); }

void CompareItems(std::vector<Change>& changes, const CharacterState& before, const CharacterState& after) {
    const std::vector<ItemView> old = Items(before), now = Items(after);
    for (const ItemGroupName& group : kItemGroupNames) {
        if (group.group == ItemGroup::Equipped) {
            for (const DurabilityRow& row : kDurabilityRows)
                Compare(changes, std::string(kDurabilities.changeKey) + "." + std::string(row.label),
                        std::string(kDurabilities.label) + std::string(row.label),
                        RowText(old, row), RowText(now, row));
            continue;
        }
        if (group.key.empty()) continue;  // records of no group are not the inventory's
        Compare(changes, std::string(kItemCounts.changeKey) + "." + std::string(group.key),
                std::string(kItemCounts.label) + std::string(group.title), GroupText(old, group.group),
                GroupText(now, group.group));
    }
}

}  // namespace

std::string ChangeLine(const Change& change) {
    // A label that is a question ("Stat points to allocate?") takes no colon after it.
    const char* separator = change.label.ends_with('?') ? " " : ": ";
    return change.label + separator + change.before + " -> " + change.after;
}

std::vector<Change> ListChanges(const CharacterState& before, const CharacterState& after) {
    std::vector<Change> changes;
    for (const FieldEntry& field : MainFields()) {
        if (field.id == MainField::FilePath) continue;  // where the character lives, not one of its values
        std::string was = ShownValue(field, before), now = ShownValue(field, after);
        // Two bytes the window shows alike (a status with other bits set, a title byte with
        // the same step) still differ: their numbers say how.
        if (was == now && field.kind != ExchangeKind::Text && FieldNumber(field, before) != FieldNumber(field, after)) {
            was += " (" + std::to_string(FieldNumber(field, before)) + ")";
            now += " (" + std::to_string(FieldNumber(field, after)) + ")";
        }
        Compare(changes, std::string(field.name), std::string(field.label), was, now);
    }
    CompareSkills(changes, before, after);
    CompareItems(changes, before, after);
    return changes;
}

std::string ChangeLines(const CharacterState& before, const CharacterState& after) {
    std::string lines;
    for (const Change& change : ListChanges(before, after)) lines += ChangeLine(change) + "\n";
    return lines;
}

}  // namespace kestrune
