#pragma once
// The base of the mould window's sub-views: bound to one hero at a time, it follows that
// hero's equipment signals (step and forge changes, element changes, refine changes) and
// its legend line's quest changes until it is bound to another hero or closed.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"

#include <any>
#include <vector>

namespace Vek::Module::Hero {
class HeroLegendModel;
class HeroVO;
} // namespace Vek::Module::Hero

namespace Vek::Module::LegendEquip {

class LegendBaseView : public UI::MView {
public:
    LegendBaseView() = default;
    LegendBaseView(const LegendBaseView& other) : MView(other) {}

    // Ignores none; the window's parameters tell another player's hero (non-empty).
    virtual void setheroData(Hero::HeroVO* hero, const std::vector<std::any>& parameters);
    virtual void monitorQuest() {}
    virtual void legendEqChange(int flag) { (void)flag; }
    virtual void legendEqElementChange(bool RefineLVup, const std::vector<int>& elements,
                                       const std::vector<int>& states) {
        (void)RefineLVup, (void)elements, (void)states;
    }
    virtual void legendEqRefineChange() {}
    void setClose();

protected:
    void OnDestroy() override;

    Hero::HeroVO* hero = nullptr;
    Hero::HeroLegendModel* model = nullptr;

private:
    Engine::Subscription change_, quench_, refine_, quest_;
};

} // namespace Vek::Module::LegendEquip
