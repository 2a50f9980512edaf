// libFuzzer target: arbitrary bytes are loaded; a file that loads is rebuilt, its items are
// walked, and the rebuilt file must load again and rebuild to itself. Edits taken from the
// input then insert and drop values, and that file must load too.
//   kestrune-sample --corpus CORPUS && kestrune-fuzz CORPUS -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "charfile/ReadCharacter.h"
#include "charfile/WriteCharacter.h"
#include "fuzz/FuzzChecks.h"

namespace {

using namespace kestrune;

using fuzz::Require;
using fuzz::WalkItems;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CharacterState fresh = NewCharacterState();
    CharacterState state = fresh;
    if (ReadCharacter(state, std::vector<std::uint8_t>(data, data + size))) return 0;
    WalkItems(state);

    const std::vector<std::uint8_t> rebuilt = WriteCharacter(state);
    CharacterState again = fresh;
    Require(!ReadCharacter(again, rebuilt));
    WalkItems(again);
    Require(WriteCharacter(again) == rebuilt);  // values in range: the rebuilt file is a fixed point

    // Edits of the kind the editor makes, chosen by the input's first bytes.
    const std::uint8_t a = size > 8 ? data[8] : 0, b = size > 9 ? data[9] : 0;
    again.m_hasStatPoints = a & 1;
    again.m_hasSkillPoints = (a >> 1) & 1;
    again.m_status = (a & 4) ? 12 : 4;
    again.m_experience = (a & 8) ? 0 : 1u + b;
    again.m_goldPerson = (a & 16) ? 0 : 2u + b;
    again.m_goldStash = (a & 32) ? 0 : 3u + b;
    again.m_life = b;
    again.m_title = b & 15;
    again.m_location = b & 3;
    const std::vector<std::uint8_t> edited = WriteCharacter(again);
    CharacterState third = fresh;
    Require(!ReadCharacter(third, edited));
    Require(third.m_socketedCount == again.m_socketedCount);
    Require(edited.size() - third.m_itemListEnd == rebuilt.size() - again.m_itemListEnd);  // the same tail
    return 0;
}
