/*
 * Forwards each severity to the engine's one log writer, so the asset subsystem's code can log
 * without naming engine log types.
 */
#include "data/DataLog.h"

#include "engine/log/EngineLog.h"

namespace Vek::Core::DataLog {

using Engine::EngineLog;
using Engine::LogType;

void Info(std::string_view text) { EngineLog::Write(LogType::Info, text); }
void Warning(std::string_view text) { EngineLog::Write(LogType::Warning, text); }
void Error(std::string_view text) { EngineLog::Write(LogType::Error, text); }
void Exception(std::string_view text) { EngineLog::Write(LogType::Exception, text); }

} // namespace Vek::Core::DataLog
