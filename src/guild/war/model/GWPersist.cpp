/*
 * Reads and writes one text through the persist service; without the service, or when no string is
 * stored, the text in memory stays.
 */
#include "guild/war/model/GWPersist.h"

#include "data/persist/PersistService.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::GuildWar {

void GWPersist::Load() {
    if (!pservice) return;
    const auto stored = pservice->Load(kFile);
    if (stored && stored->is_string()) persist = stored->get<std::string>();
}

void GWPersist::Save() {
    if (pservice && !persist.empty()) pservice->Save(kFile, persist);
}

} // namespace Vek::Module::GuildWar
