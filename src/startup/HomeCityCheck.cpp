/*
 * Opens the home city once the start conditions hold, and logs those conditions for the command
 * that asks. RunHomeCityCheck reads them afresh at each call and keeps no state here; the
 * once-only mark lives in PreLoadManager.
 */
#include "startup/HomeCityCheck.h"

#include "core/Debugger.h"
#include "flow/FlowCommands.h"
#include "startup/AppPorts.h"
#include "startup/PreLoadManager.h"
#include "ui/framework/MenuType.h"

#include <string>

namespace Vek::Core {
namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

bool IsPreLoaded(PreLoadManager* preLoadManager) {
    return preLoadManager && preLoadManager->IsPreLoadFinish();
}

} // namespace

void RunHomeCityCheck(PreLoadManager* preLoadManager) {
    AppPorts& ports = AppPorts::Current();
    if (GameState::state != GameState::Start || !IsPreLoaded(preLoadManager)) return;
    if (!ports.isAccountInfoInited() || !ports.isGameInfoInited()) return;
    // Must stay the last test, because claiming spends the one opening of this pre-load: claimed
    // earlier, a call with a condition still open would block the later one. A new user spends the
    // claim too, and only the guide starts.
    if (!preLoadManager->ClaimHomeCity()) return;
    ports.guideStartListening();
    if (!ports.isNewUser()) ports.openMenu(Module::UI::MenuId(Module::UI::MenuType::ImperialCity));
}

void LogHomeCityConditions(std::string_view command, PreLoadManager* preLoadManager) {
    AppPorts& ports = AppPorts::Current();
    Debugger::Log(std::string(command) +
                  " Execute : preLoadManager.IsPreLoadFinish : " + Flag(IsPreLoaded(preLoadManager)) +
                  "   userData.IsAccountInfoInited : " + Flag(ports.isAccountInfoInited()) +
                  "   userData.IsGameInfoInited : " + Flag(ports.isGameInfoInited()) +
                  "   NewbieGuideManager.watcher.isNewUser : " + Flag(ports.isNewUser()));
}

} // namespace Vek::Core
