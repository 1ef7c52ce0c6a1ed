#pragma once
// The sprite-sheet avatar record units are shown with: named actions, each with a
// frame time and one clip per facing (clip i drawn for the angle i x deltaAngle), each
// clip a list of frames cut from the figure's sheet. Its loader is embedded in unit
// records; drawing it is the battle presentation's.

#include "engine/bundle/Asset.h"
#include "engine/ui/UIAtlas.h"

#include <string>
#include <vector>

namespace Vek::Module::Battle {

// The shared action names of the avatar vocabulary.
struct AvatarActionName {
    static constexpr const char* IDEL = "idle";
    static constexpr const char* RUN = "run";
    static constexpr const char* DIE = "die";
    static constexpr const char* ATTACK = "attack";
};

struct SpriteAnimationClip {
    std::string actionName; // reported when the clip completes
    float angle = 0.0f;
    float scale = 1.0f;
    bool flip = false;
    bool loop = true;
    std::vector<std::string> frames; // sprites of the figure's sheet, in play order
};

struct AvatarAction {
    std::string action;
    float frameTime = 0.08333f;
    float deltaAngle = 90.0f;
    std::vector<SpriteAnimationClip> clips;

    // The clip of round(angle / deltaAngle), halves to even; the index equal to the
    // clip count wraps to 0. An index outside the list logs "ahahaha" and answers none.
    const SpriteAnimationClip* GetSpriteAnimationClip(float angle) const;
};

class AvatarData : public Engine::Asset {
public:
    using Engine::Asset::Asset;
    std::string_view TypeName() const override { return "AvatarData"; }

    std::string url;
    std::vector<AvatarAction> avatarActions;
    // The figure's sheet: the frames' sprites.
    Engine::AtlasPtr sheet;

    // The first action of that name (ordinal), or none.
    const AvatarAction* GetAvatarAction(const std::string& action) const;
    bool Verify() const { return true; }
};

} // namespace Vek::Module::Battle
