#pragma once
// Feeds the raid window from the guild model while the window exists: the teams as they
// arrive, and the daily raid bit as the account changes.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <memory>

namespace Vek::Core {
class UserInfoChangeSignal;
}

namespace Vek::Module::Guild {

class GuildModel;
class GuildRaidInfoSignal;
class GuildRaidView;

class GuildRaidMediator {
public:
    GuildRaidMediator(GuildRaidView& view, GuildModel& model);
    ~GuildRaidMediator();
    GuildRaidMediator(const GuildRaidMediator&) = delete;
    GuildRaidMediator& operator=(const GuildRaidMediator&) = delete;

    void OnRaidSignal();
    void OnAccountChange();

private:
    Engine::Ref<GuildRaidView> view;
    GuildModel& model;
    std::shared_ptr<GuildRaidInfoSignal> raidSiganl;
    std::shared_ptr<Core::UserInfoChangeSignal> infoChange;
    Engine::Subscription raid_, account_;
};

} // namespace Vek::Module::Guild
