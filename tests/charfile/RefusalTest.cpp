// Files that must not be interpreted: another game version, damaged or cut short. A refused
// file leaves the state as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "CharfileTestSupport.h"
#include "tests/support/Fixtures.h"

namespace kestrune {
namespace {

using namespace kestrune::testing;
using ::testing::HasSubstr;

// Checks that files which cannot be interpreted are refused with a message giving the reason, and
// that files right at the limits still load. ExpectUntouchedByRefusal hands refused bytes to
// ReadCharacter on a state that already holds an edited character and then compares its fields,
// while CheckCharacterFile judges the bytes without a state. Damaged files are generated
// characters, altered before or after they are turned into bytes; real save files come from a
// fixture folder. The last test cuts two files at every length and expects the verdict to change
// exactly at the end of the item list.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A state holding a loaded character, to see that refusals leave it alone.
void ExpectUntouchedByRefusal(const Bytes& refused, const std::string& messagePart) {
    CharacterState state = Load(Distinct());
    state.m_filePath = "/saves/Distinct.d2s";
    state.m_strength = 1234;  // an edit that a refused load must not discard
    const Bytes image = state.m_fileImage;
    const auto refusal = ReadCharacter(state, refused);
    // ASSERT returns from this helper only; the calling test carries on after it.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_THAT(refusal->message, HasSubstr(messagePart));
    EXPECT_EQ(state.m_fileImage, image);
    EXPECT_EQ(state.m_fileLength, image.size());
    EXPECT_EQ(state.m_strength, 1234u);
    EXPECT_EQ(state.m_name, "Distinct");
    // The name, level 44 and five items are what Distinct() holds, so a change there has to be
    // followed here.
    EXPECT_EQ(state.m_level, 44);
    EXPECT_EQ(state.m_itemCount, 5);
    EXPECT_EQ(state.m_filePath, "/saves/Distinct.d2s");
}

TEST(Refusal, LaterGameVersionsFromARealSaveFolder) {
    KESTRUNE_SKIP_WITHOUT_FIXTURES();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KESTRUNE_FIXTURES_DIR)) {
        if (entry.path().extension() != ".d2s") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const Bytes bytes = ReadFile(entry.path());
        // Room for the four signature bytes and the four-byte version, so the refusal can be about
        // the version and not the length.
        ASSERT_GE(bytes.size(), 8u);
        const auto refusal = CheckCharacterFile(bytes);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_THAT(refusal->message, HasSubstr("file version 99"));
        EXPECT_THAT(refusal->message, HasSubstr("1.00-1.06"));
        EXPECT_THAT(refusal->message, HasSubstr("version 71"));
        EXPECT_THAT(refusal->message, HasSubstr("destroyed"));
        ExpectUntouchedByRefusal(bytes, "file version 99");
        ++files;
    }
    // Without this, a folder holding no character files would pass unnoticed.
    EXPECT_GT(files, 0) << "no character files in " << KESTRUNE_FIXTURES_DIR;
}

