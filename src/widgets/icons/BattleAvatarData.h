#pragma once
// The battle data a troop figure is played from, as the battle service hands it out:
// a hero's troop, its soldier's unit data and that unit's sprite-sheet avatar, whose
// actions hold one clip per facing angle.

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {

struct SpriteFrame {
    std::string name; // sprite in the figure's atlas
    int width = 0;
    int height = 0;
};

struct SpriteAnimationClip {
    std::vector<SpriteFrame> frames;
    bool flip = false; // drawn mirrored
};

struct AvatarAction {
    std::string name;
    float frameTime = 0.1f; // seconds per frame
    float angleStep = 45.f; // degrees between the clips
    std::vector<SpriteAnimationClip> clips;

    // The clip of index round(angle / step); the index one past the last wraps to 0.
    const SpriteAnimationClip* GetSpriteAnimationClip(int angle) const;
};

struct AvatarData {
    std::vector<AvatarAction> actions;
    // The first action of that name, or null.
    const AvatarAction* GetAvatarAction(const std::string& actionName) const;
};

struct UnitData {
    std::shared_ptr<AvatarData> avatarData;
};

struct TroopData {
    std::shared_ptr<UnitData> soldierData;
};

class IBattleManager {
public:
    virtual ~IBattleManager() = default;
    // The troop of that hero from the battle data, or null.
    virtual std::shared_ptr<TroopData> GetTroopData(int heroId) = 0;
};

} // namespace Vek::Module::CommonUI
