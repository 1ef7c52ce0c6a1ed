#pragma once
// One stripe cell of the seal window's stripe page: the stripe's picture and name, lit
// while the stripe is active and greyed while not, closed below the row's colour; a
// touch on an inactive stripe (or on the levelled one below its top) opens the
// activation window on the row to reach.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace Vek::Core::PB {
class SealStripeConfig;
}

namespace Vek::Module::Seal {

class SealItem;
struct SealStripeVO;

class SealStripeTitle : public Engine::CloneableComponent<SealStripeTitle> {
public:
    static constexpr int kLevelledCell = 6, kActiveColour = 4, kInactiveColour = 8;
    static constexpr float kGraySaturation = 0.5f, kGrayContrast = 0.17857149f;
    static constexpr const char* kEffectPrefix = "Cell_Seal_Stripe_Icon";
    // The burst played once when the stripe lights or the levelled stripe rises.
    static constexpr const char* kBurstClip = "SealStripeLitAnimation";
    static constexpr const char* kActTitle = "铭 文";
    static constexpr const char* kUpgradeTitle = "铭文升级";

    // The row to reach from a touch on cell `index` of `seal`, with the window's title.
    struct ActTarget {
        const Core::PB::SealStripeConfig* row = nullptr;
        std::string title;
    };

    std::string_view TypeName() const override { return "SealStripeTitle"; }

    int index = 0;
    bool otherPlayer = false;

    // The row a cell shows: the levelled stripe's at max(level, 1), else the one-step
    // stripe's level-1 row.
    static const Core::PB::SealStripeConfig* ShownRow(const SealItem& seal, int index);
    static std::optional<ActTarget> ClickTarget(const SealItem& seal, int index);

    void SetData(std::shared_ptr<SealItem> seal);
    void RefreshView();
    void OnClickItem();
    bool isAct() const { return isAct_; }
    const Core::PB::SealStripeConfig* config() const { return config_; }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Forget();
    void Refresh();
    void RefreshEffect();
    void PlayBurst();
    void OnLevelChange();
    // The hidden stripe's mark instead of its name and icon; the cell may be filled
    // before it first woke (its page hidden).
    void ShowClosed(bool closed);

    std::shared_ptr<SealItem> seal_;
    const Core::PB::SealStripeConfig* config_ = nullptr;
    std::shared_ptr<SealStripeVO> vo_;
    Engine::ListenerId levelId_ = 0;
    Engine::Ref<Engine::GameObject> closeSprite_;
    bool isAct_ = false;
    bool hasEffect_ = false;
};

} // namespace Vek::Module::Seal
