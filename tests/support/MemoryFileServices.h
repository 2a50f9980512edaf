#pragma once
// File services over a folder tree held in memory, for the save-plan tests and the fuzzer:
// files with their bytes, folders, symbolic links (dangling ones too), files and folders that
// may not be written, and a disk that fills after a number of writes. PlannedFolder says what
// the tree must hold once a plan is carried out, so a test can hold the carrying out to it.
//
// A write takes the steps the POSIX services take (a temporary file made, written, its data
// flushed, renamed to its name, its folder flushed), and from PowerCutsFromHere on the double
// also keeps what a power cut would keep: folder entries as of their folder's last flush, a
// file's data as of its last flush. After each step it records a Cut; ForEachOutcome gives
// every folder a restart may find after it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/files/Wildcard.h"
#include "saving/FileIdentity.h"
#include "saving/FileServices.h"
#include "saving/SavePlan.h"
#include "saving/TempFileNames.h"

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
        std::uint64_t node = 0;           // File: whose data it holds (0: on disk as it stands)

        // Leaves version out: PlannedFolder does not count writes, so a tree that reached the
        // planned content by real writes would otherwise differ from the planned one.
        bool operator==(const Entry& other) const {
            return kind == other.kind && bytes == other.bytes && link == other.link && writable == other.writable;
        }
    };
    using Tree = std::map<std::string, Entry>;  // full path -> entry; "/" is always a folder

    MemoryFileServices() { AddFolder("/"); }

    // Replaces an entry already at the path, as AddFile and AddLink do; a file added over another
    // starts again at version 0.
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
    // The target is stored unchecked, so it may name nothing (a dangling link) or be added later.
    void AddLink(const std::string& path, const std::string& target) {
        Entry& link = m_tree[path] = Entry{};
        link.kind = Kind::Link;
        link.link = target;
    }

    const Tree& tree() const { return m_tree; }
    Tree& tree() { return m_tree; }
    // Writes and copies that succeed before the disk is full (negative: never full).
    int writesLeft = -1;
    // A broken service, to show that the power-cut checks see it: a write that leaves out the
    // flush of its file's data, or the flush of the folder after the rename.
    bool flushesFiles = true;
    bool flushesFolders = true;

    // A change of a name that its folder has not flushed yet.
    struct NameChange {
        enum class Op { Make, Rename, Remove };
        Op op = Op::Make;
        std::string from;  // Rename: the old name
        std::string path;  // the name made, renamed to or removed
        Entry entry;       // Make, Rename: what the name holds
    };
    // The data written to a file (by its node) and how much of it is flushed.
    struct Data {
        std::vector<std::uint8_t> written, flushed;
    };
    // What the disk holds for sure after a step, and what it may or may not hold.
    struct Cut {
        std::string step;                    // the step just taken, e.g. "rename /save/.Bob.d2s.kestrune-000001"
        Tree names;                          // every folder as of its last flush
        std::vector<NameChange> pending;     // in the order they were made
        std::map<std::uint64_t, Data> data;  // the files written since PowerCutsFromHere
    };

    // From here on the tree counts as on disk, and a Cut is recorded after each step.
    void PowerCutsFromHere() {
        for (auto& [path, entry] : m_tree) entry.node = 0;
        m_onDisk = m_tree;
        m_pending.clear();
        m_data.clear();
        m_cuts.clear();
        m_recording = true;
    }
    const std::vector<Cut>& cuts() const { return m_cuts; }

    // The power is back and the disk holds `found`; the steps are no longer recorded.
    void Restart(const Tree& found) {
        m_tree = found;
        PowerCutsFromHere();
        m_recording = false;
    }

    // Every tree a restart may find after `cut`: each change of a name not flushed kept or
    // undone (a rename also left half done, under both names), and each file's data not
    // flushed lost, cut short or whole. `visit` gets the tree and how it came about, and
    // returns false to stop.
    static void ForEachOutcome(const Cut& cut, const std::function<bool(const Tree&, const std::string&)>& visit) {
        std::vector<std::uint64_t> unflushed;
        for (const auto& [node, data] : cut.data)
            if (data.written != data.flushed) unflushed.push_back(node);
        std::vector<int> radix;
        for (const NameChange& change : cut.pending) radix.push_back(change.op == NameChange::Op::Rename ? 3 : 2);
        radix.insert(radix.end(), unflushed.size(), 3);
        std::vector<int> choice(radix.size(), 0);
        for (;;) {
            Tree found = cut.names;
            std::string how;
            for (std::size_t i = 0; i < cut.pending.size(); ++i) how += Apply(found, cut.pending[i], choice[i]);
            std::map<std::uint64_t, std::vector<std::uint8_t>> bytes;
            for (const auto& [node, data] : cut.data) bytes[node] = data.written;
            for (std::size_t i = 0; i < unflushed.size(); ++i) {
                const Data& data = cut.data.at(unflushed[i]);
                const int kept = choice[cut.pending.size() + i];
                const std::size_t length = kept == 0 ? data.flushed.size()
                                           : kept == 1 ? (data.flushed.size() + data.written.size()) / 2
                                                       : data.written.size();
                bytes[unflushed[i]].resize(length);
                static const char* const kData[] = {"lost", "cut short", "whole"};
                how += std::string("; data of file ") + std::to_string(unflushed[i]) + " " + kData[kept];
            }
            for (auto& [path, entry] : found)
                if (const auto data = bytes.find(entry.node); entry.node != 0 && data != bytes.end())
                    entry.bytes = data->second;
            if (!visit(found, how)) return;
            std::size_t digit = 0;
            while (digit < choice.size() && ++choice[digit] == radix[digit]) choice[digit++] = 0;
            if (digit == choice.size()) return;
        }
    }

    // "/save/a" gives "/save", "/a" gives "/" and a bare "a" gives ".".
    static std::string FolderOf(const std::string& path) {
        const auto slash = path.rfind('/');
        if (slash == std::string::npos) return ".";
        return slash == 0 ? "/" : path.substr(0, slash);
    }
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name comes back whole.
    static std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

    // The path a write to `path` reaches in `tree`: links followed to the last target.
    static std::string Resolve(const Tree& tree, std::string path) {
        // The hop limit ends a ring of links; the path returned is then still a link, which FileAt
        // reports as no file.
        for (int hops = 0; hops < 40; ++hops) {
            const auto found = tree.find(path);
            // A missing entry ends the walk too, so a dangling link resolves to the name a write
            // through it would create.
            if (found == tree.end() || found->second.kind != Kind::Link) return path;
            const std::string& target = found->second.link;
            // A relative target counts from the link's own folder: link "/save/a" with target "b"
            // leads to "/save/b", while target "/x/b" is taken as it stands.
            path = !target.empty() && target[0] == '/' ? target : FolderOf(path) + "/" + target;
        }
        return path;
    }

    // An empty folder name means the current folder. On failure `names` keeps its old content,
    // since it is cleared after the check.
    FileResult ListFolder(const std::string& folder, std::vector<std::string>& names) override {
        const std::string where = folder.empty() ? m_current : folder;
        if (!IsFolder(where)) return Fail(FileCause::NotFound, "No such file or directory");
        names.clear();
        // Direct children only: for "/save" the entry "/save/a" is listed and "/save/sub/x" is
        // not. The root is left out because FolderOf("/") is "/" itself, which would list it as
        // its own child.
        for (const auto& [path, entry] : m_tree)
            if (path != "/" && FolderOf(path) == where) names.push_back(NameOf(path));
        return FileResult::Success();
    }

    std::string ResolveLinks(const std::string& path) override { return Resolve(m_tree, path); }

    FileResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes) override {
        const Entry* file = FileAt(path);
        if (!file) return Fail(FileCause::NotFound, "No such file or directory");
        // A longer file is cut without an error: 10 bytes read with maxBytes 4 give the first 4
        // and success.
        bytes.assign(file->bytes.begin(), file->bytes.begin() + std::ptrdiff_t(std::min(maxBytes, file->bytes.size())));
        return FileResult::Success();
    }

    FileResult ReadIdentifiedFile(const std::string& path, std::vector<std::uint8_t>& bytes, FileIdentity& identity,
                                  std::size_t maxBytes) override {
        if (FileResult read = ReadWholeFile(path, bytes, maxBytes); !read.ok()) return read;
        // Taken from the whole entry, so size and hash cover bytes that maxBytes kept out of the
        // read.
        return IdentifyFile(path, identity);
    }

    FileResult IdentifyFile(const std::string& path, FileIdentity& identity) override {
        const Entry* file = FileAt(path);
        if (!file) return Fail(FileCause::NotFound, "No such file or directory");
        const std::string resolved = Resolve(m_tree, path);
        // The entry's position in the ordered tree serves as its number: with "/", "/a" and "/b"
        // present, "/b" gets 2. Taking it from the resolved path gives a link and its target the
        // same identity. The find cannot miss, since FileAt found the same entry.
        identity = FileIdentity{1, std::uint64_t(std::distance(m_tree.begin(), m_tree.find(resolved))),
                                file->bytes.size(), std::int64_t(file->version), 0, HashOfBytes(file->bytes)};
        return FileResult::Success();
    }

    // Judges the place a write would land, after links. A file that does not exist yet passes if
    // its folder exists and is writable.
    FileResult CheckWritable(const std::string& path) override {
        const std::string target = Resolve(m_tree, path);
        if (const auto found = m_tree.find(target); found != m_tree.end()) {
            if (found->second.kind == Kind::Folder) return Fail(FileCause::AccessDenied, "it is a folder, not a file");
            if (!found->second.writable) return Fail(FileCause::AccessDenied, "Permission denied");
        }
        // Checked for existing files as well, so a writable file in a read-only folder is refused.
        const auto folder = m_tree.find(FolderOf(target));
        if (folder == m_tree.end()) return Fail(FileCause::NotFound, "No such file or directory");
        if (folder->second.kind != Kind::Folder) return Fail(FileCause::BadPath, "Not a directory");
        if (!folder->second.writable) return Fail(FileCause::AccessDenied, "Permission denied");
        return FileResult::Success();
    }

    FileResult WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) override {
        if (FileResult allowed = CheckWritable(path); !allowed.ok()) return allowed;
        if (!TakeWrite()) return Fail(FileCause::DiskFull, "No space left on device");
        const std::string target = Resolve(m_tree, path);
        Entry made;
        if (const auto old = m_tree.find(target); old != m_tree.end()) {
            made.writable = old->second.writable;  // the mode of the file it replaces
            made.version = old->second.version;
        }
        ++made.version;
        WriteThroughTemp(target, made, {bytes.begin(), bytes.end()});
        return FileResult::Success();
    }

    FileResult CopyToNewFile(const std::string& source, const std::string& destination) override {
        const Entry* from = FileAt(source);
        if (!from) return Fail(FileCause::NotFound, "No such file or directory");
        if (m_tree.contains(destination)) return Fail(FileCause::Generic, "File exists");
        if (FileResult allowed = CheckWritable(destination); !allowed.ok()) return allowed;
        if (!TakeWrite()) return Fail(FileCause::DiskFull, "No space left on device");
        Entry made;
        made.writable = from->writable;
        WriteThroughTemp(destination, made, from->bytes);
        return FileResult::Success();
    }

    // Two paths are the same file when links lead both to one existing file; equal paths with no
    // file behind them give false.
    bool SameFile(const std::string& a, const std::string& b) override {
        return FileAt(a) && FileAt(b) && Resolve(m_tree, a) == Resolve(m_tree, b);
    }

    // A temporary file here is always left from before a restart (a write removes or renames
    // its own before it returns), so every one counts as old.
    void RemoveLeftoverTempFiles(const std::string& folder, const std::string& baseName) override {
        std::vector<std::string> left;
        for (const auto& [path, entry] : m_tree)
            if (entry.kind == Kind::File && FolderOf(path) == folder && IsTempFileOf(NameOf(path), baseName))
                left.push_back(path);
        for (const std::string& path : left) DeleteFile(path);
    }

    FileResult DeleteFile(const std::string& path) override {
        if (m_tree.erase(path) == 0) return Fail(FileCause::NotFound, "No such file or directory");
        NameStep({NameChange::Op::Remove, "", path, {}}, "remove " + path);
        return FileResult::Success();
    }

    FileResult FindFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& names) override {
        std::vector<std::string> all;
        if (FileResult listed = ListFolder(folder, all); !listed.ok()) return listed;
        const std::string where = folder.empty() ? m_current : folder;
        names.clear();
        // Links are followed for the folder test: a link to a folder is dropped, while a dangling
        // link stays in the result.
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
    // Null when the resolved path has no entry or is not a file. The pointer leads into m_tree and
    // dies with its entry.
    const Entry* FileAt(const std::string& path) const {
        const auto found = m_tree.find(Resolve(m_tree, path));
        return found != m_tree.end() && found->second.kind == Kind::File ? &found->second : nullptr;
    }
    // Counts down to 0 and then refuses: with writesLeft at 2, two writes succeed and the third
    // fails. A negative count is left untouched.
    bool TakeWrite() {
        if (writesLeft == 0) return false;
        if (writesLeft > 0) --writesLeft;
        return true;
    }

    // The steps of a write, as the POSIX services take them: `made` (with `bytes`) is written
    // to a temporary file beside `target`, flushed, renamed to `target`, and the folder is
    // flushed.
    void WriteThroughTemp(const std::string& target, Entry made, std::vector<std::uint8_t> bytes) {
        std::string temp = FolderOf(target) + "/" + TempFileTemplate(NameOf(target));
        const std::string unique = std::to_string(1000000 + ++m_temps % 1000000).substr(1);
        temp.replace(temp.size() - unique.size(), unique.size(), unique);
        made.kind = Kind::File;
        made.node = ++m_nodes;
        m_tree[temp] = made;
        NameStep({NameChange::Op::Make, "", temp, made}, "make " + temp);

        if (m_recording) m_data[made.node].written = bytes;
        m_tree[temp].bytes = std::move(bytes);
        Step("write " + temp);
        if (flushesFiles) {
            if (m_recording) m_data[made.node].flushed = m_data[made.node].written;
            Step("flush " + temp);
        }

        made = m_tree[temp];
        m_tree.erase(temp);
        m_tree[target] = made;
        NameStep({NameChange::Op::Rename, temp, target, made}, "rename " + temp + " to " + target);
        if (flushesFolders) FlushFolder(FolderOf(target));
    }

    // The folder's entries reach the disk, in the order they were changed.
    void FlushFolder(const std::string& folder) {
        if (!m_recording) return;
        std::vector<NameChange> left;
        for (const NameChange& change : m_pending) {
            if (FolderOf(change.path) == folder) Apply(m_onDisk, change, 1);
            else left.push_back(change);
        }
        m_pending = std::move(left);
        Step("flush " + folder);
    }

    // `change` undone (0), done (1) or, for a rename, left under both names (2); says how.
    static std::string Apply(Tree& tree, const NameChange& change, int done) {
        static const char* const kDone[] = {" undone", "", " under both names"};
        switch (change.op) {
        case NameChange::Op::Make:
            if (done) tree[change.path] = change.entry;
            return "; make " + change.path + kDone[done];
        case NameChange::Op::Rename:
            if (done) tree[change.path] = change.entry;
            if (done == 1) tree.erase(change.from);
            return "; rename to " + change.path + kDone[done];
        case NameChange::Op::Remove:
            if (done) tree.erase(change.path);
            return "; remove " + change.path + kDone[done];
        }
        return "";
    }

    void NameStep(const NameChange& change, const std::string& what) {
        if (!m_recording) return;
        m_pending.push_back(change);
        Step(what);
    }
    void Step(const std::string& what) {
        if (m_recording) m_cuts.push_back({what, m_onDisk, m_pending, m_data});
    }

    Tree m_tree;
    std::string m_current = "/";
    // The power-cut model, kept from PowerCutsFromHere on.
    bool m_recording = false;
    Tree m_onDisk;
    std::vector<NameChange> m_pending;
    std::map<std::uint64_t, Data> m_data;
    std::vector<Cut> m_cuts;
    std::uint64_t m_nodes = 0;
    unsigned m_temps = 0;
};

