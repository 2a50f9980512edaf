/*
 * Runs CauseFromErrno over a table of errno values and compares each result, as a 32-bit number,
 * with the expected code; several errno values share one code, so a code cannot be turned back
 * into its errno.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/files/ErrnoCause.h"

namespace kestrune {
namespace {

TEST(FileCause, ErrnoValuesMapToTheShownCodes) {
    const struct {
        int error;
        std::uint32_t cause;
    } cases[] = {
        {0, 0},       {ENOENT, 2},  {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {EMFILE, 4}, {ENFILE, 4},
        {EACCES, 5},  {EPERM, 5},   {EROFS, 5},   {EISDIR, 5},       {EBADF, 2},  {ENOSPC, 13},
        {EDQUOT, 13}, {EIO, 10},    {EBUSY, 11},  {ETXTBSY, 11},     {EEXIST, 1}, {EINVAL, 1},
        {EXDEV, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::uint32_t(CauseFromErrno(c.error)), c.cause) << "errno " << c.error;
}

}  // namespace
}  // namespace kestrune
