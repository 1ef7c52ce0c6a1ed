#pragma once
// The stripe page of the seal window: the seven stripe cells of the shown seal and one
// glow per count of active one-step stripes, of which only the current count's shows.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Vek::Module::Seal {

class SealItem;

class SealStripeView : public Engine::CloneableComponent<SealStripeView> {
public:
    static constexpr int kCells = 7, kGlows = 6;
    std::string_view TypeName() const override { return "SealStripeView"; }

    // The glow to show for `seal` among `glows` objects: the one of the number of active
    // stripes 0 .. glows - 1, none while none is active.
    static std::optional<int> LitGlow(const SealItem& seal, int glows);

    void SetSealItem(std::shared_ptr<SealItem> seal, bool isOtherPlayer);
    void onStripeChange(std::uint32_t uid);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshGlow();

    std::shared_ptr<SealItem> _item;
    Engine::Subscription stripeSub_;
};

} // namespace Vek::Module::Seal
