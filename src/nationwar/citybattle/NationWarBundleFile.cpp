#include "nationwar/citybattle/NationWarBundleFile.h"

#include "battle/view/AvatarDataFile.h"
#include "core/Debugger.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::NationWar {
namespace {

std::vector<std::shared_ptr<Battle::AvatarData>> Figures(const std::string& name, const nlohmann::json& list,
                                                         const char* key) {
    std::vector<std::shared_ptr<Battle::AvatarData>> figures;
    for (const nlohmann::json& entry : list) {
        const std::string figure = name + "/" + key + "/" + std::to_string(figures.size());
        figures.push_back(entry.is_object() ? Battle::AvatarDataFile::Read(figure, entry.dump()) : nullptr);
        if (!figures.back()) Core::Debugger::LogWarning("NationWarBundle " + figure + ": no readable figure");
    }
    return figures;
}

} // namespace

std::shared_ptr<NationWarBundle> NationWarBundleFile::Read(const std::string& name,
                                                           const std::string& bytes) {
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    constexpr const char* kPlayers = "siegePlayerAvatars";
    constexpr const char* kSoldiers = "siegeSoldierAvatars";
    if (!json.is_object() || !json.value(kPlayers, nlohmann::json()).is_array() ||
        !json.value(kSoldiers, nlohmann::json()).is_array()) {
        Core::Debugger::LogWarning("NationWarBundle " + name + ": not a bundle file");
        return nullptr;
    }
    auto bundle = std::make_shared<NationWarBundle>(name);
    bundle->siegePlayerAvatars = Figures(name, json[kPlayers], kPlayers);
    bundle->siegeSoldierAvatars = Figures(name, json[kSoldiers], kSoldiers);
    return bundle;
}

void NationWarBundleFile::RegisterDecoder() {
    Engine::AssetDecoders::Register(
        ".nwbundle", [](const std::string& name, const std::string& bytes) -> Engine::AssetPtr {
            return Read(name, bytes);
        });
}

} // namespace Vek::Module::NationWar
