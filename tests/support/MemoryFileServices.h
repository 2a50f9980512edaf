#pragma once
// File services over a folder tree held in memory, for the save-plan tests and the fuzzer:
// files with their bytes, folders, symbolic links (dangling ones too), files and folders that
// may not be written, and a disk that fills after a number of writes. PlannedFolder says what
// the tree must hold once a plan is carried out, so a test can hold the carrying out to it.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/files/Wildcard.h"
#include "saving/FileIdentity.h"
#include "saving/FileServices.h"
#include "saving/SavePlan.h"

namespace kestrune {

class MemoryFileServices : public FileServices {
public:
    enum class Kind { File, Folder, Link };
    struct Entry {
        Kind kind = Kind::File;
        std::vector<std::uint8_t> bytes;  // File
        std::string link;                 // Link: the target as written (relative to the link's folder)
        bool writable = true;             // File, Folder
        std::uint64_t version = 0;        // File: one more for each write

        bool operator==(const Entry& other) const {
            return kind == other.kind && bytes == other.bytes && link == other.link && writable == other.writable;
        }
    };
    using Tree = std::map<std::string, Entry>;  // full path -> entry; "/" is always a folder

    MemoryFileServices() { AddFolder("/"); }

    void AddFolder(const std::string& path, bool writable = true) {
        Entry& folder = m_tree[path] = Entry{};
        folder.kind = Kind::Folder;
        folder.writable = writable;
    }
    void AddFile(const std::string& path, std::vector<std::uint8_t> bytes, bool writable = true) {
        Entry& file = m_tree[path] = Entry{};
        file.bytes = std::move(bytes);
        file.writable = writable;
    }
    void AddLink(const std::string& path, const std::string& target) {
        Entry& link = m_tree[path] = Entry{};
        link.kind = Kind::Link;
        link.link = target;
    }

    const Tree& tree() const { return m_tree; }
    Tree& tree() { return m_tree; }
    // Writes and copies that succeed before the disk is full (negative: never full).
    int writesLeft = -1;

    static std::string FolderOf(const std::string& path) {
        const auto slash = path.rfind('/');
        if (slash == std::string::npos) return ".";
        return slash == 0 ? "/" : path.substr(0, slash);
    }
    static std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

    // The path a write to `path` reaches in `tree`: links followed to the last target.
    static std::string Resolve(const Tree& tree, std::string path) {
        for (int hops = 0; hops < 40; ++hops) {
            const auto found = tree.find(path);
            if (found == tree.end() || found->second.kind != Kind::Link) return path;
            const std::string& target = found->second.link;
            path = !target.empty() && target[0] == '/' ? target : FolderOf(path) + "/" + target;
        }
        return path;
    }

    FileResult ListFolder(const std::string& folder, std::vector<std::string>& names) override {
        const std::string where = folder.empty() ? m_current : folder;
        if (!IsFolder(where)) return Fail(FileCause::NotFound, "No such file or directory");
        names.clear();
        for (const auto& [path, entry] : m_tree)
            if (path != "/" && FolderOf(path) == where) names.push_back(NameOf(path));
        return FileResult::Success();
    }

    std::string ResolveLinks(const std::string& path) override { return Resolve(m_tree, path); }

    FileResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes) override {
        const Entry* file = FileAt(path);
        if (!file) return Fail(FileCause::NotFound, "No such file or directory");
        bytes.assign(file->bytes.begin(), file->bytes.begin() + std::ptrdiff_t(std::min(maxBytes, file->bytes.size())));
        return FileResult::Success();
    }

    FileResult ReadIdentifiedFile(const std::string& path, std::vector<std::uint8_t>& bytes, FileIdentity& identity,
                                  std::size_t maxBytes) override {
        if (FileResult read = ReadWholeFile(path, bytes, maxBytes); !read.ok()) return read;
        return IdentifyFile(path, identity);
    }

    FileResult IdentifyFile(const std::string& path, FileIdentity& identity) override {
        const Entry* file = FileAt(path);
        if (!file) return Fail(FileCause::NotFound, "No such file or directory");
        const std::string resolved = Resolve(m_tree, path);
        identity = FileIdentity{1, std::uint64_t(std::distance(m_tree.begin(), m_tree.find(resolved))),
                                file->bytes.size(), std::int64_t(file->version), 0, HashOfBytes(file->bytes)};
        return FileResult::Success();
    }

    FileResult CheckWritable(const std::string& path) override {
        const std::string target = Resolve(m_tree, path);
        if (const auto found = m_tree.find(target); found != m_tree.end()) {
            if (found->second.kind == Kind::Folder) return Fail(FileCause::AccessDenied, "it is a folder, not a file");
            if (!found->second.writable) return Fail(FileCause::AccessDenied, "Permission denied");
        }
        const auto folder = m_tree.find(FolderOf(target));
        if (folder == m_tree.end()) return Fail(FileCause::NotFound, "No such file or directory");
        if (folder->second.kind != Kind::Folder) return Fail(FileCause::BadPath, "Not a directory");
        if (!folder->second.writable) return Fail(FileCause::AccessDenied, "Permission denied");
        return FileResult::Success();
    }

