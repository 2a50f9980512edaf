#pragma once
// A save folder per test, a state loaded from a generated character, and dialogs that answer
// from a queue and record every report.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "charfile/CharacterState.h"
#include "charfile/ReadCharacter.h"
#include "charfile/SaveDialogs.h"
#include "tools/SampleCharacter.h"

namespace kestrune::savingtest {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class RecordingDialogs : public SaveDialogs {
public:
    struct Box {
        std::string text, caption;
        Icon icon = Icon::None;
        bool question = false;
    };

    // Answers to the next questions; Yes once they run out.
    std::deque<bool> answers;
    std::vector<Box> boxes;

    bool Ask(const std::string& text, const std::string& caption) override {
        boxes.push_back({text, caption, Icon::None, true});
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Tell(const std::string& text, const std::string& caption, Icon icon) override {
        boxes.push_back({text, caption, icon, false});
    }

    // The reports (not the questions).
    std::vector<Box> Reports() const {
        std::vector<Box> reports;
        for (const Box& box : boxes)
            if (!box.question) reports.push_back(box);
        return reports;
    }
};

// Every file of a folder tree with its bytes, to show that nothing changed.
inline std::map<std::string, Bytes> Snapshot(const fs::path& root) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        files[name] = entry.is_regular_file() ? ReadBytes(entry.path()) : Bytes{};
    }
    return files;
}

// Every file of `before` still holds the same bytes (files added since are not looked at).
inline void ExpectFilesAsBefore(const fs::path& root, const std::map<std::string, Bytes>& before) {
    for (const auto& [name, bytes] : before) {
        if (fs::is_regular_file(root / name)) {
            EXPECT_EQ(ReadBytes(root / name), bytes) << name;
        }
    }
}

inline sample::SampleCharacter Character(const std::string& name) {
    sample::SampleCharacter character = sample::TypicalCharacter();
    character.name = name;
    return character;
}

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kestrune-saving-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        dir_ = root_ / "save";
        fs::create_directory(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(root_, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }

    fs::path Path(const std::string& name) const { return dir_ / name; }

    // NAME.d2s, .key, .ma0, .ma1 of a typical character in the save folder.
    fs::path WriteCharacter(const std::string& name) {
        std::string error;
        const fs::path path = sample::WriteSampleCharacter(dir_, Character(name), &error);
        EXPECT_FALSE(path.empty()) << error;
        return path;
    }

    // The character file at `path` loaded as the editor loads it.
    static CharacterState Load(const fs::path& path) {
        CharacterState state = NewCharacterState();
        const auto refusal = ReadCharacter(state, ReadBytes(path));
        EXPECT_FALSE(refusal) << refusal->message;
        state.m_filePath = path.string();
        return state;
    }

    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root_;  // holds the save folder, so a file that leaves it would show up here
    fs::path dir_;
};

}  // namespace kestrune::savingtest
