// Reading one text value from a Wine hive. The hive is text: sections "[Key\\Name] time"
// and values "name"="text" (or str(N):"text"), with C-style escapes and \x hex characters.
#include "platform/files/WineRegistry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tables/AsciiCase.h"

namespace kestrune {

namespace {

// Three bytes are enough: the escapes give at most four hex digits (0xFFFF) or three octal ones
// (0777). For example 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The digit's value, or -1 when it is no digit in `base`: '9' is 9 in base 16 but -1 in base 8.
// Callers use the sign as their test for where a number ends.
int DigitValue(char ch, int base) {
    int value = -1;
    if (ch >= '0' && ch <= '9') value = ch - '0';
    else if (ch >= 'a' && ch <= 'f') value = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F') value = ch - 'A' + 10;
    return value < base ? value : -1;
}

// Reads escaped text from `pos` up to the unescaped `end` character; `pos` is left past it.
// Nothing when the line ends first.
std::optional<std::string> ReadEscaped(std::string_view line, std::size_t& pos, char end) {
    // The two tables run in parallel: the position of a letter in `kLetters` picks its control
    // character, so 't' at 2 gives 9, a tab. Keep them the same length and order.
    static constexpr std::string_view kLetters = "abtnvfre";
    static constexpr char kControls[] = {7, 8, 9, 10, 11, 12, 13, 27};
    std::string out;
    while (pos < line.size()) {
        const char ch = line[pos++];
        if (ch == end) return out;
        if (ch != '\\') {
            out += ch;
            continue;
        }
        // A backslash as the last character has nothing to escape; the text is unterminated and
        // the result is nothing.
        if (pos >= line.size()) break;
        const char next = line[pos++];
        if (const auto letter = kLetters.find(next); letter != std::string_view::npos) {
            out += kControls[letter];
        } else if (next == 'x') {
            std::uint32_t code = 0;
            int digits = 0;
            // Takes as many hex digits as follow, up to four, so \xe9 ends early before a 'z' but
            // would take in a following 'a'.
            while (digits < 4 && pos < line.size() && DigitValue(line[pos], 16) >= 0) {
                code = code * 16 + std::uint32_t(DigitValue(line[pos++], 16));
                ++digits;
            }
            // Without any digit the \x is no number, and the letter stands for itself as with
            // other unknown escapes.
            if (digits == 0) out += 'x';
            else AppendUtf8(out, code);
        } else if (DigitValue(next, 8) >= 0) {
            std::uint32_t code = std::uint32_t(DigitValue(next, 8));
            // Up to three octal digits, the first already in `code`: \101 is 1*64 + 0*8 + 1 = 65,
            // 'A'.
            for (int digits = 1; digits < 3 && pos < line.size() && DigitValue(line[pos], 8) >= 0; ++digits)
                code = code * 8 + std::uint32_t(DigitValue(line[pos++], 8));
            AppendUtf8(out, code);
        } else {
            out += next;  // \\ \" \[ \] and anything else stand for the character itself
        }
    }
    return std::nullopt;
}

// The text of a value line's data, when it is a string: "text" or str(N):"text". A string
// is read as the C string it is on Windows: up to its first zero character.
std::optional<std::string> StringData(std::string_view line, std::size_t pos) {
    // `pos` may equal the line's length, when nothing follows the '='; compare() accepts that and
    // finds no match, and the check below then returns nothing.
    if (line.compare(pos, 4, "str(") == 0) {
        const auto colon = line.find("):", pos);
        if (colon == std::string_view::npos) return std::nullopt;
        pos = colon + 2;
    }
    // Data of other types, such as dword: or hex:, does not open with a quote and ends here.
    if (pos >= line.size() || line[pos] != '"') return std::nullopt;
    ++pos;
    auto text = ReadEscaped(line, pos, '"');
    if (text) {
        // The escape \0 puts a real zero byte into the text, so the cut has to come after
        // unescaping.
        if (const auto zero = text->find('\0'); zero != std::string::npos) text->resize(zero);
    }
    return text;
}

// Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so the two bytes of an
// accented letter count once.
std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (unsigned char ch : utf8)
        if ((ch & 0xC0) != 0x80) ++count;
    return count;
}

bool PathExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The first line of every hive Wine writes.
constexpr std::string_view kHiveHeader = "WINE REGISTRY Version ";

// A hive larger than this is no registry we can use (Wine's are a few MiB).
constexpr std::size_t kHiveLimit = std::size_t(256) << 20;

// Reads the whole file at `path` into `text`; "", or why it cannot be read.
std::string ReadHive(const std::string& path, std::string& text) {
    // O_NONBLOCK: a pipe in the hive's place must not wait for a writer before it is refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::strerror(errno);
    struct stat info;
    std::string reason;
    // The checks go through the open descriptor, so they concern the very file that is read below,
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) reason = std::strerror(errno);
    else if (S_ISDIR(info.st_mode)) reason = std::strerror(EISDIR);
    else if (!S_ISREG(info.st_mode)) reason = "not a regular file";
    else if (std::size_t(info.st_size) > kHiveLimit) reason = std::strerror(EFBIG);
    if (reason.empty()) {
        text.resize(std::size_t(info.st_size));
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
            // A signal interrupted the read before any data came; that is no failure, so it is
            // tried again.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                reason = std::strerror(errno);
                break;
            }
            if (got == 0) break;
            done += std::size_t(got);
        }
        // The file may have shrunk since fstat; the text is cut to what was read, so no zero
        // padding is left at its end.
        text.resize(done);
    }
    ::close(fd);
    return reason;
}

}  // namespace

