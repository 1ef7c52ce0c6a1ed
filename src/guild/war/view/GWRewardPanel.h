#pragma once
// The guild-war result window (menu 209): both guilds and their scores, whether the
// player's guild won, the score and result rewards and their claim.

#include "engine/inject/Signal.h"
#include "guild/war/model/GWResult.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::GuildWar {

struct GuildWarViews;

class GWRewardPanel : public Engine::CloneableComponent<GWRewardPanel, UI::Window> {
public:
    static constexpr int kMenuId = 209;
    static constexpr int kItemSlots = 4;

    GWRewardPanel() = default;
    GWRewardPanel(const GWRewardPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWRewardPanel"; }

    GuildWarViews* views = nullptr;
    GWResult result;
    // The reward items shown (item id and count): the score tier's, then the result's.
    std::vector<std::pair<int, int>> rewards;

    void setData();
    void setReward();
    void onClickGetReard();
    void onGetReward(int id);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::ListenerId rewardListener_ = 0;
};

} // namespace Vek::Module::GuildWar
