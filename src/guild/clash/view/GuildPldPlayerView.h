#pragma once
// The clash's player window (menu 377): one crew member's heroes and figures with one
// action. From the deployment screen it lets the member leave the slot (or a leader
// remove the member); from the cart map it robs a crew member of another guild.

#include "engine/scene/Vector.h"
#include "guild/clash/model/GuildPldRecords.h"
#include "guild/model/GuildPldTables.h"
#include "ui/framework/Window.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;

class GuildPldPlayerView : public Engine::CloneableComponent<GuildPldPlayerView, UI::Window> {
public:
    static constexpr int kMenuId = 377;
    static constexpr int kDeployPanel = 0, kCartPanel = 1;
    static constexpr int kHeroSlots = 5;
    static constexpr std::array<int, 3> btnText{814, 73, 815};
    static constexpr int kBattlePointText = 56, kLoadText = 87, kShareText = 816, kLossText = 817,
                         kRobbedText = 818;
    static constexpr int kNotDeployingMessage = 1227, kAlreadyRobbedMessage = 1230;

    // Label places of a mode: name, battle points, robbed count, resource caption.
    struct Layout {
        Engine::Vector3 name, battle, robbed, caption;
    };
    static const Layout topPos0, topPos1;

    GuildPldPlayerView() = default;
    GuildPldPlayerView(const GuildPldPlayerView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldPlayerView"; }

    GuildPldViews* views = nullptr;
    int quality = -1, cardId = -1, playerPos = -1, panelIndex = kDeployPanel;
    std::shared_ptr<CommonUI::CommonPlayer> player;
    bool isNpc = false;
    int robbedCount = 0, selfRobStatus = 0;
    // The member's heroes, in order, as their heads show them.
    std::vector<std::shared_ptr<Hero::HeroInfo>> heroes;

    void SetPlayerData(const GPReadyCartVO& readyVO, const GPReadyPlayerVo& playerVO);
    void SetPlayerData(const GuildPldCartVO& cartVO, const GPReadyPlayerVo& playerVO, int qlt);
    void clearData();
    void UpdateBtn();
    void updateInfo();
    void updateDeployInfo();
    void updateCartInfo();
    void OnClickBtn();
    // The five hero slots of an NPC crew's legion row (0 for an empty slot); a row with
    // more heroes shows its first five.
    static std::array<int, kHeroSlots> GetNpcHeros(const GPNpcLegion* row);

protected:
    void Awake() override;
    void Start() override;

private:
    void Begin();
    bool OwnMember() const;
    bool MayAct() const;
    void ShowHeads(const std::vector<std::shared_ptr<Hero::HeroInfo>>& shown);
    void Place(const Layout& layout);
};

} // namespace Vek::Module::GuildPlunder
