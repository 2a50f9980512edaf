#pragma once
// What differs between two working states, value by value, in the words the window uses:
// "Level: 12 -> 30", "Skill Fire Bolt: 0 -> 5", "Backpack: 3 x Potion: Mana -> Gem: Skull
// (Chipped)". For the dry run, the report of kestrune-cli set, the save question and diff.
#include <string>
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

// Every value that differs between two working states: the main values in the field table's
// order (two that the window shows alike, such as status bytes of one entry, with their
// numbers added), then the skills of the class (the class of `after`, by name, in the skills dialog's
// order; a skill the other class lacks counts as level 0), then the items group by group.
std::vector<Change> ListChanges(const CharacterState& before, const CharacterState& after);

// The change lines of ListChanges, each ended by a newline.
std::string ChangeLines(const CharacterState& before, const CharacterState& after);

}  // namespace kestrune
