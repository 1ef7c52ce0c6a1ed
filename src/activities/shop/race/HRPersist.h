#pragma once
// Whether the player has looked at the finished race in the start window: "1" once seen,
// the empty text not yet, none while nothing was stored. Kept in the per-player file
// "HRPersist" as the JSON form of the text.

#include <optional>
#include <string>

namespace Vek::Core {
class PersistService;
}

namespace Vek::Module::HorseRacing {

class HRPersist {
public:
    static constexpr const char* kFile = "HRPersist";

    Core::PersistService* persistService = nullptr;
    std::optional<std::string> persist;

    void Load();
    void Save();
};

} // namespace Vek::Module::HorseRacing
