#pragma once
// A working state loaded from a generated character, as the tests of the rules start from.
#include <gtest/gtest.h>

#include "charfile/CharacterState.h"
#include "charfile/ReadCharacter.h"
#include "tools/SampleCharacter.h"

namespace kestrune {

inline CharacterState Loaded(const sample::SampleCharacter& character) {
    CharacterState state = NewCharacterState();
    EXPECT_FALSE(ReadCharacter(state, sample::BuildCharacterFile(character)).has_value());
    return state;
}

}  // namespace kestrune
