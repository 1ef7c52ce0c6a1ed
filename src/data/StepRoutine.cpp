/*
 * Logs an exception that escapes a routine, rethrowing it locally to learn its type, so it does
 * not reach the caller of Step.
 */
#include "data/StepRoutine.h"

#include "data/DataLog.h"

#include <exception>

namespace Vek::Core {

void StepRoutine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        DataLog::Exception(error.what());
    } catch (...) {
        DataLog::Exception("unknown exception in a routine");
    }
}

} // namespace Vek::Core
