/*
 * Converts the push switches between a map keyed by activity id and a JSON object, whose keys must
 * be text. The map is absent until Load runs or someone fills it, and Save does nothing while it
 * is absent.
 */
#include "player/lord/SystemSetPersist.h"

#include "core/Debugger.h"
#include "data/persist/PersistService.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Vek::Module::LordInfo {

void SystemSetPersist::Load() {
    // The map is created before anything can fail, so after Load it exists even if empty, and
    // callers do not load again.
    persist.emplace();
    const std::optional<nlohmann::json> stored = store ? store->Load(kFile) : std::nullopt;
    if (!stored) return;
    if (!stored->is_object()) {
        Core::Debugger::LogWarning(
            "SystemSetPersist: the stored switches are not an object; every push is on");
        return;
    }
    for (const auto& [key, value] : stored->items()) {
        int id = 0;
        try {
            id = std::stoi(key);
        } catch (const std::exception&) {
            // Text without a leading number and a number too large for int both throw; only that
            // entry is lost.
            Core::Debugger::LogWarning("SystemSetPersist: the entry \"" + key +
                                       "\" names no activity; skipped");
            continue;
        }
        // A value that is not a boolean is left out, so IsOn answers true for it.
        if (value.is_boolean()) (*persist)[id] = value.get<bool>();
    }
}

void SystemSetPersist::Save() {
    if (!persist || !store) return;
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [id, on] : *persist) object[std::to_string(id)] = on;
    store->Save(kFile, object);
}

bool SystemSetPersist::IsOn(int activityId) const {
    if (!persist) return true;
    const auto it = persist->find(activityId);
    return it == persist->end() || it->second;
}

} // namespace Vek::Module::LordInfo
