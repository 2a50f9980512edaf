#pragma once
// The services that dialogs reach the desktop through. By default the real Qt ones; tests
// install scripted doubles (tests/support/ScriptedServices.h) for as long as a
// ScopedTestServices lives.
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Shell.h"

namespace kestrune {

struct Services {
    MessageBoxes* messageBoxes = nullptr;
    FileDialogs* fileDialogs = nullptr;
    Shell* shell = nullptr;
};

// The services in use (never null members).
const Services& CurrentServices();

// Replaces the services; a null member puts the real Qt service back. Returns the old set.
Services InstallServices(const Services& services);

}  // namespace kestrune