    FileResult WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) override {
        if (FileResult allowed = CheckWritable(path); !allowed.ok()) return allowed;
        if (!TakeWrite()) return Fail(FileCause::DiskFull, "No space left on device");
        Entry& file = m_tree[Resolve(m_tree, path)];
        file.kind = Kind::File;
        file.bytes.assign(bytes.begin(), bytes.end());
        ++file.version;
        return FileResult::Success();
    }

    FileResult CopyToNewFile(const std::string& source, const std::string& destination) override {
        const Entry* from = FileAt(source);
        if (!from) return Fail(FileCause::NotFound, "No such file or directory");
        if (m_tree.contains(destination)) return Fail(FileCause::Generic, "File exists");
        if (FileResult allowed = CheckWritable(destination); !allowed.ok()) return allowed;
        if (!TakeWrite()) return Fail(FileCause::DiskFull, "No space left on device");
        AddFile(destination, from->bytes, from->writable);
        return FileResult::Success();
    }

    bool SameFile(const std::string& a, const std::string& b) override {
        return FileAt(a) && FileAt(b) && Resolve(m_tree, a) == Resolve(m_tree, b);
    }

    void RemoveLeftoverTempFiles(const std::string&, const std::string&) override {}

    FileResult DeleteFile(const std::string& path) override {
        if (m_tree.erase(path) == 0) return Fail(FileCause::NotFound, "No such file or directory");
        return FileResult::Success();
    }

    FileResult FindFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& names) override {
        std::vector<std::string> all;
        if (FileResult listed = ListFolder(folder, all); !listed.ok()) return listed;
        const std::string where = folder.empty() ? m_current : folder;
        names.clear();
        for (const std::string& name : all)
            if (MatchesWildcard(name, pattern) && !IsFolder(Resolve(m_tree, where + "/" + name))) names.push_back(name);
        std::sort(names.begin(), names.end());
        return FileResult::Success();
    }

    FileResult ReadFileFacts(const std::string& path, FileFacts& facts) override {
        const Entry* file = FileAt(path);
        if (!file) return Fail(FileCause::NotFound, "No such file or directory");
        facts.size = file->bytes.size();
        facts.modifiedSeconds = std::int64_t(file->version);
        facts.modifiedNanoseconds = 0;
        return FileResult::Success();
    }

    std::string CurrentFolder() override { return m_current; }
    FileResult SetCurrentFolder(const std::string& path) override {
        if (!IsFolder(path)) return Fail(FileCause::NotFound, "No such file or directory");
        m_current = path;
        return FileResult::Success();
    }

    // One process: the look comes just before the write, and no other save can hold a file.
    FileResult WriteFileAtomicAfterLook(const std::string& path, std::span<const std::uint8_t> bytes,
                                        const std::function<FileResult()>& lastLook) override {
        if (FileResult looked = lastLook ? lastLook() : FileResult::Success(); !looked.ok()) return looked;
        return WriteFileAtomic(path, bytes);
    }
    FileResult HoldForSave(const std::string&, std::unique_ptr<Hold>&) override { return FileResult::Success(); }

private:
    static FileResult Fail(FileCause cause, const char* reason) { return {cause, reason}; }

    bool IsFolder(const std::string& path) const {
        const auto found = m_tree.find(path);
        return found != m_tree.end() && found->second.kind == Kind::Folder;
    }
    const Entry* FileAt(const std::string& path) const {
        const auto found = m_tree.find(Resolve(m_tree, path));
        return found != m_tree.end() && found->second.kind == Kind::File ? &found->second : nullptr;
    }
    bool TakeWrite() {
        if (writesLeft == 0) return false;
        if (writesLeft > 0) --writesLeft;
        return true;
    }

    Tree m_tree;
    std::string m_current = "/";
};

// What `before` must hold once `plan` is carried out in full: the copies made, the backup a
// copy of the target as it was, the target (through its links) the rebuilt image; a refused
// plan changes nothing. (A carrying out that fails must leave `before` itself.)
inline MemoryFileServices::Tree PlannedFolder(const MemoryFileServices::Tree& before, const SavePlan& plan) {
    using Entry = MemoryFileServices::Entry;
    MemoryFileServices::Tree after = before;
    if (plan.refused() || plan.road == SaveRoadKind::StandardOutput) return after;
    const auto bytesOf = [&](const std::string& path) {
        return before.at(MemoryFileServices::Resolve(before, path));
    };
    for (const PlannedCopy& copy : plan.copies) after[copy.destination] = bytesOf(copy.source);
    if (!plan.backup.empty()) after[plan.backup] = bytesOf(plan.target);
    const std::string target = MemoryFileServices::Resolve(before, plan.target);
    Entry& written = after[target];
    written.kind = MemoryFileServices::Kind::File;
    written.bytes = plan.image;
    return after;
}

}  // namespace kestrune
