// The one filler of message patterns: values in order, by number and right-aligned, filled in
// one pass so that a value is never read as a pattern.
#include <gtest/gtest.h>

#include <string>

#include "messages/MessageFormat.h"

namespace kestrune::messages {
namespace {

TEST(MessageFormat, FillsEveryKindOfPlaceholderOnce) {
    struct Case {
        std::string filled;
        const char* expected;
    };
    const Case cases[] = {
        {Format("Can't copy file %s to %s!", {"a.d2s", "b.d2s"}), "Can't copy file a.d2s to b.d2s!"},
        {Format("error = 0x%X (%s)", {"5", "Permission denied"}), "error = 0x5 (Permission denied)"},
        {Format("0x%0X, %lu bytes, %d items", {"2", "4096", "7"}), "0x2, 4096 bytes, 7 items"},
        {Format("[%2d] [%2d]", {"5", "123"}), "[ 5] [123]"},
        {Format("between %1 and %2, again %1", {"10", "9000"}), "between 10 and 9000, again 10"},
        {Format("%2 before %1", {"a", "b"}), "b before a"},
        // A value holding a placeholder comes out as it is.
        {Format("%s then %s", {"%s%1", "x"}), "%s%1 then x"},
        // Placeholders without a value and other '%' stay as written.
        {Format("%s and %s", {"only"}), "only and %s"},
        {Format("%3 of 100%", {"a"}), "%3 of 100%"},
        {Format("50%% %q", {}), "50%% %q"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.filled, c.expected);
}

}  // namespace
}  // namespace kestrune::messages
