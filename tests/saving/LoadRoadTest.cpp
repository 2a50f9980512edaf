// The one load road of the window and the tool: read through the file services, no further
// than one byte past the limit, then checked.
#include <gtest/gtest.h>

#include <cerrno>
#include <variant>

#include "saving/LoadRoad.h"
#include "tests/saving/SavingTestSupport.h"
#include "tests/support/FailingFileServices.h"
#include "platform/files/PosixFileServices.h"

namespace kestrune::savingtest {
namespace {

using LoadRoad = SaveFolderTest;

// The real services, noting how far each read was allowed to go.
class MeasuringFileServices : public PosixFileServices {
public:
    // Hands the call on to the real services unchanged, noting the limit before it and the size of
    // the buffer after it, so a test sees both what was asked for and what arrived.
    FileResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                             std::size_t maxBytes) override {
        asked = maxBytes;
        const FileResult result = PosixFileServices::ReadWholeFile(path, bytes, maxBytes);
        got = bytes.size();
        return result;
    }
    std::size_t asked = 0, got = 0;
};

TEST_F(LoadRoad, ACharacterIsCheckedAndReadsAsReadCharacterReadsIt) {
    const fs::path bob = WriteCharacter("Bob");
    PosixFileServices files;
    LoadedFile loaded = LoadCharacterFile(files, bob.string());
    ASSERT_TRUE(std::holds_alternative<CheckedImage>(loaded));
    EXPECT_FALSE(FailureOf(loaded));
    EXPECT_EQ(std::get<CheckedImage>(loaded).bytes(), ReadBytes(bob));
    CharacterState state = NewCharacterState();
    ReadCharacter(state, std::get<CheckedImage>(std::move(loaded)));
    EXPECT_EQ(state.m_name, "Bob");

    // The identity of what was read, as the file services see the file now.
    FileIdentity read, now;
    loaded = LoadCharacterFile(files, bob.string(), &read);
    ASSERT_TRUE(files.IdentifyFile(bob.string(), now).ok());
    EXPECT_EQ(read, now);
    EXPECT_EQ(read.contentHash, HashOfBytes(ReadBytes(bob)));
}

TEST_F(LoadRoad, AFileLongerThanTheLimitIsRefusedWithoutBeingReadWhole) {
    Bytes huge = ReadBytes(WriteCharacter("Huge"));
    huge.resize(kMaxFileSize + 4096, 0x5A);
    const fs::path path = Path("Huge.d2s");
    WriteBytes(path, huge);
    MeasuringFileServices files;
    const LoadedFile loaded = LoadCharacterFile(files, path.string());
    ASSERT_TRUE(std::holds_alternative<Refusal>(loaded));
    EXPECT_NE(std::get<Refusal>(loaded).message.find("longer than 8388608 bytes"), std::string::npos);
    // A refusal is a failure with no failed read, and its message as the failure's line.
    const auto failure = FailureOf(loaded);
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->read);
    EXPECT_EQ(failure->text, std::get<Refusal>(loaded).message);
    EXPECT_EQ(files.asked, kMaxFileSize + 1);
    EXPECT_EQ(files.got, kMaxFileSize + 1);
}

TEST_F(LoadRoad, AFailedReadIsReportedWithItsCause) {
    const fs::path bob = WriteCharacter("Bob");
    struct Case { const char* name; fs::path path; FileStep step; int error; FileCause cause; };
    for (const Case& c : {Case{"missing", Path("Nobody.d2s"), FileStep::List, 0, FileCause::NotFound},
                          Case{"open", bob, FileStep::OpenRead, EACCES, FileCause::AccessDenied},
                          Case{"read", bob, FileStep::Read, EIO, FileCause::HardwareIO}}) {
        FailingFileServices files(c.step, c.error);
        const LoadedFile loaded = LoadCharacterFile(files, c.path.string());
        ASSERT_TRUE(std::holds_alternative<FileResult>(loaded)) << c.name;
        EXPECT_EQ(std::get<FileResult>(loaded).cause, c.cause) << c.name;
        EXPECT_FALSE(std::get<FileResult>(loaded).reason.empty()) << c.name;
        const auto failure = FailureOf(loaded);
        ASSERT_TRUE(failure && failure->read) << c.name;
        EXPECT_EQ(failure->read->cause, c.cause) << c.name;
        EXPECT_EQ(failure->text, failure->read->reason) << c.name;
    }
}

}  // namespace
}  // namespace kestrune::savingtest
