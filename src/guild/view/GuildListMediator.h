#pragma once
// Connects the guild list to the guild model while the list exists: each page that
// arrives redraws the list, and becoming a member closes the list and the foundation
// window and opens the guild's home screen.

#include "engine/scene/Object.h"
#include "guild/model/GuildSignals.h"

#include <memory>

namespace Vek::Module::UI {
class MenuManager;
}
namespace Vek::Module::GuildWar {
class GuildWarService;
}

namespace Vek::Module::Guild {

class GuildListView;
class GuildModel;
struct GuildViewServices;

class GuildListMediator {
public:
    GuildListMediator(GuildListView& view, GuildModel& model, const GuildViewServices& services);
    ~GuildListMediator();
    GuildListMediator(const GuildListMediator&) = delete;
    GuildListMediator& operator=(const GuildListMediator&) = delete;

    // `first`: the first index of the page that arrived; 0 puts the list back at its top.
    void OnList(int first);
    void OnGuildEnter();

private:
    Engine::Ref<GuildListView> view;
    std::shared_ptr<GuildListSignal> listSignal;
    std::shared_ptr<GuildEnterSignal> enterSignal;
    UI::MenuManager* mm = nullptr;
    GuildWar::GuildWarService* gwService = nullptr;
    Engine::Subscription list_, enter_;
};

} // namespace Vek::Module::Guild
