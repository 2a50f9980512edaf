#pragma once
// The inventory dialog, template 110 ("Edit Inventory"). Its numbers are in Template110Ids.h.
#include "platform/ui/DialogTemplate.h"
#include "resources/Template110Ids.h"

namespace kestrune {

const DialogTemplate& Template110();

}  // namespace kestrune
