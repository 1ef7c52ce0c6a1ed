/*
 * Converts between the map of read flags and a JSON object stored through PersistService. Load
 * replaces the map and Save writes it whole, so an id erased from the map is absent from the next
 * saved object.
 */
#include "social/MailPersist.h"

#include "core/Debugger.h"
#include "data/persist/PersistService.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <string>

namespace Vek::Core {

void MailPersist::Load() {
    persist.clear();
    if (!persistService) return;
    const std::optional<nlohmann::json> stored = persistService->Load(kFile);
    if (!stored) return;
    if (!stored->is_object()) {
        Debugger::LogWarning("MailPersist: the read flags are not an object; they start empty");
        return;
    }
    for (const auto& [key, value] : stored->items()) {
        std::int32_t id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // Parsing stops at the first non-digit, so the end is compared too: "12x" would otherwise
        // count as 12. Ids beyond 32 bits are skipped as well.
        if (error != std::errc() || end != key.data() + key.size() || !value.is_boolean()) {
            Debugger::LogWarning("MailPersist: the entry \"" + key + "\" is skipped");
            continue;
        }
        persist[id] = value.get<bool>();
    }
}

void MailPersist::Save() {
    if (!persistService) return;
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [id, read] : persist) object[std::to_string(id)] = read;
    persistService->Save(kFile, object);
}

} // namespace Vek::Core
