#pragma once
// What the leaderboard windows are injected with; the wiring fills the shared set,
// tests their own.

#include "core/Hook.h"
#include "ui/framework/MenuChangeVO.h"

#include <cstdint>
#include <functional>

namespace Vek::Core {
class UserData;
}
namespace Vek::Module::Guild {
class GuildModel;
}

namespace Vek::Module::Ranklist {

class RanklistModel;

struct RanklistServices {
    Core::Hook<RanklistModel*> model{"RanklistServices.model"};
    Core::Hook<Guild::GuildModel*> guildModel{"RanklistServices.guildModel"};
    Core::Hook<Core::UserData*> userData{"RanklistServices.userData"};
    // Opens a window with its parameters.
    Core::Hook<void(int menuId, UI::Parameters)> openMenu{"RanklistServices.openMenu"};
    // The other-player panel of a player (id, source).
    Core::Hook<void(std::uint32_t, int)> viewPlayer{"RanklistServices.viewPlayer"};

    static Core::Hook<RanklistServices*> current;
    static RanklistServices& Shared();
};

} // namespace Vek::Module::Ranklist
