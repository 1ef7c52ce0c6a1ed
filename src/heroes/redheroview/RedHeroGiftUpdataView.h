#pragma once
// The gift level window (menu 348) for one gift of a hero's gift tree: its name, icon,
// level, the attributes of its current and next level, and the buy and buy-more
// buttons, or why they are hidden (points not yet spent enough, a parent gift not
// complete, the gift complete). Buying a gift that excludes one the hero already has
// asks first. The window follows its gift and closes half a second after it completes.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Core::PB {
class RedHeroGiftConfig;
}

namespace Vek::Module::Effects {
class ParticleUtil;
}

namespace Vek::Module::Hero {

class HeroInfo;
class RedHeroGiftVO;
class RedHeroManager;

class RedHeroGiftUpdataView : public Engine::CloneableComponent<RedHeroGiftUpdataView, UI::Window> {
public:
    static constexpr int kMenuId = 348;
    static constexpr int kLevelText = 48, kCompleteText = 36, kParentText = 741;
    static constexpr const char* kShortOfPointsKey = "redHeroGiftUpdataView1";
    static constexpr int kRejectMessage = 1103;
    static constexpr float kHideDelay = 0.5f;

    RedHeroGiftUpdataView() = default;
    RedHeroGiftUpdataView(const RedHeroGiftUpdataView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroGiftUpdataView"; }

    // The hero and the gift come as the first two parameters.
    void SetParameters(UI::Parameters values) override;
    std::shared_ptr<HeroInfo> hero;
    void source(RedHeroGiftVO* gift);
    RedHeroGiftVO* source() const { return _vo; }
    void initView();
    void onChange();
    void onClickUp();
    void onClickUpMore();
    void clickUp(int type);
    bool hidePending() const { return _timeIndex >= 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void refreshLable(bool hasAnimation);
    void refreshPops();
    void resetImage();
    // Attribute row `index` shows the first attribute of `row` (when it has one).
    void ShowFirstProp(int index, const Core::PB::RedHeroGiftConfig* row);
    void CancelHide();

    RedHeroManager* manager = nullptr;
    RedHeroGiftVO* _vo = nullptr;
    Effects::ParticleUtil* particle = nullptr;
    int _timeIndex = -1;
    Engine::Subscription changeListener_;
};

} // namespace Vek::Module::Hero
