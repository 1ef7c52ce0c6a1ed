#pragma once
// The sprite-sheet avatar record units are shown with: named actions, each with a
// frame time and clips of frames. Its loader is embedded in unit records; drawing it
// is the battle presentation's.

#include "engine/bundle/Asset.h"

#include <string>
#include <vector>

namespace Vek::Module::Battle {

class AvatarData : public Engine::Asset {
public:
    struct Clip {
        std::string name;
        std::vector<std::string> frames;
    };
    struct Action {
        std::string name;
        float frameTime = 0.0f;
        std::vector<Clip> clips;
    };

    using Engine::Asset::Asset;
    std::string_view TypeName() const override { return "AvatarData"; }

    std::vector<Action> actions;
};

} // namespace Vek::Module::Battle
