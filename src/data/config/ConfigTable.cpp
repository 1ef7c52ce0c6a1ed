/*
 * Logs the stale-table error out of line; the lookup that called it still answers.
 */
#include "data/config/ConfigTable.h"

#include "engine/log/EngineLog.h"

namespace Vek::Core {

void ConfigTableBase::ReportStale() const {
    Engine::EngineLog::Write(Engine::LogType::Error,
                             "this config must be cleaned up already" + std::string(fullName_));
}

} // namespace Vek::Core
