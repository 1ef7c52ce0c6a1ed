/*
 * Writes the log lines for the dispatch template, whose header therefore needs neither the logger
 * nor the clock.
 */
#include "net/ProtoHandler.h"

#include "core/Debugger.h"
#include "engine/time/Time.h"

#include <string>

namespace Vek::Core {

void LogProtoDispatch(std::string_view fullName) {
    Debugger::Log("S --> C : " + std::string(fullName) +
                  " time = " + std::to_string(Engine::Time::RealtimeSinceStartup()));
}

void LogProtoHandlerFailure(std::string_view what, const std::exception_ptr& error) {
    Debugger::LogException(std::string("handler of ") + std::string(what) + " failed: ", error);
}

} // namespace Vek::Core
