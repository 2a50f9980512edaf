#pragma once
// The gem-conversion dialog, template 111. Its numbers are in Template111Ids.h.
#include "platform/ui/DialogTemplate.h"
#include "resources/Template111Ids.h"

namespace kestrune {

const DialogTemplate& Template111();

}  // namespace kestrune
