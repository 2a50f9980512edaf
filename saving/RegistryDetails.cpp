/*
 * Joins into one text where the lookup read, what it missed, how to choose another prefix and
 * which save folders were found.
 */
#include "saving/RegistryDetails.h"

namespace kestrune {

std::string RegistryQuestionDetails(const SavePathLookup& lookup, const std::vector<FoundPrefix>& found) {
    std::string text = "Wine prefix: " + lookup.prefix + "\nRegistry file read: " + lookup.hive + "\n";
    // The line is left out when there is no missing part to name.
    if (const std::string missing = RegistryMissText(lookup); !missing.empty()) text += "Missing: " + missing + "\n";
    text +=
        "\nTo use the registry of another prefix, start Kestrune with WINEPREFIX set to that prefix "
        "(WINEPREFIX=~/Games/diablo-ii kestrune). Or answer Yes and pick the save folder in the sidebar "
        "of the file dialog: it offers the save folder of every Wine prefix found in the usual places "
        "(~/.wine, ~/.local/share/wineprefixes, Lutris, Bottles, PlayOnLinux, Steam's Proton).\n";
    // Gathered before the heading is written, because the heading depends on the result: prefixes
    // without a save folder add nothing, so a list of only those ends in the sentence that none
    // was found.
    std::string folders;
    for (const FoundPrefix& prefix : found)
        if (!prefix.saveFolder.empty()) folders += "  " + prefix.name + ": " + prefix.saveFolder + "\n";
    text += folders.empty() ? std::string("\nNo save folder was found in any of them.\n")
                            : "\nSave folders found:\n" + folders;
    return text;
}

}  // namespace kestrune
