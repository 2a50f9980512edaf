#pragma once
// What the registry says about the save folder: the answer the loading and restoring roads
// start from. The Wine registry (platform/files/WineRegistry.h) gives it.
#include <string>

namespace kestrune {

struct SavePathLookup {
    bool keyReadable = false;    // the prefix's system.reg has one of the two keys
    bool valueReadable = false;  // ... and it holds "Save Path" as text of at most 255 characters
    std::string value;           // the value as stored (Windows form, UTF-8)
    std::string folder;          // the value as a path of this system (empty when unreadable)
};

}  // namespace kestrune
