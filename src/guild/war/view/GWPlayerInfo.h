#pragma once
// The defender window (menu 208), opened from a slot of the camp panel: the defender's
// icon, name, battle power and heroes, and one button: on the own half it takes the
// defender off the camp, on the enemy half it attacks the slot. A hidden defender on a
// dark enemy slot stays unknown; a fallen one has no button.

#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::GuildWar {

struct GuildWarViews;
class GWPlayer;

class GWPlayerInfo : public Engine::CloneableComponent<GWPlayerInfo, UI::Window> {
public:
    static constexpr int kMenuId = 208;
    static constexpr int kHiddenNameText = 203, kHiddenPowerText = 213;
    static constexpr int kTakeOffText = 214, kAttackText = 215;
    static constexpr int kHeroSlots = 5;
    static constexpr std::uint32_t kHeroIdMask = 0xFF;
    static constexpr const char* kHeroHead = "T_HeroHead_";

    GWPlayerInfo() = default;
    GWPlayerInfo(const GWPlayerInfo& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWPlayerInfo"; }

    GuildWarViews* views = nullptr;

    void setData(GWPlayer* gwPlayer, bool isLight);
    void onDeployOrAttack();

protected:
    void Awake() override;

private:
    std::shared_ptr<CommonUI::CommonPlayer> _player;
    bool _isLight = true;
    Engine::Ref<GWPlayer> _gwPlayer;
};

} // namespace Vek::Module::GuildWar
