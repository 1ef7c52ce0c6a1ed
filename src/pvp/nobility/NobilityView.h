#pragma once
// The house window (menu 69): the holders of one rank as avatars, the house's name,
// salary and privilege, the attack cool-down, and the attack, draw-others, clear
// cool-down and (for the king) letter buttons. A house more than one grade below the
// player's own is out of reach: no attack or draw, and the limit text instead.

#include "core/Hook.h"
#include "pvp/nobility/NobilityModel.h"
#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Module::NationWar {

class NobilityView : public Engine::CloneableComponent<NobilityView, UI::Window> {
public:
    static constexpr int kMenuId = 69;
    static constexpr std::size_t kSlots = 4;
    static constexpr float kRefreshStep = 0.25f;

    NobilityView() = default;
    NobilityView(const NobilityView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NobilityView"; }

    void houseVO(std::shared_ptr<NobilityHouseVO> house);
    const std::shared_ptr<NobilityHouseVO>& houseVO() const { return house_; }
    void UpdateView();
    void OnPlayerClick(std::size_t slot);
    void OnAttackButtonClick();
    void OnRefreshClick();
    void OnClickSendMail();
    bool InReach() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void DrawSlot(std::size_t slot);

    std::shared_ptr<NobilityHouseVO> house_;
    std::shared_ptr<CommonUI::CommonPlayer> tipPlayer_;
    int tipPosition_ = -1;
};

} // namespace Vek::Module::NationWar
