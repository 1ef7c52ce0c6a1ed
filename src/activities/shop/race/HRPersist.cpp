/*
 * Reads and writes the seen flag through the persist service, doing nothing without one.
 */
#include "activities/shop/race/HRPersist.h"

#include "core/Debugger.h"
#include "data/persist/PersistService.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::HorseRacing {

void HRPersist::Load() {
    if (!persistService) return;
    // Dropped before reading, so a missing or ill-typed entry leaves no flag, and Save then writes
    // nothing.
    persist.reset();
    const std::optional<nlohmann::json> stored = persistService->Load(kFile);
    if (!stored) return;
    if (!stored->is_string()) {
        Core::Debugger::LogWarning("HRPersist: the stored flag is not a text; it is ignored");
        return;
    }
    persist = stored->get<std::string>();
}

void HRPersist::Save() {
    if (persistService && persist) persistService->Save(kFile, nlohmann::json(*persist));
}

} // namespace Vek::Module::HorseRacing
