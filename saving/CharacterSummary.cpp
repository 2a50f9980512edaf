/*
 * Copies a few fields of a loaded character and reduces its status bits to one flag.
 */
#include "saving/CharacterSummary.h"

#include "tables/HardcoreModes.h"

namespace kestrune {

CharacterSummary SummaryOf(const CharacterState& s) {
    return {s.m_name, s.m_classIndex, s.m_level, s.m_experience, (s.m_status & kLivingHardcoreStatus) != 0};
}

}  // namespace kestrune
