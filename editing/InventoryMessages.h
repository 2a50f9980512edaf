#pragma once
// Every message, caption and list text of the inventory dialog and the gem-conversion dialog,
// word for word. %d, %2d and %s are filled by messages::Format.
#include <string_view>

#include "messages/Captions.h"

namespace kestrune {

namespace messages {

// List entries: the count, five spaces, the type's name.
inline constexpr std::string_view kTypeEntry = "%2d     %s";  // the from list
inline constexpr std::string_view kGemEntry = "%d     %s";    // the gem list

// The inventory dialog.
inline constexpr std::string_view kDurabilityAboveMax = "Current durability must be <= max durability!";
inline constexpr std::string_view kNumberBetween = "Please enter a number between 1 and %d.";
inline constexpr std::string_view kSelectGroups = "Please select one or more groups above from which to convert items.";
inline constexpr std::string_view kSelectItemFrom = "Please select an item to convert FROM.";
inline constexpr std::string_view kSelectItemTo = "Please select an item to convert TO.";
inline constexpr std::string_view kApplyQuestion = "About to apply item conversion.  Are you sure?";
inline constexpr std::string_view kBeltGems = "Cannot convert items in Belt to gems!";
inline constexpr std::string_view kBeltLifePotion = "Cannot convert items in Belt to Potion of Life!";
inline constexpr std::string_view kBeltManaElixir = "Cannot convert items in Belt to Elixir of Mana!";
inline constexpr std::string_view kBeltGasPotions = "Cannot convert items in Belt to attack (Gas) Potions!";
inline constexpr std::string_view kNotFound = "%s not found in any of the selected groups:\n\n%s";
inline constexpr std::string_view kReportHead = "Converted items from %s to %s\n\n";
// The report's lines and the not-found message's group lines, in group order.
inline constexpr std::string_view kReportLines[] = {"%d item%s in Backpack\n", "%d item%s in Belt\n",
                                                    "%d item%s in Stash\n", "%d item%s in Horadric Cube\n"};
inline constexpr std::string_view kGroupLines[] = {"Backpack\n", "Belt\n", "Stash\n", "Horadric Cube\n"};
inline constexpr std::string_view kUnsocketQuestion =
    "About to unsocket item equipped at %s.  This will permanently remove any socketed gems.  Are you sure?";

// The gem-conversion dialog (its number message is kNumberBetween).
inline constexpr std::string_view kSelectGemFrom = "Please select a gem to convert FROM.";
inline constexpr std::string_view kSelectGemTo = "Please select a gem to convert TO.";
inline constexpr std::string_view kGemQuestion = "About to convert %d %s to %s.  Are you sure?";
// The gem dialog's caption text by socket position: Head, Left Hand, Right Hand.
inline constexpr std::string_view kGemCaptions[] = {"In Head item of type", "In Left Hand item of type",
                                                    "In Right Hand item of type"};

}  // namespace messages

}  // namespace kestrune
