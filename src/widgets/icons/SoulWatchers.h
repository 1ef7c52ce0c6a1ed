#pragma once
// Red points of a hero head that follow the hero's horse souls and worn seal.

#include "core/Hook.h"
#include "engine/inject/Lifetime.h"
#include "widgets/icons/HeadWatchers.h"

#include <optional>
#include <vector>

namespace Vek::Module::CommonUI {

// A horse soul as the comparison needs it.
struct SoulInfo {
    int info = 0;  // the type row's info: souls of one kind share it
    int color = 0; // item-row colour
    std::int64_t experiments = 0;
};

class IHeroHorse {
public:
    virtual ~IHeroHorse() = default;
    virtual int soulSlots() const = 0;
    virtual std::optional<SoulInfo> SoulAt(int slot) const = 0;
};

// The horse and pack services behind the soul red point.
class ISoulWatchServices {
public:
    virtual ~ISoulWatchServices() = default;
    virtual std::shared_ptr<IHeroHorse> HeroHasHorse(std::uint32_t heroId) const = 0;
    virtual std::vector<SoulInfo> PackSouls() const = 0;
    UI::Multicast<> packChangeSignal;
    UI::Multicast<> onHorsePositionChangeSuccess;
    // Watchers may outlive the services (heads torn down after the client's wiring).
    Engine::Lifetime life;
    // What a watcher placed on a head template uses when nothing was given to it.
    static inline Core::Hook<ISoulWatchServices*> installed{"ISoulWatchServices.installed"};
};

// Lights when the pack holds a better soul for an occupied soul slot of the hero's horse.
class SERedPointWatcher : public Engine::CloneableComponent<SERedPointWatcher, HeadWatcher> {
public:
    ISoulWatchServices* services = nullptr; // injected; else the installed ones
    void updateHero(HeroPtr hero) override;
    void clean() override;

private:
    void updateRedPoint();
    void HorseChanged();
    // The services followed for the current hero, while they live.
    ISoulWatchServices* Bound() const { return bound_.expired() ? nullptr : boundTo_; }
    ISoulWatchServices* boundTo_ = nullptr;
    std::weak_ptr<const void> bound_;
    std::uint32_t heroId = 0;
    std::shared_ptr<IHeroHorse> heroHorse;
    int packSubscription_ = 0;
    int horseSubscription_ = 0;
};

// A seal and the two hint watchers made for it.
class ISealHintWatcher {
public:
    virtual ~ISealHintWatcher() = default;
    virtual bool isHit() const = 0;
    UI::Multicast<bool> onChange;
};

class IWornSeal {
public:
    virtual ~IWornSeal() = default;
    virtual bool HasWeakUpConfig() const = 0;
    UI::Multicast<> onChange;
};

class ISealWatchServices {
public:
    virtual ~ISealWatchServices() = default;
    virtual std::shared_ptr<IWornSeal> findSeal(std::uint32_t heroUid) const = 0;
    virtual std::shared_ptr<ISealHintWatcher> MakeUpgradesWatcher(const std::shared_ptr<IWornSeal>& seal) = 0;
    virtual std::shared_ptr<ISealHintWatcher> MakeWeakUpWatcher(const std::shared_ptr<IWornSeal>& seal) = 0;
    // Raised with the previous position (a hero uid, or the item key) when a seal moves.
    UI::Multicast<std::int64_t> sealPosChange;
    // Watchers may outlive the services (heads torn down after the client's wiring).
    Engine::Lifetime life;
    // What a watcher placed on a head template uses when nothing was given to it.
    static inline Core::Hook<ISealWatchServices*> installed{"ISealWatchServices.installed"};
};

// Lights when the worn seal can be upgraded or awakened.
class SealRedPointWatcher : public Engine::CloneableComponent<SealRedPointWatcher, HeadWatcher> {
public:
    ISealWatchServices* sealManage = nullptr; // the seal manager, injected; else the installed one
    void updateHero(HeroPtr hero) override;
    void clean() override;

private:
    void OnSealChange(std::int64_t position);
    void OnStateChange();
    void DropSeal();
    // The services followed for the current hero, while they live.
    ISealWatchServices* Bound() const { return bound_.expired() ? nullptr : boundTo_; }
    ISealWatchServices* boundTo_ = nullptr;
    std::weak_ptr<const void> bound_;
    std::shared_ptr<IWornSeal> _item;
    std::shared_ptr<ISealHintWatcher> upWatcher;
    std::shared_ptr<ISealHintWatcher> weakupWatcher;
    int sealSub_ = 0, upSub_ = 0, weakSub_ = 0, posSub_ = 0;
};

} // namespace Vek::Module::CommonUI
