#pragma once
#include <vector>
#include "charfile/CharacterState.h"
