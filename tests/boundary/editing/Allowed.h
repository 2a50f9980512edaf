#pragma once
#include <vector>
#include "charfile/CharacterState.h"
#include "resources/Template106Ids.h"
