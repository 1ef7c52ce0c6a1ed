/*
 * Passes each text unchanged to the Core::Debugger call of the same severity, without filtering.
 */
#include "ui/framework/UiLog.h"

#include "core/Debugger.h"

namespace Vek::Module::UI {

void LogInfo(std::string_view text) { Core::Debugger::Log(text); }
void LogWarning(std::string_view text) { Core::Debugger::LogWarning(text); }
void LogError(std::string_view text) { Core::Debugger::LogError(text); }

} // namespace Vek::Module::UI
