#pragma once
// One leaderboard row in one of its two layouts, the own-rank layout (pinned above
// the column) or the player-rank layout: rank medal or digits, crowns and titles on
// the court lists, country flag and name, head image, level and the ranked value.
// A click on a player row opens the other-player panel; on a guild row the guild's
// member window.

#include "engine/scene/Component.h"
#include "social/ranklist/RanklistRecords.h"

#include <cstdint>
#include <string_view>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Ranklist {

struct RanklistServices;

class RLRightCell : public Engine::CloneableComponent<RLRightCell> {
public:
    enum class RanklistRightState {
        battlePower = 0,
        huangcheng = 1,
        wushuang = 2,
        leitai = 3,
        family = 4,
        guozhan = 10
    };
    static constexpr const char* kMyRankPath = "myRankCell";
    static constexpr const char* kPlayerRankPath = "playerRankCell";
    static constexpr int kNoGuildText = 378, kLevelFormatText = 529, kStepOpenText = 163,
                         kStepCloseText = 522;
    static constexpr std::int32_t kNoGuildId = 5000;
    static constexpr int kFamilyMenu = 191;

    std::string_view TypeName() const override { return "RLRightCell"; }

    RanklistRightState state = RanklistRightState::battlePower;
    RanklistServices* services = nullptr;
    // Whether the row template fits a list type.
    static bool Fits(RanklistRightState state, std::uint32_t type);

    void IsUseMyRank(bool own);
    void UpdatePlayerInfo(int rank, PlayerPtr player, ListPtr list, const RLFamilyInfo* guild);
    // The guild row: experience, name and level, country flag and rank.
    void UpdateFamilyPlayerInfo(int rank);
    void UpdataMyInfo(int rank, std::shared_ptr<RLMyPalyerinfo> own, ListPtr list);
    void CheckPlayerInfo();

    Engine::GameObject* Layout() const;
    const PlayerPtr& playerInfo() const { return player_; }

protected:
    void Awake() override;

private:
    void PlayerInfoCrown(int rank);
    // A lord of 30 or more on a court list: his crown and, for the king, his country's title.
    void CrownAndTitle(std::uint32_t lord, std::uint32_t country);
    void MyPlayerRankNumControler();
    void MyPlayerInfoCrown();
    void HideRankChange(bool notRanked) const;
    void Label(std::string_view part, const std::string& text) const;
    void Sprite(std::string_view part, const std::string& name) const;
    void Show(std::string_view part, bool shown) const;
    Engine::GameObject* Part(std::string_view part) const;
    bool RankWidgetActive() const;
    void ValueAndCountry(std::uint32_t faction, std::uint32_t sex, int level, const std::string& name,
                         const std::string& value);

    bool own_ = false;
    ListPtr info_;
    PlayerPtr player_;
    std::shared_ptr<RLMyPalyerinfo> myPlayerInfo_;
    bool hasFamily_ = false;
    RLFamilyInfo familyInfo_;
};

} // namespace Vek::Module::Ranklist
