#pragma once
// Rules that name a template's controls: only the windows know their numbers.
#include "resources/Template106Ids.h"
