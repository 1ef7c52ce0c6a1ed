/*
 * Decodes ".lightmap" entries into lists and turns a list into the scene's lightmap settings.
 */
#include "data/LightmapDataList.h"

#include <nlohmann/json.hpp>

namespace Vek::Module {
namespace {

std::vector<std::string> Names(const nlohmann::json& json, const char* key) {
    std::vector<std::string> names;
    // A missing key or a value that is not an array gives no names, and items that are not strings
    // are skipped: ["a", 3, "b"] gives "a" and "b".
    if (json.contains(key) && json[key].is_array())
        for (const auto& item : json[key])
            if (item.is_string()) names.push_back(item.get<std::string>());
    return names;
}

} // namespace

void LightmapDataList::RegisterDecoder() {
    Engine::AssetDecoders::Register(
        ".lightmap", [](const std::string& name, const std::string& bytes) -> Engine::AssetPtr {
            // The false argument turns parse exceptions off: malformed text gives a discarded
            // value, which is no object, so the entry decodes to null.
            auto json = nlohmann::json::parse(bytes, nullptr, false);
            if (!json.is_object()) return nullptr;
            auto list = std::make_shared<LightmapDataList>(name);
            list->scene = json.value("scene", std::string());
            list->fars = Names(json, "fars");
            list->nears = Names(json, "nears");
            return list;
        });
}

SceneLightmaps ApplyLightmaps(const LightmapDataList* list) {
    SceneLightmaps result;
    if (!list || list->fars.empty()) return result;
    result.nonDirectional = true;
    result.colorMaps = list->fars;
    return result;
}

} // namespace Vek::Module
