#pragma once
#include "platform/ui/DialogTemplate.h"
