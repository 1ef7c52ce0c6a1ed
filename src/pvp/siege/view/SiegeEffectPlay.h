#pragma once
// The effects layer of the siege window: the map animation, the search smoke with its
// three delayed calls (the request after 1 s, the map animation again after 1.2 s, the
// smoke gone after 1.8 s), a sparkle of the city's currency on a random held plot every
// 10 s, the collect effect on the own plot, and the templates of the guard marks.

#include "pvp/siege/model/SiegeVO.h"
#include "ui/framework/MView.h"

#include <array>
#include <functional>
#include <vector>

namespace Vek::Module::NationWar {

class SiegeEffectPlay : public Engine::CloneableComponent<SiegeEffectPlay, UI::MView> {
public:
    static constexpr std::uint32_t kSparkleCycle = 80, kSparklePeriod = 10;
    static constexpr int kCurrencyEffects = 3, kGuardEntry = 3;
    // The sparkle table: where the effects show, by plot position (the last row for higher ones).
    static constexpr std::array<std::array<float, 2>, 8> posArr{
        {{-43, 80}, {15, -192}, {248, -102}, {302, 42}, {77, 139}, {-190, 101}, {-352, -26}, {-267, -165}}};

    SiegeEffectPlay() = default;
    SiegeEffectPlay(const SiegeEffectPlay& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SiegeEffectPlay"; }

    void startOpenEffect();
    // The search: the cost of the search count, refused (message 11) without the silver.
    void startSeachEffect();
    void requestToRedSiege();
    void setData(const SiegeCityVO& city);
    void controlEffect(std::uint32_t elapsed);
    void showCollectEffect(Engine::GameObject* flyNumber);
    void setClose();
    int silverNum() const { return silverNum_; }
    int playerPos() const { return playerPos_; }
    // The effect entry of the chosen currency, or of a guard mark (entry 3).
    Engine::GameObject* Effect(int list, int entry) const;

protected:
    void OnDestroy() override;

private:
    void Smoke(std::function<void()> request);
    void Rearm(int& id, std::function<void()> call, float seconds);

    std::uint32_t times_ = kSparkleCycle;
    int playerPos_ = 0;
    int effectIndex_ = 0;
    std::vector<SiegePlot> randArr_;
    int time1_ = -1, time2_ = -1, time3_ = -1;
    int silverNum_ = 0;
    Engine::Subscription sparkle_;
};

} // namespace Vek::Module::NationWar