// What `before` must hold once `plan` is carried out in full: the copies made, the backup a
// copy of the target as it was, the target (through its links) the rebuilt image; a refused
// plan changes nothing. (A carrying out that fails must leave `before` itself.)
inline MemoryFileServices::Tree PlannedFolder(const MemoryFileServices::Tree& before, const SavePlan& plan) {
    using Entry = MemoryFileServices::Entry;
    MemoryFileServices::Tree after = before;
    if (plan.refused() || plan.road == SaveRoadKind::StandardOutput) return after;
    // Yields a copy of the whole entry, writable flag included, from `before`, so steps already
    // applied to `after` cannot leak in. A source missing there makes at() throw.
    const auto bytesOf = [&](const std::string& path) {
        return before.at(MemoryFileServices::Resolve(before, path));
    };
    for (const PlannedCopy& copy : plan.copies) after[copy.destination] = bytesOf(copy.source);
    // Has to be read from `before`: the backup holds the target's old bytes, not the new image.
    if (!plan.backup.empty()) after[plan.backup] = bytesOf(plan.target);
    // The image goes to the end of the links, so a target that is a link stays one.
    const std::string target = MemoryFileServices::Resolve(before, plan.target);
    Entry& written = after[target];
    written.kind = MemoryFileServices::Kind::File;
    written.bytes = plan.image;
    return after;
}

}  // namespace kestrune
