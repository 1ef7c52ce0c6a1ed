#pragma once
// The player's push switches, one per activity, kept in the player's own folder as
// one JSON object "SystemSetPersist". An activity the map does not name is on.

#include <map>
#include <optional>
#include <vector>

namespace Vek::Core {
class PersistService;
}

namespace Vek::Module::LordInfo {

class SystemSetPersist {
public:
    static constexpr const char* kFile = "SystemSetPersist";

    Core::PersistService* store = nullptr;
    std::optional<std::map<int, bool>> persist;
    // Created and never filled, as the activity schedule expects.
    std::vector<int> pushList;

    // An unreadable or missing file gives an empty map (every switch on).
    void Load();
    // Writes the map when it exists; before login the store writes nothing.
    void Save();
    bool IsOn(int activityId) const;
};

} // namespace Vek::Module::LordInfo
