#pragma once
// Connects the trial-team hall to the guild model while the hall exists: the team list
// as it changes (with the team to focus), and the daily trial bits as the account
// changes.

#include "engine/scene/Object.h"
#include "guild/model/GuildSignals.h"

#include <memory>

namespace Vek::Core {
class UserInfoChangeSignal;
}

namespace Vek::Module::Guild {

class GuildModel;
class RetrialView;

class RetrialMediator {
public:
    RetrialMediator(RetrialView& view, GuildModel& model);
    ~RetrialMediator();
    RetrialMediator(const RetrialMediator&) = delete;
    RetrialMediator& operator=(const RetrialMediator&) = delete;

private:
    Engine::Ref<RetrialView> view;
    std::shared_ptr<RetrialUpdateSignal> retrialSignal;
    std::shared_ptr<Core::UserInfoChangeSignal> userChange;
    Engine::Subscription retrial_, user_;
};

} // namespace Vek::Module::Guild
