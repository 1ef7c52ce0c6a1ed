#pragma once
// Connects the member window to the guild model while the window exists: the member
// list, the applications and the happenings as each of them arrives.

#include "engine/scene/Object.h"
#include "guild/model/GuildSignals.h"

#include <memory>

namespace Vek::Module::Guild {

class GuildMemberView;
class GuildModel;

class GuildMemberMediator {
public:
    GuildMemberMediator(GuildMemberView& view, GuildModel& model);
    ~GuildMemberMediator();
    GuildMemberMediator(const GuildMemberMediator&) = delete;
    GuildMemberMediator& operator=(const GuildMemberMediator&) = delete;

private:
    Engine::Ref<GuildMemberView> MemberView;
    std::shared_ptr<GuildMemberChangeSignal> memSignal;
    std::shared_ptr<GuildApplyListSignal> applySignal;
    std::shared_ptr<GuildRecentSignal> recChange;
    Engine::Subscription member_, apply_, recent_;
};

} // namespace Vek::Module::Guild
