/*
 * Moves the decoded blobs into a map keyed by name, from which they are looked up and erased one
 * by one.
 */
#include "data/config/ConfigBundle.h"

#include "engine/log/EngineLog.h"
#include "proto/ConfigInfoList.h"

namespace Vek::Core {

using Engine::EngineLog;
using Engine::LogType;

ConfigBundle::ConfigBundle(PB::ConfigInfoList&& list) {
    infoDic_.reserve(list.datas.size());
    for (PB::ConfigInfo& info : list.datas) {
        std::string name = info.name();
        if (name.empty()) {
            EngineLog::Write(LogType::Info, "A configuration blob without a name was skipped.");
            continue;
        }
        if (infoDic_.contains(name)) {
            EngineLog::Write(LogType::Info, "An item with the same key has already been added. Key: " + name);
            continue;
        }
        // The name was taken into its own string above because info is moved away in this same
        // call.
        infoDic_.emplace(std::move(name), std::move(info));
    }
    list.datas.clear();
    props_ = std::move(list.props);
}

// The pointer leads into the map and holds until deleteInfo drops that name or the bundle is
// destroyed.
const PB::ConfigInfo* ConfigBundle::findInfo(std::string_view name) const {
    auto it = infoDic_.find(name);
    if (it != infoDic_.end()) return &it->second;
    EngineLog::Write(LogType::Info,
                     "The given key '" + std::string(name) + "' was not present in the dictionary.hahaha");
    return nullptr;
}

// An unknown name is ignored.
void ConfigBundle::deleteInfo(std::string_view name) {
    auto it = infoDic_.find(name);
    if (it != infoDic_.end()) infoDic_.erase(it);
}

} // namespace Vek::Core
