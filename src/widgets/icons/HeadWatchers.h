#pragma once
// Watchers keep one mark of a hero head up to date: they follow the data behind the
// mark and redraw it when that data reports a change.

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "ui/framework/Hook.h"
#include "widgets/icons/HeadHero.h"

#include <cstdint>
#include <memory>

namespace Vek::Module::CommonUI {

class HeadIcon;

// Equipment hints of one hero.
class EqHeroState {
public:
    bool equipable = false;
    bool mountable = false;
    bool enhanceable = false;
    bool upgradable = false;
    std::uint32_t heroId = 0;
    UI::Multicast<> OnChange;
};

class IHeroEquipState {
public:
    virtual ~IHeroEquipState() = default;
    virtual std::shared_ptr<EqHeroState> operator[](std::uint32_t heroUid) = 0;
    // What a watcher placed on a head template uses when nothing was given to it.
    static inline Core::Hook<IHeroEquipState*> installed{"IHeroEquipState.installed"};
};

class HeadWatcher : public Engine::CloneableComponent<HeadWatcher> {
public:
    using HeroPtr = std::shared_ptr<IHeadHero>;
    UI::Multicast<bool> OnChange;

    virtual bool isHit() const { return _isHit; }
    virtual void binder(HeadIcon* icon);
    virtual void updateHero(HeroPtr hero);
    virtual void clean() {}

protected:
    void OnDestroy() override { clean(); }
    IHeroRecord* Record() const { return dynamic_cast<IHeroRecord*>(_hero.get()); }

    bool _isHit = false;
    HeadIcon* _icon = nullptr;
    HeroPtr _hero;
};

// Lights the red point while the hero can wear better equipment.
class EQRedPointWatcher : public Engine::CloneableComponent<EQRedPointWatcher, HeadWatcher> {
public:
    IHeroEquipState* eqstate = nullptr; // injected; else the installed one
    void Initialize();
    void updateHero(HeroPtr hero) override;
    void clean() override;

protected:
    // A watcher on a template has its services once it wakes.
    void Awake() override { Initialize(); }
    virtual void OnStateChange();
    std::shared_ptr<EqHeroState> state;
    bool inited = false;

private:
    int subscription_ = 0;
};

// Lights the arrow when nothing is to be worn but something can be upgraded or mounted.
class EQArrowWatcher : public Engine::CloneableComponent<EQArrowWatcher, EQRedPointWatcher> {
protected:
    void OnStateChange() override;
};

// Lights the red point while the own hero's growth record has one.
class HeroRedPointWatcher : public Engine::CloneableComponent<HeroRedPointWatcher, HeadWatcher> {
public:
    void updateHero(HeroPtr hero) override;
    void clean() override;

private:
    void updateRedPoint();
    Engine::Subscription subscription_;
};

// Draws the hero's stars, again whenever an own hero's step line changes.
class HeroStarWatcher : public Engine::CloneableComponent<HeroStarWatcher, HeadWatcher> {
public:
    void updateHero(HeroPtr hero) override;
    void clean() override;

private:
    void updateStar();
    Engine::Subscription subscription_;
};

} // namespace Vek::Module::CommonUI
