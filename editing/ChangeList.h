#pragma once
// What differs between two working states, value by value, in the words the window uses:
// "Level: 12 -> 30", "Skill Fire Bolt: 0 -> 5", "Backpack: 3 x Potion: Mana -> Gem: Skull
// (Chipped)". For the dry run, the report of kestrune-cli set, the save question, diff, the
// backups and the restore preview. It names everything in which the two rebuilt files
// differ: it is empty exactly when they are equal.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charfile/CharacterState.h"

namespace kestrune {

struct Change {
    // The value's key: a field's JSON key ("level"), "skills.<skill name>" or
    // "items.<group key>" ("items.backpack"); equipped items by durability row
    // ("items.equipped.Left Hand").
    std::string key;
    std::string label;   // "Level", "Skill Fire Bolt", "Backpack"
    std::string before;  // the value as shown ("12", "3 x Potion: Mana")
    std::string after;
};

// "Level: 12 -> 30"
std::string ChangeLine(const Change& change);

// The keys of the changes that no field family names: the records of no group
// ("items.nogroup"), the records in another order ("items.order"), the quest values and the waypoints of a difficulty ("quests.normal",
// "waypoints.hell"), the bytes that the file carries and the window does not show, and the
// bytes after the item records.
inline constexpr std::string_view kNoGroupKey = "nogroup";
inline constexpr std::string_view kItemOrderKey = "order";  // "items.order": the same items, moved
inline constexpr std::string_view kQuestsKey = "quests";
inline constexpr std::string_view kWaypointsKey = "waypoints";
inline constexpr std::string_view kCarriedKey = "carried";
inline constexpr std::string_view kTailKey = "tail";
inline constexpr std::string_view kCorrectedKey = "corrected";  // LoadCorrections

// Every value that differs between two working states: the main values in the field table's
// order (two that the window shows alike, such as status bytes of one entry, with their
// numbers added; a points count or the current life only where a file stores it); the skills
// of the class by name in the skills dialog's order, or, when the class changes, every skill
// of the old class that falls to 0 and every skill of the new class that rises from 0 (the
// file holds the class's own row only); the items group by group (equipped ones by
// durability row), also when only bytes their texts do not show differ; the quest values and
// waypoints of each difficulty; then, in hex, the bytes the file carries from its loaded
// image and the bytes after the items.
std::vector<Change> ListChanges(const CharacterState& before, const CharacterState& after);

// How many changes ListChanges lists, found the same way, without making their texts.
std::size_t CountChanges(const CharacterState& before, const CharacterState& after);

// What saving `loaded` without an edit would change in the file it was read from, though no
// value differs: the bytes that loading read into range (a skill level, the level or an
// attribute above its limit) and that the rebuild writes its own way (a mask byte,
// the location word's other bits, an optional value stored as 0, which it drops), in hex
// ("Bytes a save corrects: 19 -> 14"). Nothing for a file whose values are all in range.
// `loaded` is a state as loaded: its image is the file.
std::optional<Change> LoadCorrections(const CharacterState& loaded);

// What a save of `edited` changes in the file that `onDisk` was loaded from: LoadCorrections,
// then ListChanges. Empty exactly when the file written would be the file on disk. For the
// save question's details and count, set's dry run and set's report.
std::vector<Change> ListChangesOfSave(const CharacterState& onDisk, const CharacterState& edited);

// The change lines of ListChangesOfSave, each ended by a newline.
std::string ChangeLinesOfSave(const CharacterState& onDisk, const CharacterState& edited);

}  // namespace kestrune