// Walks the hive line by line and stops at the first match. `key` is compared with the unescaped
// section name, so it is written with single backslashes. The three results build on each other:
// `text` is set only with `valueFound`, and that only with `keyFound`.
RegistryValue FindRegistryText(std::string_view hive, std::string_view key, std::string_view value) {
    RegistryValue result;
    bool inKey = false;
    std::size_t start = 0;
    while (start < hive.size()) {
        std::size_t end = hive.find('\n', start);
        if (end == std::string_view::npos) end = hive.size();
        std::string_view line = hive.substr(start, end - start);
        // For a last line without a newline `end` is the hive's size, so this steps past it and
        // ends the loop.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;

        if (line.front() == '[') {
            // Only the first section of that name is searched.
            if (inKey) break;  // the key's section has ended
            std::size_t pos = 1;
            const auto name = ReadEscaped(line, pos, ']');
            // A section line with no closing bracket gives no name and so matches no key; its
            // values are skipped.
            inKey = name && SameIgnoringAsciiCase(*name, key);
            result.keyFound = result.keyFound || inKey;
            continue;
        }
        if (!inKey) continue;

        std::size_t pos = 0;
        std::optional<std::string> name;
        if (line.front() == '@') {
            name = std::string();  // the key's default value
            pos = 1;
        } else if (line.front() == '"') {
            pos = 1;
            name = ReadEscaped(line, pos, '"');
        }
        // Passes over lines that are not values, such as those starting with '#', and names not
        // directly followed by '='.
        if (!name || pos >= line.size() || line[pos] != '=') continue;
        if (SameIgnoringAsciiCase(*name, value)) {
            result.valueFound = true;
            // The first value of that name decides, even when its data is not a string: `text`
            // then stays empty while `valueFound` is true.
            result.text = StringData(line, pos + 1);
            return result;
        }
    }
    return result;
}

std::string HomeFolder() {
    // A HOME that is set but empty counts as not set.
    if (const char* env = std::getenv("HOME"); env && *env) return env;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

std::string WinePrefixVariable() {
    const char* prefix = std::getenv("WINEPREFIX");
    return prefix ? prefix : "";
}

std::string WinePrefix() {
    if (std::string prefix = WinePrefixVariable(); !prefix.empty()) return prefix;
    return HomeFolder() + "/.wine";
}

std::string MapWindowsPath(const std::string& prefix, std::string_view windowsPath) {
    std::string rest(windowsPath);
    for (char& ch : rest)
        if (ch == '\\') ch = '/';
    const bool hasDrive = rest.size() >= 2 && rest[1] == ':' &&
                          ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'));
    // Without a drive letter only the slashes are changed; the prefix is not put in front.
    if (!hasDrive) return rest;

    std::string base = prefix;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // Setting bit 0x20 makes an ASCII letter lower case: 'C' (0x43) becomes 'c' (0x63). The test
    // above has made sure it is a letter.
    const char drive = char(rest[0] | 0x20);
    rest.erase(0, 2);
    // Keeps the drive and the rest apart: "D:games" gives "/games", and a bare "D:" gives "/".
    if (rest.empty() || rest.front() != '/') rest.insert(rest.begin(), '/');

    const std::string device = base + "/dosdevices/" + drive + ":";
    // stat() follows links, so a c: link that leads nowhere also counts as missing and drive_c is
    // used.
    if (drive == 'c' && !PathExists(device)) return base + "/drive_c" + rest;
    return device + rest;
}

// `miss` starts with the broadest reason and is narrowed as the search gets further, so at the end
// it names the furthest point reached. It becomes None only together with `valueReadable`, `value`
// and `folder`.
SavePathLookup LookUpSavePath(const std::string& prefix) {
    SavePathLookup result;
    result.prefix = prefix;
    result.hive = prefix + "/" + std::string(kMachineHiveName);
    std::string hive;
    if (std::string reason = ReadHive(result.hive, hive); !reason.empty()) {
        result.miss = RegistryMiss::NoHive;
        result.hiveReason = std::move(reason);
        return result;
    }
    // A missing header does not stop the search; NotAHive remains the reason only if neither key
    // is found.
    result.miss = hive.starts_with(kHiveHeader) ? RegistryMiss::NoKey : RegistryMiss::NotAHive;

    for (const std::string_view key : {kGameRegistryKey32, kGameRegistryKey}) {
        const RegistryValue found = FindRegistryText(hive, key, kSavePathValue);
        if (!found.keyFound) continue;
        // Only for the first key found: if that one held a value that is not text and the second
        // has no value at all, the reason stays NotText and is not overwritten by NoValue.
        if (!result.keyReadable) result.miss = RegistryMiss::NoValue;
        result.keyReadable = true;
        if (!found.text) {
            if (found.valueFound) result.miss = RegistryMiss::NotText;
            continue;
        }
        // The limit is in characters, not bytes. A value over it does not end the search, as the
        // other key may hold a usable one.
        if (CountCharacters(*found.text) > kRegistryValueLimit) {
            result.miss = RegistryMiss::TooLong;
            continue;
        }
        result.miss = RegistryMiss::None;
        result.valueReadable = true;
        result.value = *found.text;
        result.folder = MapWindowsPath(prefix, *found.text);
        return result;
    }
    return result;
}

}  // namespace kestrune
