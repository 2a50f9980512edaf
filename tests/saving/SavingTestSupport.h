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
#include "saving/SaveDialogs.h"
#include "tests/support/TestFiles.h"
#include "tools/SampleCharacter.h"

namespace kestrune::savingtest {

namespace fs = std::filesystem;
using testfiles::Bytes;

using testfiles::ReadBytes;
using testfiles::WriteBytes;

class RecordingDialogs : public SaveDialogs {
public:
    struct Box {
        std::string text, caption;
        MessageIcon icon = MessageIcon::None;
        bool question = false;
        std::string details;  // a question's, behind "Show Details..."
    };

    // Answers to the next questions; Yes once they run out.
    std::deque<bool> answers;
    std::vector<Box> boxes;

    bool Ask(const std::string& text, const std::string& caption) override { return Ask(text, caption, {}); }
    bool Ask(const std::string& text, const std::string& caption, const std::string& details) override {
        boxes.push_back({text, caption, MessageIcon::None, true, details});
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Tell(const std::string& text, const std::string& caption, MessageIcon icon) override {
        boxes.push_back({text, caption, icon, false, {}});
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
        root_ = folder_.path();
        dir_ = root_ / "save";
        fs::create_directory(dir_);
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

    std::vector<std::string> Listing() const { return testfiles::Listing(dir_); }

    testfiles::TempFolder folder_{"kestrune-saving"};
    fs::path root_;  // holds the save folder, so a file that leaves it would show up here
    fs::path dir_;
};

}  // namespace kestrune::savingtest