struct RefusalCase {
    // Used unchanged as the test's name, so it may hold no spaces or punctuation and must be
    // unique.
    const char* name;
    // Applied before the file is generated, for damage that can be expressed as a field of the
    // character.
    void (*edit)(sample::SampleCharacter&);
    void (*bytes)(Bytes&);  // applied to the generated file
    const char* messagePart;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// These two fill the step a row does not need, so the test can call both pointers without checking
// for null.
void NoChange(Bytes&) {}
void NoEdit(sample::SampleCharacter&) {}

// 0x01000047 is 16777287, and its low byte 0x47 is the accepted 71, so only a comparison of all
// four version bytes refuses it. The 8 MiB row gives the tail alone the full limit, and the rest
// of the file goes beyond it. 563 bytes end just before the second mask byte at offset 563. Where
// items are missing the tail is emptied, since its bytes could otherwise be taken for the missing
// records.
const RefusalCase kRefusals[] = {
    {"EmptyFile", NoEdit, [](Bytes& b) { b.clear(); }, "not a Diablo II character file"},
    {"SignatureWrong", NoEdit, [](Bytes& b) { b[2] = 0x54; }, "signature 55 AA 55 AA"},
    {"OnlyTheSignature", NoEdit, [](Bytes& b) { b.resize(4); }, "cut short"},
    {"VersionBelow", [](auto& c) { c.version = 70; }, NoChange, "file version 70"},
    {"VersionAbove", [](auto& c) { c.version = 72; }, NoChange, "file version 72"},
    {"VersionLaterGame", [](auto& c) { c.version = 99; }, NoChange, "file version 99"},
    {"VersionUpperBytes", [](auto& c) { c.version = 0x01000047; }, NoChange, "file version 16777287"},
    {"LargerThanEightMiB", [](auto& c) { c.tail.assign(kMaxFileSize, 0); }, NoChange, "longer than 8388608 bytes"},
    {"TooShortForTheMask", NoEdit, [](Bytes& b) { b.resize(563); }, "cut short"},
    {"TooShortForTheItemCount", NoEdit, [](Bytes& b) { b.resize(640); }, "cut short"},
    {"ClassFive", [](auto& c) { c.classIndex = 5; }, NoChange, "class byte is 5"},
    {"ClassByteFF", [](auto& c) { c.classIndex = 255; }, NoChange, "class byte is 255"},
    {"TitleSixteen", [](auto& c) { c.title = 16; }, NoChange, "title byte is 16"},
    {"TitleFF", [](auto& c) { c.title = 255; }, NoChange, "title byte is 255"},
    {"ItemCount256", [](auto& c) { c.itemCountWord = 256; }, NoChange, "claims 256 items"},
    {"ItemCountFFFF", [](auto& c) { c.itemCountWord = 0xFFFF; }, NoChange, "claims 65535 items"},
    {"MoreItemsThanRecords", [](auto& c) { c.itemCountWord = std::uint16_t(c.items.size() + 1); c.tail.clear(); },
     NoChange, "run past the end"},
    {"SocketedRecordsMissing",
     [](auto& c) {
         c.items = {sample::BackpackItem(338)};
         auto record = sample::MakeRecord(sample::SocketedItem(1, 1030, {328, 328, 328}));
         // An item whose generated record is replaced by the raw bytes below, so the claimed gem
         // count and the gems written can disagree.
         c.items.push_back(sample::BackpackItem(0));
         c.items.back().rawBytes = record;  // claims three socketed records; one record follows
         c.items.back().gems = {328};
         c.tail.clear();
     },
     NoChange, "run past the end"},
};

class Refused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refused, WithItsReasonAndTheStateUntouched) {
    const RefusalCase& k = GetParam();
    sample::SampleCharacter c = Distinct();
    k.edit(c);
    Bytes bytes = sample::BuildCharacterFile(c);
    k.bytes(bytes);
    // Asks for the spare capacity left by a cut to be given up, so a read past the end leaves the
    // allocation and a memory checker can notice it.
    bytes.shrink_to_fit();
    ExpectUntouchedByRefusal(bytes, k.messagePart);
    const auto refusal = CheckCharacterFile(bytes);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_THAT(refusal->message, HasSubstr("not loaded"));
}

INSTANTIATE_TEST_SUITE_P(Files, Refused, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The accepting side of the limits above: class 4 against 5, title 15 against 16, 255 items
// against 256.
TEST(Refusal, LimitsThemselvesAreAccepted) {
    struct Case {
        const char* what;
        void (*edit)(sample::SampleCharacter&);
    };
    const Case cases[] = {
        {"class 4", [](auto& c) { c.classIndex = 4; }},
        {"title 15", [](auto& c) { c.title = 15; }},
        {"255 items", [](auto& c) { c.items.assign(255, sample::BeltPotion(348)); }},
        {"count word with no items", [](auto& c) { c.items.clear(); }},
        {"exactly 8 MiB", [](auto& c) {
             // The length is measured with an empty tail, and the tail then fills exactly what is
             // left up to the limit.
             c.tail.clear();
             const std::size_t length = sample::BuildCharacterFile(c).size();
             c.tail.assign(kMaxFileSize - length, 0x5A);
         }},
        {"socket bits without the socketed flag", [](auto& c) {
             auto record = sample::MakeRecord(sample::BackpackItem(338));
             // The top three bits of byte 6 are the socketed count, here 7. Without the socketed
             // flag they must be ignored, or seven records that were never written would be
             // expected behind this one.
             record[6] |= 0xE0;
             c.items.push_back(sample::BackpackItem(0));
             c.items.back().rawBytes = record;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        sample::SampleCharacter c = Distinct();
        k.edit(c);
        const Bytes bytes = sample::BuildCharacterFile(c);
        // An empty string means the file was accepted.
        EXPECT_EQ(RefusalOf(bytes), "");
    }
}

// Every cut before the end of the item list is refused; every cut inside the tail loads.
TEST(Refusal, CutsAtEveryLength) {
    for (const auto& c : {sample::TypicalCharacter(), Distinct()}) {
        const sample::SampleFile file = sample::MakeSampleFile(c);
        // With an empty tail no cut would fall behind the item list, and the accepting half would
        // go untested.
        ASSERT_FALSE(c.tail.empty());
        for (std::size_t length = 0; length < file.bytes.size(); ++length) {
            const Bytes cut(file.bytes.begin(), file.bytes.begin() + std::ptrdiff_t(length));
            const bool refused = CheckCharacterFile(cut).has_value();
            // A cut exactly at the list end already loads, because a file may have no tail.
            ASSERT_EQ(refused, length < file.layout.itemListEnd) << "cut at " << length;
            if (!refused) {
                CharacterState state = LoadBytes(cut);
                EXPECT_EQ(state.m_itemListEnd, file.layout.itemListEnd);
                // The rebuilt file of a cut tail is that cut file again.
                EXPECT_EQ(WriteCharacter(state), cut);
            }
        }
    }
}

}  // namespace
}  // namespace kestrune
