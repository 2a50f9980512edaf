#pragma once
#include "resources/Template106.h"
