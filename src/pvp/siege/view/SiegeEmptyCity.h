#pragma once
// The offer to occupy a free plot: the city and its product, the production per hour,
// the city's time left, and the occupy button, which asks first (system message 491)
// when the player already holds a plot.

#include "ui/framework/MView.h"

#include "engine/inject/Signal.h"

#include <cstdint>

namespace Vek::Module::NationWar {

class SiegeEmptyCity : public Engine::CloneableComponent<SiegeEmptyCity, UI::MView> {
public:
    static constexpr int kSpeedText = 424, kHourText = 275, kTimeText = 356, kAlreadyHoldingMessage = 491;

    SiegeEmptyCity() = default;
    SiegeEmptyCity(const SiegeEmptyCity& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SiegeEmptyCity"; }

    void setData(std::uint32_t uid, std::uint32_t pos, std::uint32_t cityId, std::uint32_t status);
    void updateTime(std::uint32_t remaining);
    void OccupyEmptyCityClick();
    void hideOccupyEmptyTip();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Occupy();

    std::uint32_t _uid = 0, _pos = 0, _city_id = 0;
    Engine::Subscription timeListener_;
};

} // namespace Vek::Module::NationWar
