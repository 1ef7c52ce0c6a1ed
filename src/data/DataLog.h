#pragma once
// Log lines of the asset subsystem, written to the engine log.

#include <string_view>

namespace Vek::Core::DataLog {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(std::string_view text);

} // namespace Vek::Core::DataLog
