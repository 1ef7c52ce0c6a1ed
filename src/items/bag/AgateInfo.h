#pragma once
// The info panel of agates: the step and its maximum, the description, the time left of
// an expiring agate (refreshed every frame), the sale price, a sale (asking first above
// colour 3) and a use once enough agates for their recipe are held.

#include "items/bag/ItemInfoBase.h"

#include <cstdint>
#include <string>

namespace Vek::Engine {
class UILabel;
class UITexture;
} // namespace Vek::Engine
namespace Vek::Module::Inventory {

class AgateInfo final : public Engine::CloneableComponent<AgateInfo, ItemInfoBase> {
public:
    static constexpr int STR_AGATE_STEP = 471, STR_EXPIRED = 473, STR_DAY = 259, kExpiredMessage = 93;
    // The item whose icon marks the sale price.
    static constexpr std::uint32_t kPriceItem = 20002;

    AgateInfo() = default;
    // A copy finds its own parts and loads its own icon.
    AgateInfo(const AgateInfo& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "AgateInfo"; }

    void ItemSell();
    void ItemUse();
    bool Timed() const { return bTimer_; }
    // The asset name of the price icon last asked for.
    const std::string& PriceAsset() const { return assetCache_; }

protected:
    void Awake() override;
    void Update() override;
    void InitView() override;
    void UpdateView() override;

private:
    void ShowTimeLeft(std::int64_t seconds);
    // Loads the price icon unless it is the one asked for last; it is set when it arrives
    // while the panel still wants it.
    void LoadPriceIcon();

    // Finds the time and price parts on first use: the panel is drawn only once filled.
    void Bind();

    bool bound_ = false;
    Engine::Ref<Engine::UILabel> expireLabel_;
    Engine::Ref<Engine::UITexture> priceTexture_;
    bool bTimer_ = false;
    double expire_ = 0.0;
    std::string assetCache_;
};

} // namespace Vek::Module::Inventory
