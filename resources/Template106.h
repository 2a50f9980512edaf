#pragma once
// The main window: dialog template 106 and its menu 105. Their numbers are in Template106Ids.h.
#include <string>

#include "platform/ui/DialogTemplate.h"
#include "resources/Template106Ids.h"

namespace kestrune {

const DialogTemplate& Template106();
const MenuTemplate& Menu105();

// The item of menu 105 that runs command `id`; null for a number that is no item of it.
const MenuItemTemplate* MenuItem(int id);
// The text of command `id` as menu 105 shows it, without its '&' ("Maximize gold"); empty for
// a number that is no item of the menu.
std::string CommandText(int id);

}  // namespace kestrune
