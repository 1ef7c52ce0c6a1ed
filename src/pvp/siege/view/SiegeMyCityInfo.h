#pragma once
// The city strip of the siege window: the city's name, holding time and the player's
// stamina, the production per hour with the player's bonuses, the next search's cost,
// the leave cool-down and the buttons of the city state. It also writes the player's
// relation to the city back into the model (red state, occupy flags, palace flag).

#include "pvp/siege/model/SiegeVO.h"
#include "ui/framework/MView.h"

namespace Vek::Module::NationWar {

class SiegeMyCityInfo : public Engine::CloneableComponent<SiegeMyCityInfo, UI::MView> {
public:
    static constexpr int kTimeText = 356, kStaminaText = 432, kHourText = 275, kHeldText = 436,
                         kBonusText = 437, kSearchText = 434, kLeaveText = 435, kCooldownText = 894;

    SiegeMyCityInfo() = default;
    SiegeMyCityInfo(const SiegeMyCityInfo& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SiegeMyCityInfo"; }

    // The production per hour with a bonus in per cent and the VIP bonus, truncated.
    static int LevySpeed(float addNum, float vipBonus, int product);

    void setData(SiegeCityVO& city);
    void setOccupyOpen(SiegeCityVO& city);
    void setVisible(bool left, bool right, bool cost);
    void setClose() {}
    bool isInPower() const { return isInPower_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void parseState(const std::vector<SiegePlot>& plots);
    void updateFixedInfo();
    void updateTime(std::uint32_t remaining);
    void updatePersonalInfo();
    void updateCostAndBtn();
    void updateCdTimeDown();
    void onCdTimeDown(std::uint32_t elapsed);
    void ShowCooldown();

    bool isInPower_ = false, isMyFaction_ = false, isHaveMine_ = false;
    SiegeCityVO* _vo = nullptr;
    float addNum_ = 0.f;
    Engine::Subscription timeListener_, cdListener_;
};

} // namespace Vek::Module::NationWar
