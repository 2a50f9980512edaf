// Whether the loaded file is still what was read, and what a save leaves to compare with next.
#include <gtest/gtest.h>

#include "saving/ChangedOnDisk.h"
#include "saving/LoadRoad.h"
#include "tests/saving/SavingTestSupport.h"
#include "platform/files/PosixFileServices.h"

namespace kestrune::savingtest {
namespace {

using ChangedOnDiskTest = SaveFolderTest;

TEST_F(ChangedOnDiskTest, AFileIsChangedWhenWrittenReplacedOrGoneSinceItWasRead) {
    PosixFileServices files;
    const fs::path path = WriteCharacter("Bob");
    FileIdentity read;
    ASSERT_TRUE(std::holds_alternative<CheckedImage>(LoadCharacterFile(files, path.string(), &read)));
    EXPECT_FALSE(ChangedOnDisk(files, path.string(), read));

    Bytes bytes = ReadBytes(path);
    bytes[20] ^= 1;
    WriteBytes(path, bytes);
    EXPECT_TRUE(ChangedOnDisk(files, path.string(), read));
    fs::remove(path);
    EXPECT_TRUE(ChangedOnDisk(files, path.string(), read)) << "a file that is gone has changed";
}

TEST_F(ChangedOnDiskTest, AfterAWriteOnlyTheBytesWrittenCountAsUnchanged) {
    PosixFileServices files;
    const fs::path path = WriteCharacter("Bob");
    Bytes ours = ReadBytes(path);
    ours[40] ^= 1;
    ASSERT_TRUE(files.WriteFileAtomic(path.string(), ours).ok());
    EXPECT_FALSE(ChangedOnDisk(files, path.string(), IdentityAfterWrite(files, path.string(), ours)));

    // Another program writes right after ours, before the identity is taken: still a change.
    Bytes theirs = ours;
    theirs[41] ^= 1;
    WriteBytes(path, theirs);
    EXPECT_TRUE(ChangedOnDisk(files, path.string(), IdentityAfterWrite(files, path.string(), ours)));
}

}  // namespace
}  // namespace kestrune::savingtest
