/*
 * Parses JSON payloads without throwing and accepts them whole or not at all. Both readers rely on
 * ToTextMap to check and convert an object, and the ordered JSON type keeps the members as they
 * were written.
 */
#include "engine/sdk/SdkJson.h"

#include <nlohmann/json.hpp>

namespace Vek::Engine {
namespace {

using Json = nlohmann::ordered_json;

// For example, {"b":"1","a":null} gives (b,1) and (a, empty) in that order, while {"n":1} gives
// nothing because a number is not converted.
std::optional<TextMap> ToTextMap(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    TextMap map;
    for (const auto& [key, value] : object.items()) {
        if (value.is_null())
            map.emplace_back(key, std::string());
        else if (value.is_string())
            map.emplace_back(key, value.get<std::string>());
        else
            return std::nullopt;
    }
    return map;
}

} // namespace

std::optional<TextMap> ReadTextObject(const std::string& json) {
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return ToTextMap(parsed);
}

std::optional<std::vector<TextMap>> ReadTextObjectArray(const std::string& json) {
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
    std::vector<TextMap> list;
    for (const Json& element : parsed) {
        auto map = ToTextMap(element);
        if (!map) return std::nullopt;
        list.push_back(std::move(*map));
    }
    return list;
}

} // namespace Vek::Engine
