// The rules a character's name must follow to name its files.
#include "charfile/CharacterFileName.h"

#include "charfile/Latin1Text.h"
#include "messages/MessageFormat.h"

namespace kestrune {

namespace {

constexpr std::string_view kWindowsForbidden = "\\/:*?\"<>|";

bool IsControl(unsigned char ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F); }

std::string Hex2(unsigned value) {
    // High digit first, low eight bits only: 31 gives 0x1F.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("0x") + kDigits[(value >> 4) & 15] + kDigits[value & 15];
}

}  // namespace

std::string PrintableName(std::string_view latin1Name) {
    std::string shown;
    // Controls are replaced before the conversion, while one byte is still one character. In UTF-8
    // the letter 0xC9 becomes C3 89, and its second byte would pass for a control.
    for (unsigned char ch : latin1Name) shown += IsControl(ch) ? '?' : char(ch);
    return Latin1ToUtf8(shown);
}

std::optional<std::string> NameFileProblem(std::string_view latin1Name) {
    const std::string shown = PrintableName(latin1Name);
    const auto problem = [&](std::string_view pattern, std::string what) {
        return messages::Format(pattern, {shown, what});
    };
    // The empty name must leave here, since back() below needs at least one character. Leaving
    // here also keeps "." and ".." from being reported as names ending in a dot.
    if (latin1Name.empty() || latin1Name == "." || latin1Name == "..")
        return messages::Format(messages::kBadCharacterName, {shown});
    // The first offending character decides the message, ahead of the ending: "a:b." is refused
    // for its colon.
    for (unsigned char ch : latin1Name) {
        if (IsControl(ch)) return problem(messages::kNameForbiddenCharacter, "a control character (" + Hex2(ch) + ")");
        if (kWindowsForbidden.find(char(ch)) != std::string_view::npos)
            return problem(messages::kNameForbiddenCharacter, "the character \"" + std::string(1, char(ch)) + "\"");
    }
    if (latin1Name.back() == ' ') return problem(messages::kNameBadEnd, "a space");
    if (latin1Name.back() == '.') return problem(messages::kNameBadEnd, "a dot");
    return std::nullopt;
}


}  // namespace kestrune
