#pragma once
// Connects the applications window to the guild model while the window exists: each
// new list of applicants redraws it.

#include "engine/scene/Object.h"
#include "guild/model/GuildSignals.h"

#include <memory>

namespace Vek::Module::Guild {

class GuildApplyView;
class GuildModel;

class GuildApplyMediator {
public:
    GuildApplyMediator(GuildApplyView& view, GuildModel& model);
    ~GuildApplyMediator();
    GuildApplyMediator(const GuildApplyMediator&) = delete;
    GuildApplyMediator& operator=(const GuildApplyMediator&) = delete;

private:
    Engine::Ref<GuildApplyView> view;
    GuildModel& model;
    std::shared_ptr<GuildApplyListSignal> applySignal;
    Engine::Subscription apply_;
};

} // namespace Vek::Module::Guild
