#pragma once
// Keeps the camp map's facility effects in step while the war screen runs: the guild
// record, the guild's red points, the war's and the clash's red points each refresh
// them.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <memory>

namespace Vek::Module::Guild {
class GuildInfoChangeSignal;
class GuildModel;
class GuildRedPointSignal;
} // namespace Vek::Module::Guild

namespace Vek::Module::GuildWar {

class GuildWarMap;

class GuildWarMediator {
public:
    // `model` may be null (no guild model wired): only the war's and the clash's red
    // points are followed then.
    GuildWarMediator(GuildWarMap& map, Guild::GuildModel* model);
    ~GuildWarMediator();
    GuildWarMediator(const GuildWarMediator&) = delete;
    GuildWarMediator& operator=(const GuildWarMediator&) = delete;

    void onInfoChange();
    void onGuildWarRedPoint();
    void OnGuildPldRedPoint();

private:
    Engine::Ref<GuildWarMap> WarMap;
    std::shared_ptr<Guild::GuildInfoChangeSignal> infoChange;
    std::shared_ptr<Guild::GuildRedPointSignal> guildRedPoint;
    Engine::Subscription info_, guildRedPoint_, warRedPoint_, clashRedPoint_;
};

} // namespace Vek::Module::GuildWar
