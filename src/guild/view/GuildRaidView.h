#pragma once
// The raid window (menu 107): one row per raid team of today, with the team's members,
// its join price and the join or attack button, and the controls that open a silver or
// a gold team. Each showing asks for the teams and shows a reward left by the last won
// raid battle.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Guild {

struct GuildViewServices;
class RaidGroupData;
class GuildRaidMediator;

class GuildRaidGroup : public Engine::CloneableComponent<GuildRaidGroup, UI::MView> {
public:
    // 0 the player may join, 1 the player's own team, 2 nothing to do.
    enum Status { Joinable = 0, Own = 1, Idle = 2 };
    static constexpr int kSlots = 3;
    static constexpr int kMultiplySign = 87;
    // The price row: its first three widgets, centred with this gap.
    static constexpr int kCostItems = 3, kCostGap = 2;

    GuildRaidGroup() = default;
    GuildRaidGroup(const GuildRaidGroup& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildRaidGroup"; }

    GuildViewServices* services = nullptr;

    void SetJoinCost(int gold, int silver);
    void UpdateView(std::shared_ptr<RaidGroupData> team);
    void UpdateStatus(int status);
    void OnClickJoin();
    void OnClickAttack();
    const std::shared_ptr<RaidGroupData>& rdata() const { return rdata_; }

protected:
    void Awake() override;

private:
    std::string gold_text, silv_text;
    std::shared_ptr<RaidGroupData> rdata_;
};

class GuildRaidView : public Engine::CloneableComponent<GuildRaidView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::GuildRaid);
    static constexpr int kSilverPrices = 201, kGoldPrices = 202;
    static constexpr int kUsedMessage = 420;
    static constexpr float kRowStep = 150, kFirstRowY = -75;
    static constexpr int kRulePage = 2;

    GuildRaidView();
    GuildRaidView(const GuildRaidView& other);
    ~GuildRaidView() override;
    std::string_view TypeName() const override { return "GuildRaidView"; }

    GuildViewServices* services = nullptr;

    void RequestRaid();
    void UpdateView(const std::vector<std::shared_ptr<RaidGroupData>>& teams);
    void UpdateTimes();
    void OnClickFire();
    void OnClickWine();
    void OnClickRule();
    int selfTeam() const { return selfTeam_; }
    const std::vector<GuildRaidGroup*>& groups() const { return groups_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Used() const;
    void ShowOpening(bool shown);
    int goldcost = 0, silvcost = 0;
    int selfTeam_ = -1;
    std::vector<GuildRaidGroup*> groups_;
    std::unique_ptr<GuildRaidMediator> mediator_;
};

// Whether the raid was used today (bit 0 of the account's guild status), which refuses
// every raid action with the message.
bool RaidUsed(const GuildViewServices& services);

} // namespace Vek::Module::Guild
