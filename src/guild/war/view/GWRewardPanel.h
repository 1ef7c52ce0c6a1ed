#pragma once
// The guild-war result window (menu 209): both guilds and their scores, whether the
// player's guild won, the score and result rewards and their claim.

#include "engine/inject/Signal.h"
#include "guild/war/model/GWResult.h"
#include "items/core/ItemNum.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class Item;
}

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
    // The score tier's and the result's rewards, and the display items the icons show:
    // the score tier's first.
    std::vector<Inventory::ItemNum> scoreItems, winItems;
    std::vector<std::shared_ptr<CommonUI::Item>> rewards;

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
