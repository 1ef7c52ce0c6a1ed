#pragma once
// Connects the donation window to the guild model while the window exists: a booked
// donation plays its animation.

#include "engine/scene/Object.h"
#include "guild/model/GuildSignals.h"

#include <memory>

namespace Vek::Module::Guild {

class GuildDonateView;

class GuildDonateMediator {
public:
    GuildDonateMediator(GuildDonateView& view, std::shared_ptr<GuildDonateSignal> donateSignal);
    ~GuildDonateMediator();
    GuildDonateMediator(const GuildDonateMediator&) = delete;
    GuildDonateMediator& operator=(const GuildDonateMediator&) = delete;

private:
    Engine::Ref<GuildDonateView> view;
    std::shared_ptr<GuildDonateSignal> donateSignal;
    Engine::Subscription donate_;
};

} // namespace Vek::Module::Guild
