/*
 * Builds the shared item clocks on first use and returns the same object afterwards.
 */
#include "items/core/ItemClock.h"

#include "core/TimeManager.h"
#include "engine/time/Time.h"

namespace Vek::Module::Inventory {

ItemClock& ItemClock::Current() {
    static ItemClock clock{
        .serverNow =
            [] {
                // Looked up at each call, so a time manager created later takes over from the
                // fallback.
                if (Core::TimeManager* time = Core::TimeManager::Instance()) return time->RealTimeStamp();
                return static_cast<std::uint32_t>(Engine::Time::UnixSeconds());
            },
        .engineSeconds = [] { return Engine::Time::GameTime(); },
    };
    return clock;
}

} // namespace Vek::Module::Inventory
