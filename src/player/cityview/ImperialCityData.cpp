/*
 * Turns the layout text into structure records in one pass over the cell list. Two small helpers
 * read vectors and transforms, and a part that is absent or of the wrong shape keeps the default
 * its struct was built with. Whatever the JSON library throws ends in the single catch, which
 * hands back the message and no layout.
 */
#include "player/cityview/ImperialCityData.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::ImperialCity {
namespace {

using Json = nlohmann::json;

Engine::Vector3 Vec(const Json& node, const char* key, Engine::Vector3 fallback) {
    const auto it = node.find(key);
    // An array of two or four numbers counts as absent, while three entries that are not numbers
    // make get() throw and so reject the layout.
    if (it == node.end() || !it->is_array() || it->size() != 3) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

ImperialCityTransformData Transform(const Json& node, const char* key) {
    ImperialCityTransformData data;
    const auto it = node.find(key);
    if (it == node.end() || !it->is_object()) return data;
    data.p = Vec(*it, "p", data.p);
    data.r = Vec(*it, "r", data.r);
    data.s = Vec(*it, "s", data.s);
    return data;
}

} // namespace

std::optional<ImperialCityData> ParseImperialCityData(std::string_view text, std::string& error) {
    try {
        const Json root = Json::parse(text);
        ImperialCityData layout;
        // at() throws on a missing key, so a text without the list, or one cell without an id,
        // gives no layout at all.
        for (const Json& cell : root.at("cellDatas")) {
            ImperialCityStructureData& data = layout.cellDatas.emplace_back();
            data.id = cell.at("id").get<std::int32_t>();
            if (const auto it = cell.find("colliderData"); it != cell.end()) {
                data.colliderData.c = Vec(*it, "c", data.colliderData.c);
                data.colliderData.s = Vec(*it, "s", data.colliderData.s);
            }
            data.cellTrans = Transform(cell, "cellTrans");
            data.nameTrans = Transform(cell, "nameTrans");
            data.barrackEffectTrans = Transform(cell, "barrackEffectTrans");
            if (const auto it = cell.find("animationTrans"); it != cell.end())
                for (const Json& node : *it) {
                    ImperialCityAnimationData& anim = data.animationTrans.emplace_back();
                    anim.p = Vec(node, "p", anim.p);
                    anim.r = Vec(node, "r", anim.r);
                    anim.s = Vec(node, "s", anim.s);
                    // An entry that is not an object is rejected here: find() sees nothing in it,
                    // but value() throws.
                    anim.framerate = node.value("framerate", 0);
                    anim.namePrefix = node.value("namePrefix", std::string());
                }
        }
        return layout;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

} // namespace Vek::Module::ImperialCity
