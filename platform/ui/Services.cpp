/*
 * Holds the one set of message boxes, file dialogs and shell in use, which starts as the real ones
 * and can be swapped at run time.
 */
#include "platform/ui/Services.h"

namespace kestrune {
namespace {

const Services& Real() {
    static QtMessageBoxes messageBoxes;
    static QtFileDialogs fileDialogs;
    static QtShell shell;
    static const Services real{&messageBoxes, &fileDialogs, &shell};
    return real;
}

Services& Current() {
    static Services current = Real();
    return current;
}

}  // namespace

const Services& CurrentServices() { return Current(); }

Services InstallServices(const Services& services) {
    Services& current = Current();
    // Copied before the overwriting, since current is a reference; installing this copy again
    // restores the earlier set.
    const Services previous = current;
    // A null member selects the real service, not the one installed before.
    current.messageBoxes = services.messageBoxes ? services.messageBoxes : Real().messageBoxes;
    current.fileDialogs = services.fileDialogs ? services.fileDialogs : Real().fileDialogs;
    current.shell = services.shell ? services.shell : Real().shell;
    return previous;
}

}  // namespace kestrune
