#pragma once
// What the leaderboard windows are injected with; the wiring fills the shared set,
// tests their own.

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
    RanklistModel* model = nullptr;
    Guild::GuildModel* guildModel = nullptr;
    Core::UserData* userData = nullptr;
    // Opens a window with its parameters.
    std::function<void(int menuId, UI::Parameters)> openMenu;
    // The other-player panel of a player (id, source).
    std::function<void(std::uint32_t, int)> viewPlayer;

    static RanklistServices* current;
    static RanklistServices& Shared();
};

} // namespace Vek::Module::Ranklist
