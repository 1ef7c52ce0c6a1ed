#pragma once
// One side's block of the battle preview: the player's full-body picture, faction flag,
// name with level and battle points, and the side's line-up (a head per hero with its
// remaining HP).

#include "battle/core/model/BattlePreviewConfig.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {
class CommonPlayer;
class UIImage;
} // namespace Vek::Module::CommonUI

namespace Vek::Module::Battle {

class BattleHeroList;
class HeroInfo;

class BattlePreviewPlayer : public Engine::CloneableComponent<BattlePreviewPlayer> {
public:
    static constexpr const char* kAvatarPath = "Picture";
    static constexpr const char* kFactionPath = "Flag";
    static constexpr const char* kNamePath = "Name";
    static constexpr const char* kPointsPath = "Points";
    static constexpr const char* kHeroListPath = "Heroes";
    // Texts: the level's unit, the battle points' title, the two computer names with pictures.
    static constexpr int kLevelText = 34;
    static constexpr int kBattlePointText = 499;
    static constexpr int kWarlordText = 864;
    static constexpr int kRaiderText = 865;

    BattlePreviewPlayer() = default;
    BattlePreviewPlayer(const BattlePreviewPlayer& other) : CloneableComponent(other) {}

    // What the block shows of a player.
    struct PlayerLook {
        std::string picture;
        std::string flag;
        std::string name;
        std::string points;
        bool operator==(const PlayerLook&) const = default;
    };
    // A block with a row (own or enemy side), or in the plain form without one; empty
    // without a player.
    static PlayerLook LookOf(const CommonUI::CommonPlayer* player, const BattlePreviewConfig* row, bool own);

    void SetPlayer(const CommonUI::CommonPlayer* player, const BattlePreviewConfig& row, bool own);
    void SetPlayer(const CommonUI::CommonPlayer* player);
    void SetHeroes(const std::vector<std::shared_ptr<HeroInfo>>& heroes);
    std::string_view TypeName() const override { return "BattlePreviewPlayer"; }

protected:
    void Awake() override;

private:
    CommonUI::UIImage* avatar = nullptr;
    Engine::UISprite* factionSprite = nullptr;
    Engine::UILabel* nameLabel = nullptr;
    Engine::UILabel* bpLabel = nullptr;
    BattleHeroList* heroList = nullptr;
    void Show(const PlayerLook& look);
};

} // namespace Vek::Module::Battle
