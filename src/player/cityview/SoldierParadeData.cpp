/*
 * Reads the parade's JSON text into one data object, with a single try block around the whole job.
 * The sequence helper lets the library's exceptions pass, so a failure at any depth discards the
 * partly filled object and comes back as an empty optional plus the exception's text. Absent
 * top-level keys fall back to defaults or empty lists, while some fields inside list entries are
 * required.
 */
#include "player/cityview/SoldierParadeData.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::ImperialCity {
namespace {

using Json = nlohmann::json;

std::vector<ImperialCitySoldierAnimationData> Sequence(const Json& root, const char* key) {
    std::vector<ImperialCitySoldierAnimationData> sequence;
    const auto it = root.find(key);
    if (it == root.end()) return sequence;
    for (const Json& node : *it) {
        ImperialCitySoldierAnimationData& entry = sequence.emplace_back();
        // at() throws on a missing name, while value() below keeps the member's default of 14 or
        // 1; both lead to an exception when the stored type does not fit.
        entry.namePrefix = node.at("namePrefix").get<std::string>();
        entry.firstFrameName = node.at("firstFrameName").get<std::string>();
        entry.lastFrameName = node.at("lastFrameName").get<std::string>();
        entry.frameRate = node.value("frameRate", entry.frameRate);
        entry.repeatCount = node.value("repeatCount", entry.repeatCount);
    }
    return sequence;
}

} // namespace

std::optional<SoldierParadeData> ParseSoldierParadeData(std::string_view text, std::string& error) {
    try {
        const Json root = Json::parse(text);
        SoldierParadeData data;
        // value() throws on a root that is not an object, so valid JSON such as [] is rejected
        // here.
        data.defaultFrameRate = root.value("defaultFrameRate", data.defaultFrameRate);
        data.defaultBigSoldierNamePrefix = root.value("defaultBigSoldierNamePrefix", std::string());
        data.defaultSmallSoldierNamePrefix = root.value("defaultSmallSoldierNamePrefix", std::string());
        data.bigSoldierData1 = Sequence(root, "bigSoldierData1");
        data.smallSoldierData1 = Sequence(root, "smallSoldierData1");
        data.clipLength = root.value("clipLength", 0.f);
        if (const auto it = root.find("events"); it != root.end())
            for (const Json& node : *it)
                data.events.push_back({node.at("time").get<float>(), node.at("function").get<std::string>()});
        // A figure's map entry is created by its first clip, so a figure with an empty list stays
        // absent from the map.
        if (const auto it = root.find("clips"); it != root.end())
            for (const auto& [figure, list] : it->items())
                for (const Json& node : list)
                    data.clips[figure].push_back({node.value("fps", 0), node.value("prefix", std::string()),
                                                  node.value("isLoop", false)});
        return data;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

} // namespace Vek::Module::ImperialCity
