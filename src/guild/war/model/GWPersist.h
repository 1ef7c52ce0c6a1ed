#pragma once
// The last guild-war announcement the player has seen, kept in the player's
// "GWPersist" file so the war screen opens a new one once.

#include <string>

namespace Vek::Core {
class PersistService;
}

namespace Vek::Module::GuildWar {

class GWPersist {
public:
    static constexpr const char* kFile = "GWPersist";

    Core::PersistService* pservice = nullptr;
    std::string persist;

    void Load();
    // An empty text is not written.
    void Save();
};

} // namespace Vek::Module::GuildWar
