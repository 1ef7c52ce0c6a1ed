#pragma once
// Log front of the window framework: one place to route its lines.

#include <string_view>

namespace Vek::Module::UI {

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

} // namespace Vek::Module::UI
