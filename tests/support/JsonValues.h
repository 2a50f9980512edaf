#pragma once
// Values read out of kestrune-cli's --json output by key, for the tests of the tool and the
// window. The text is read by a JSON parser, so a test that reads it also checks that it is
// JSON.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kestrune::testfiles {

using Json = nlohmann::ordered_json;

// The whole text as JSON; a text that is not JSON fails the test that reads it.
inline Json ParsedJson(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        ADD_FAILURE() << "not JSON: " << error.what() << "\n" << text;
        return nullptr;
    }
}

// The first value under `key`, objects searched in the order of their keys, depth first (the
// keys the tests read are unique).
inline std::optional<Json> JsonValue(const Json& json, const std::string& key) {
    if (json.is_object() && json.contains(key)) return json[key];
    if (json.is_structured())
        for (const Json& inner : json)
            if (auto found = JsonValue(inner, key)) return found;
    return std::nullopt;
}

inline std::optional<long long> JsonNumber(const std::string& json, const std::string& key) {
    const auto value = JsonValue(ParsedJson(json), key);
    if (!value || !value->is_number_integer()) return std::nullopt;
    return value->get<long long>();
}

inline std::optional<bool> JsonBool(const std::string& json, const std::string& key) {
    const auto value = JsonValue(ParsedJson(json), key);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

// The numbers of the array under `key` (empty when it is none).
inline std::vector<long long> JsonArray(const std::string& json, const std::string& key) {
    const auto value = JsonValue(ParsedJson(json), key);
    if (!value || !value->is_array()) return {};
    std::vector<long long> numbers;
    for (const Json& item : *value) {
        if (!item.is_number_integer()) return {};
        numbers.push_back(item.get<long long>());
    }
    return numbers;
}

}  // namespace kestrune::testfiles
