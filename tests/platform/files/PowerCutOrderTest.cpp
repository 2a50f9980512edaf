// The in-memory services that the power-cut tests cut (tests/support/MemoryFileServices.h)
// take a write's steps in the order these take them: the data of the temporary file flushed
// before it is given its name. (The folder's flush after the rename has no step to see here.)
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/files/PosixFileServices.h"
#include "tests/support/TempFolder.h"

namespace kestrune::platformtest {
namespace {

using PowerCutOrder = TempFolderTest;

class RecordingSteps : public PosixFileServices {
public:
    std::vector<FileStep> steps;

    // The step's last place, or -1.
    int Last(FileStep step) const {
        for (int i = int(steps.size()) - 1; i >= 0; --i)
            if (steps[std::size_t(i)] == step) return i;
        return -1;
    }

protected:
    int BeforeStep(FileStep step, const std::string&) override {
        steps.push_back(step);
        return 0;
    }
};

TEST_F(PowerCutOrder, TheDataIsFlushedBeforeTheFileGetsItsName) {
    WriteBytes(Path("Bob.d2s"), Pattern(5000));
    RecordingSteps write, copy;
    ASSERT_TRUE(write.WriteFileAtomic(Path("Bob.d2s"), Pattern(6000, 2)).ok());
    ASSERT_TRUE(copy.CopyToNewFile(Path("Bob.d2s"), Path("Bob.d2s.bak0000")).ok());
    for (const auto& [services, naming] : {std::pair{&write, FileStep::Rename}, std::pair{&copy, FileStep::NameCopy}}) {
        const int flush = services->Last(FileStep::Flush);
        EXPECT_LT(services->Last(FileStep::Write), flush);
        EXPECT_LT(flush, services->Last(naming));
        EXPECT_EQ(services->Last(naming), int(services->steps.size()) - 1) << "the name is the last step";
    }
}

}  // namespace
}  // namespace kestrune::platformtest
