#pragma once
// The clash's cart map (menu 373): up to nine carts of the competing guilds on three
// lanes over a scrolling ground; it leads to the crew windows for robbing, the replays,
// the quests and the rank list, and shows the loot after a rob battle.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <array>
#include <random>
#include <utility>
#include <vector>

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;
class CartCell;

class GuildCartView : public Engine::CloneableComponent<GuildCartView, UI::Window> {
public:
    static constexpr int kMenuId = 373;
    static constexpr int max = 9;
    static constexpr std::array<int, 6> yArray{-524, -450, -380, -350, -300, -234};
    static constexpr std::array<int, 6> zArray{-600, -500, -400, -300, -200, -100};
    static constexpr int kLanes = 3, kFirstX = 80, kXStep = 70, kXSpread = 49;
    static constexpr float kCartScale = 0.78f, kLootDelay = 0.3f, kIPhoneXShift = 60.f;
    static constexpr int kHideOwnText = 89, kShowOwnText = 90;
    static constexpr std::uint32_t kRobRank = 1;

    GuildCartView() = default;
    GuildCartView(const GuildCartView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildCartView"; }

    GuildPldViews* views = nullptr;
    std::vector<CartCell*> list;
    std::mt19937 ran;
    bool isShow = true;

    void CreatCart();
    void OnRefreshAllCart();
    void updateRedpoint();
    void OnStageChange();
    void updateState();
    void OnClickRefresh();
    void OnClickHide();
    void OnClickHideCountry();
    void OnClickReplay();
    void OnClickRank();
    void OnClickQuest();
    // The loot display: the item-get window with (item id, count) pairs after a moment.
    void OpenGetImpanel(std::vector<std::pair<int, int>> items);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Place(CartCell& cell, int index, int laneOffset);

    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::GuildPlunder
