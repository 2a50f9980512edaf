#pragma once
// The texts of the main window's labels, column heads and check boxes (template 106). The
// template shows them; kestrune-cli names the fields by them in its messages. Plain C++ without
// Qt, like Template106Ids.h.
namespace kestrune::labels106 {

inline constexpr char kFilePath[] = "Filename";
inline constexpr char kName[] = "Name";
inline constexpr char kTitle[] = "Title";
inline constexpr char kClass[] = "Class";
inline constexpr char kLocation[] = "Location";
inline constexpr char kHardcore[] = "Hardcore Mode";
inline constexpr char kLevel[] = "Level";
inline constexpr char kExperience[] = "Experience";
inline constexpr char kStrength[] = "Strength";
inline constexpr char kDexterity[] = "Dexterity";
inline constexpr char kVitality[] = "Vitality";
inline constexpr char kEnergy[] = "Energy";
inline constexpr char kGoldPerson[] = "Gold on person";
inline constexpr char kGoldStash[] = "Gold in stash";
inline constexpr char kLife[] = "Life";
inline constexpr char kMana[] = "Mana";
inline constexpr char kStamina[] = "Stamina";

// The column heads over the life, mana and stamina pairs.
inline constexpr char kCurrentHead[] = "Current";
inline constexpr char kMaxHead[] = "Max";

// The points check boxes.
inline constexpr char kStatPointsBox[] = "Stat points to allocate?";
inline constexpr char kSkillPointsBox[] = "Skill points to allocate?";

}  // namespace kestrune::labels106
