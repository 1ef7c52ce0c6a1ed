#pragma once
// Base of every hero sub-panel: it holds one hero and redraws itself for it. Before
// its first enabling a panel only stores the hero it is given; the first enabling
// draws it, and from then on every SetHero redraws at once, also while inactive.

#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::Hero {

class HeroInfo;
using HeroInfoPtr = std::shared_ptr<HeroInfo>;

class HeroSetView : public Engine::CloneableComponent<HeroSetView, UI::MView> {
public:
    HeroSetView() = default;
    HeroSetView(const HeroSetView& other) : CloneableComponent(other) {}

    virtual void SetHero(HeroInfoPtr value);
    virtual void OnSelected(HeroInfoPtr value) { static_cast<void>(value); }
    virtual void resetHero(HeroInfoPtr value) { static_cast<void>(value); }

    const HeroInfoPtr& hero() const { return hero_; }
    bool isOnEnable() const { return _isOnEnable; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    HeroInfoPtr hero_;
    bool _isOnEnable = false;
};

} // namespace Vek::Module::Hero
