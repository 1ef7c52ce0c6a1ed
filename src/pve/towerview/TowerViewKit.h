#pragma once
// What the tower's windows share: the service, the asset reader of the avatars, the
// rule pages (set by the application's wiring; tests set their own), the texts of the
// time left, and the row layouts of the windows.

#include "core/Hook.h"
#include "engine/bundle/Asset.h"
#include "pve/campaignview/DungeonViewKit.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vek::Module {

class TowerService;

struct TowerViewPorts {
    // Loads an asset by name; the answer names the asset it brings.
    Core::Hook<void(const std::string& name,
                    std::function<void(const std::string&, const Engine::AssetPtr&)>)>
        loadAsset{"TowerViewPorts.loadAsset"};
    Core::Hook<void(int page)> openRule{"TowerViewPorts.openRule"};
    Core::Hook<void(int menuId)> openMenu{"TowerViewPorts.openMenu"};
    Core::Hook<void(int menuId)> closeMenu{"TowerViewPorts.closeMenu"};
    Core::Hook<void(int id)> showSysmsg{"TowerViewPorts.showSysmsg"};
    static TowerViewPorts& Current();
};

TowerService* TowerServiceOf();
using Dungeon::OnClick;
using Dungeon::SetLabel;
using Dungeon::SetShown;
using Dungeon::Text;

// The time-left line: days and hours above a day, a clock within it, the closed text at 0.
std::string TowerTimeText(std::uint32_t leftTime);
// The local x of cell i of n, each `width` wide, in a centred row with `gap` between them.
constexpr float CentredRowX(std::size_t i, std::size_t n, float width, float gap) {
    return (width + gap) * static_cast<float>(i) + width / 2.f -
           ((width + gap) * static_cast<float>(n) - gap) / 2.f;
}
// The local x of reward icon j on the tower panel.
constexpr float RewardIconX(std::size_t j, float iconWidth) {
    return (iconWidth + 8.f) * static_cast<float>(j) - 62.f;
}

} // namespace Vek::Module
