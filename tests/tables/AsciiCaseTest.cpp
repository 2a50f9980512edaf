// Names typed on the command line and names of the tables or the registry compare without
// regard to the case of A-Z only: other bytes (Latin-1 letters, signs) stay as they are.
#include <gtest/gtest.h>

#include "tables/AsciiCase.h"

namespace kestrune {
namespace {

TEST(AsciiCase, FoldsOnlyTheAsciiLetters) {
    const struct {
        std::string_view a, b;
        bool same;
    } cases[] = {
        {"Gem: Skull (Chipped)", "gem: SKULL (chipped)", true},
        {"off", "OFF", true},
        {"\xC4", "\xE4", false},  // Latin-1 Ä and ä are different bytes
        {"[", "{", false},        // 'Z' + 1 and 'z' + 1
        {"@", "`", false},        // 'A' - 1 and 'a' - 1
        {"head", "heads", false},
        {"", "", true},
    };
    for (const auto& c : cases) EXPECT_EQ(SameIgnoringAsciiCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(AsciiLowered("Lut Gholein \xC4Z"), "lut gholein \xC4z");
}

}  // namespace
}  // namespace kestrune
