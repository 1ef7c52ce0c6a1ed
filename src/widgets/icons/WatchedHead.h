#pragma once
// A hero head that names its hero, shows its portrait and says whose hero it is: what a
// screen's own head row hands its head icons so that the red-point watchers on the head
// template can follow the hero, and stay dark for another player's.

#include "widgets/icons/HeadWatchers.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Vek::Module::CommonUI {

class WatchedHead : public IHeadHero, public IHeroRecord {
public:
    WatchedHead(std::uint32_t uid, std::string name, bool own, std::string head = {})
        : uid_(uid), name_(std::move(name)), head_(std::move(head)), own_(own) {}

    std::uint32_t uid() const override { return uid_; }
    std::string htmlName() const override { return name_; }
    std::string AssetHead() const override { return head_; }
    int color() const override { return 0; }
    int darkHeroDestiny() const override { return 0; }
    int type() const override { return 0; }
    HeroState state() const override { return HeroState::Idle; }
    int starLevel() const override { return 0; }
    int starColor() const override { return 0; }
    bool IsOwn() const override { return own_; }
    bool hasPointRed() const override { return false; }
    Engine::Subscription OnPointRedChange(std::function<void()>) override { return {}; }
    Engine::Subscription OnUpstepChange(std::function<void()>) override { return {}; }

private:
    std::uint32_t uid_;
    std::string name_;
    std::string head_;
    bool own_;
};

} // namespace Vek::Module::CommonUI
