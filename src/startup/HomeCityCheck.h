#pragma once
// The home city opens as the main screen once the game has started, the pre-load has
// finished and both the account information and the game information have arrived.
// Each command that completes one of these conditions runs the check, so whichever
// comes last opens it; it opens once per pre-load, so a repeated condition (a second
// player-information message) does not open it again. A new user gets no home city:
// the newbie guide leads instead.

#include <string_view>

namespace Vek::Core {

class PreLoadManager;

void RunHomeCityCheck(PreLoadManager* preLoadManager);
// The one log line of the conditions, after `command` (the class name of the command).
void LogHomeCityConditions(std::string_view command, PreLoadManager* preLoadManager);

} // namespace Vek::Core
