#pragma once
// Values read out of kestrune-cli show --json by key, for the tests of the tool and the window.
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::testfiles {

// The number after "key": in a JSON text (the keys the tests read are unique).
inline std::optional<long long> JsonNumber(const std::string& json, const std::string& key) {
    const std::string marker = "\"" + key + "\": ";
    const std::size_t at = json.find(marker);
    if (at == std::string::npos) return std::nullopt;
    const char* begin = json.c_str() + at + marker.size();
    char* end = nullptr;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin) return std::nullopt;
    return value;
}

// The true or false after "key": (nothing when it is neither).
inline std::optional<bool> JsonBool(const std::string& json, const std::string& key) {
    const std::string marker = "\"" + key + "\": ";
    const std::size_t at = json.find(marker);
    if (at == std::string::npos) return std::nullopt;
    const std::string_view rest = std::string_view(json).substr(at + marker.size());
    if (rest.starts_with("true")) return true;
    if (rest.starts_with("false")) return false;
    return std::nullopt;
}

// The numbers of the array after "key":.
inline std::vector<long long> JsonArray(const std::string& json, const std::string& key) {
    std::vector<long long> values;
    const std::string marker = "\"" + key + "\": [";
    const std::size_t at = json.find(marker);
    if (at == std::string::npos) return values;
    const char* p = json.c_str() + at + marker.size();
    while (*p && *p != ']') {
        char* end = nullptr;
        values.push_back(std::strtoll(p, &end, 10));
        if (end == p) return {};
        p = end;
        while (*p == ',' || *p == ' ') ++p;
    }
    return values;
}

}  // namespace kestrune::testfiles
