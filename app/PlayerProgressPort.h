#pragma once
// The window manager's view of the player's progress (the unlock levels of menus): the
// lord's level and home-city mask from the signed-in player's record, the guild's level,
// the home city's structure rows, the campaign's passed levels and the game login. Before
// the services are plugged every answer is the starting one (level 0, no guild, nothing
// passed), so only menus without an unlock level open.

#include "ui/framework/PlayerProgress.h"

#include <functional>
#include <memory>

namespace Vek::Core {
class ModuleContext;
class PlatformManager;
} // namespace Vek::Core
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}

namespace Vek::App {

struct PlayerProgressSources {
    // The application context once its services are plugged; null before.
    std::function<Core::ModuleContext*()> context;
    // The home city's service; null before it is made.
    std::function<Module::ImperialCity::ImperialCityService*()> city;
    const Core::PlatformManager* platform = nullptr;
};

class PlayerProgressPort final : public Module::UI::IPlayerProgress {
public:
    explicit PlayerProgressPort(PlayerProgressSources sources) : sources_(std::move(sources)) {}

    std::int32_t LordLevel() const override;
    std::int32_t GuildLevel() const override;
    bool CheckDungeonLevelPass(std::int32_t campaignLevelId) const override;
    std::uint32_t ImperialCityMask() const override;
    std::optional<Module::UI::ImperialStructureRow> ImperialStructure(
        std::int32_t structureId) const override;
    bool HasImperialStructureTable() const override;
    bool IsGameServerLogined() const override;

private:
    template <class T>
    std::shared_ptr<T> Service() const;

    PlayerProgressSources sources_;
};

} // namespace Vek::App
