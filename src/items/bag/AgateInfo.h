#pragma once
// The info panel of agates: the step and its maximum, the description, the time left of
// an expiring agate (refreshed every frame), the sale price, a sale (asking first above
// colour 3) and a use once enough agates for their recipe are held.

#include "items/bag/ItemInfoBase.h"

namespace Vek::Module::Inventory {

class AgateInfo final : public Engine::CloneableComponent<AgateInfo, ItemInfoBase> {
public:
    static constexpr int STR_AGATE_STEP = 471, STR_EXPIRED = 473, STR_DAY = 259, kExpiredMessage = 93;

    std::string_view TypeName() const override { return "AgateInfo"; }

    void ItemSell();
    void ItemUse();
    bool Timed() const { return bTimer_; }

protected:
    void Awake() override;
    void Update() override;
    void InitView() override;
    void UpdateView() override;

private:
    void ShowTimeLeft(std::int64_t seconds);

    bool bTimer_ = false;
    double expire_ = 0.0;
};

} // namespace Vek::Module::Inventory
