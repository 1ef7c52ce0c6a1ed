/*
 * Defines the shared level objects; their names view string literals, so they stay valid for the
 * whole run.
 */
#include "core/LogLevel.h"

namespace Vek::Core {

const LogLevel LogLevel::ALL{LogLevelType::ALL, "ALL"};
const LogLevel LogLevel::INFO{LogLevelType::INFO, "INFO"};
const LogLevel LogLevel::WARN{LogLevelType::WARN, "WARN"};
const LogLevel LogLevel::ERROR{LogLevelType::ERROR, "ERROR"};
const LogLevel LogLevel::DEBUG{LogLevelType::DEBUG, "DEBUG"};
const LogLevel LogLevel::REPORT{LogLevelType::REPORT, "REPORT"};

} // namespace Vek::Core
