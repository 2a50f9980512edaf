#pragma once
// The system's errors as the editor's cause codes (saving/FileCause.h).
#include "saving/FileCause.h"

namespace kestrune {

// The cause code of an errno value; anything without a closer code is Generic.
FileCause CauseFromErrno(int error);

}  // namespace kestrune
