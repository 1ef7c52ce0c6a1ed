#pragma once
// The info window of the selected campaign level (menu 14): the boss, name and
// description, the stars earned, the possible drops, the tries left and the stamina a
// try costs, with the attack, sweep and buy-tries buttons. Attack and sweep share one
// 3-second press interval and the same try gate.

#include "engine/inject/Signal.h"
#include "pve/campaign/DungeonRules.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <memory>
#include <utility>
#include <vector>

namespace Vek::Module::Dungeon {

class DungeonService;

class DungeonInfoPanelView;

class DungeonInfoPanelMediator {
public:
    explicit DungeonInfoPanelMediator(DungeonInfoPanelView& view);
    ~DungeonInfoPanelMediator();
    DungeonInfoPanelMediator(const DungeonInfoPanelMediator&) = delete;
    DungeonInfoPanelMediator& operator=(const DungeonInfoPanelMediator&) = delete;

private:
    std::vector<Engine::Subscription> listeners_;
};

class DungeonInfoPanelView : public Engine::CloneableComponent<DungeonInfoPanelView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::DungeonInfo);
    static constexpr int kWipeMenu = static_cast<int>(UI::MenuType::DungeonWipe),
                         kBuyMenu = static_cast<int>(UI::MenuType::DungeonBuy);
    static constexpr int kTriesText = 126;
    static constexpr float kPressInterval = 3.0f;
    static constexpr int kDropGap = 7;
    static constexpr int kStarSkin = 2, kStarColor = 5;

    DungeonInfoPanelView() = default;
    DungeonInfoPanelView(const DungeonInfoPanelView& other) : CloneableComponent(other) {}
    ~DungeonInfoPanelView() override;

    void UpdateView();
    void OnAttackButtonClick();
    void OnWipeButtonClick();
    void OnBuyButtonClick();
    std::string_view TypeName() const override { return "DungeonInfoPanelView"; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The campaign's service, taken when the window wakes.
    DungeonService* dungeonService = nullptr;
    // The gate both buttons pass; true when the request may go.
    bool PassTryGate();

    PressGate pressGate_{kPressInterval};
};

} // namespace Vek::Module::Dungeon
