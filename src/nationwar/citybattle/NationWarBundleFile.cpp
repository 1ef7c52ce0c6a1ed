/*
 * Turns the JSON text of a bundle file into a NationWarBundle. Read checks the shape of all five
 * lists against one table before it builds anything, then lets Figures decode each list that is
 * present. A wrong shape rejects the whole file, whereas a bad figure costs only its own place.
 */
#include "nationwar/citybattle/NationWarBundleFile.h"

#include "battle/view/AvatarDataFile.h"
#include "core/Debugger.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace Vek::Module::NationWar {
namespace {

std::vector<std::shared_ptr<Battle::AvatarData>> Figures(const std::string& name, const nlohmann::json& list,
                                                         const char* key) {
    std::vector<std::shared_ptr<Battle::AvatarData>> figures;
    for (const nlohmann::json& entry : list) {
        // Taken before the push, the size is the entry's own index, so the third cart is named
        // "<bundle>/carriageAvatars/2" in the log.
        const std::string figure = name + "/" + key + "/" + std::to_string(figures.size());
        // The figure reader takes text, so the parsed entry is written back to JSON for it.
        figures.push_back(entry.is_object() ? Battle::AvatarDataFile::Read(figure, entry.dump()) : nullptr);
        if (!figures.back()) Core::Debugger::LogWarning("NationWarBundle " + figure + ": no readable figure");
    }
    return figures;
}

} // namespace

std::shared_ptr<NationWarBundle> NationWarBundleFile::Read(const std::string& name,
                                                           const std::string& bytes) {
    using List = std::vector<std::shared_ptr<Battle::AvatarData>> NationWarBundle::*;
    struct Place {
        const char* key;
        List list;
        bool required;
    };
    static constexpr std::array<Place, 5> kLists{{
        {"siegePlayerAvatars", &NationWarBundle::siegePlayerAvatars, true},
        {"siegeSoldierAvatars", &NationWarBundle::siegeSoldierAvatars, true},
        {"nationPlayerAvatars", &NationWarBundle::nationPlayerAvatars, false},
        {"carriageAvatars", &NationWarBundle::carriageAvatars, false},
        {"barbarianAvatars", &NationWarBundle::barbarianAvatars, false},
    }};
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // so fails the check below.
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    const auto readable = [&json](const Place& place) {
        const auto it = json.find(place.key);
        return it == json.end() ? !place.required : it->is_array();
    };
    // The object test comes first, so the lists are looked up only in a real object.
    if (!json.is_object() || !std::all_of(kLists.begin(), kLists.end(), readable)) {
        Core::Debugger::LogWarning("NationWarBundle " + name + ": not a bundle file");
        return nullptr;
    }
    auto bundle = std::make_shared<NationWarBundle>(name);
    // The json value is const, and reading a missing key from it with [] is undefined; contains()
    // guards the optional lists.
    for (const Place& place : kLists)
        if (json.contains(place.key)) (*bundle).*(place.list) = Figures(name, json[place.key], place.key);
    return bundle;
}

void NationWarBundleFile::RegisterDecoder() {
    Engine::AssetDecoders::Register(
        ".nwbundle", [](const std::string& name, const std::string& bytes) -> Engine::AssetPtr {
            return Read(name, bytes);
        });
}

} // namespace Vek::Module::NationWar
