/*
 * Gates the mode's menu on initialisation, user data and a level constant.
 */
#include "nationwar/nanban/NanbanManager.h"

#include "engine/inject/Injector.h"
#include "player/account/UserData.h"

namespace Vek::Module::NationWar {

void NanbanManager::Inject(Engine::Injector& injector) {
    // An injector without user data leaves the earlier pointer in place.
    if (auto found = injector.Get<Core::UserData>()) useData = found;
}

bool NanbanManager::IsShowMenu() const {
    if (status_ != Core::InitState::Inited || !useData) return false;
    const std::vector<int> level = constvarConfigset ? constvarConfigset(kMenuLevel) : std::vector<int>{};
    // A missing constant hides the menu; a first value of 30 shows it from level 30 on.
    return !level.empty() && static_cast<int>(useData->Account.level) >= level.front();
}

} // namespace Vek::Module::NationWar
