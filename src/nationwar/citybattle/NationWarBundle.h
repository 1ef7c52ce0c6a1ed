#pragma once
// The looks of the nation-war figures: in the city battle the lords by sex (0 man,
// 1 woman) and the soldiers by side; on the map the lords by sex, the carts and the
// barbarians (a group's figures first, then the king).

#include "engine/bundle/Asset.h"

#include <memory>
#include <vector>

namespace Vek::Module::Battle {
class AvatarData;
}

namespace Vek::Module::NationWar {

class NationWarBundle : public Engine::Asset {
public:
    using Engine::Asset::Asset;
    std::string_view TypeName() const override { return "NationWarBundle"; }

    std::vector<std::shared_ptr<Battle::AvatarData>> siegePlayerAvatars;
    std::vector<std::shared_ptr<Battle::AvatarData>> siegeSoldierAvatars;
    std::vector<std::shared_ptr<Battle::AvatarData>> nationPlayerAvatars;
    std::vector<std::shared_ptr<Battle::AvatarData>> carriageAvatars;
    std::vector<std::shared_ptr<Battle::AvatarData>> barbarianAvatars;

    // The entry at `index`, or none outside the list.
    static std::shared_ptr<Battle::AvatarData> At(
        const std::vector<std::shared_ptr<Battle::AvatarData>>& list, long long index) {
        return index >= 0 && index < static_cast<long long>(list.size()) ? list[std::size_t(index)] : nullptr;
    }
};

} // namespace Vek::Module::NationWar
