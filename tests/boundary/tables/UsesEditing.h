#pragma once
// A lower layer that uses a higher one.
#include "editing/FieldChecks.h"
