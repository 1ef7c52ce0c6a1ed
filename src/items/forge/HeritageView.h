#pragma once
// The heritage window (menu 270): the player passes the stars of an idle legend hero
// (the base) to a hero of the derived list. It shows the free heritages left and the
// crystals with the countdown to the next one, checks the choice, confirms with the
// cost and sends the request; the hero service reports the success, after which the
// window plays the completion and both pickers rebuild on their next showing.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "heroes/core/HeritageViews.h"
#include "items/forge/HeritageRules.h"
#include "ui/framework/Window.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Core {
class ConfigManager;
class HeritageSignal;
class PacketManager;
} // namespace Vek::Core

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::Hero {
class LegendAnimation;
}

namespace Vek::Module::Forge {

class HeritageSelectPanel;
class HeritageView;

// Hands the hero service's heritage success to the window while it is not closing.
class HeritageMediator {
public:
    HeritageMediator(HeritageView& view, const std::shared_ptr<Core::HeritageSignal>& signal);
    ~HeritageMediator() { heritage_.Remove(); }
    HeritageMediator(const HeritageMediator&) = delete;
    HeritageMediator& operator=(const HeritageMediator&) = delete;

private:
    Engine::Ref<HeritageView> view_;
    Engine::Subscription heritage_;
};

// What the heritage window reaches outside the items; the wiring fills one instance.
struct HeritageServices {
    Core::Hook<Core::ConfigManager*> config{"HeritageServices.config"};
    Core::Hook<Core::PacketManager*> packets{"HeritageServices.packets"};
    Core::Hook<std::shared_ptr<Core::HeritageSignal>> heritage{"HeritageServices.heritage"};
    // Days one crystal takes at the player's VIP level.
    Core::Hook<int()> daysPerCrystal{"HeritageServices.daysPerCrystal"};
    // The engine's real time since start-up, the clock of the heroes' heritage counters.
    Core::Hook<float()> now{"HeritageServices.now"};
    Core::Hook<void(int id)> message{"HeritageServices.message"};
    Core::Hook<void(int rule)> openRule{"HeritageServices.openRule"};
    static inline Core::Hook<HeritageServices*> current{"HeritageServices.current"};
};

class HeritageView : public Engine::CloneableComponent<HeritageView, UI::Window>, public Hero::IHeritageView {
public:
    static constexpr int kMenuId = 270;
    static constexpr float kClearBaseAfter = 0.2f, kAnimationEndsAfter = 1.7f;

    HeritageView() = default;
    HeritageView(const HeritageView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HeritageView"; }

    void OnBaseSelect();
    void OnDeriveSelect();
    void OnClickHeritage();
    void OnRuleBtnDown();
    void ReheritageCompelete();
    void updateTime();

    // IHeritageView
    int CalculateConsume() override;
    void SendMessage() override;
    Hero::HeritageSelector* baseSelector() override { return baseSelector_.Get(); }
    Hero::HeritageSelector* deriveSelector() override { return deriveSelector_.Get(); }

    const HeritageRules::Crystals& Crystals() const { return crystals_; }
    int FreeTimes() const { return freeTimes_; }
    HeritageSelectPanel* BasePanel() const { return baseSelectPanel_.Get(); }
    HeritageSelectPanel* DerivePanel() const { return deriveSelectPanel_.Get(); }
    Hero::LegendAnimation* Legend() const { return legendAnimation_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TimeRefresh();
    void Refresh();
    void RefreshConfirmArea();
    void ShowGems(bool effect);
    // The heritage animation closed: the crystals show what the heritage cost.
    void updateShowGem();
    std::vector<int> ConstantOf(int id) const;

    Engine::Ref<Hero::HeritageSelector> baseSelector_, deriveSelector_;
    Engine::Ref<HeritageSelectPanel> baseSelectPanel_, deriveSelectPanel_;
    Engine::Ref<Hero::HeritageConfirm> heritageConfirm_;
    Engine::Ref<Hero::LegendAnimation> legendAnimation_;
    Engine::Ref<Engine::UILabel> freeTimesLabel_, timeLabel_;
    Engine::Ref<Engine::GameObject> freeTimesPanel_, timePanel_, heritageBtn_;
    // One object and one effect per crystal slot.
    std::array<Engine::Ref<Engine::GameObject>, HeritageRules::kCrystalSlots> gemList_, gemEffectList_;
    HeritageRules::Crystals crystals_;
    int freeTimes_ = 0;
    int heritageGemVipTime_ = 0;
    bool cding_ = false;
    Engine::Subscription second_;
    std::unique_ptr<HeritageMediator> mediator_;
};

} // namespace Vek::Module::Forge
