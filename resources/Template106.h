#pragma once
// The main window: dialog template 106 and its menu 105. Their numbers are in Template106Ids.h.
#include "platform/ui/DialogTemplate.h"
#include "resources/Template106Ids.h"

namespace kestrune {

const DialogTemplate& Template106();
const MenuTemplate& Menu105();

}  // namespace kestrune
