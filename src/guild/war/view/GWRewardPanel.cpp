/*
 * Draws the war's result and its rewards, and handles their claim. Each time the window shows,
 * setData derives a GWResult from the model and setReward turns that result's two reward rows into
 * item icons. The claim button only sends a request; the switch to the "already claimed" mark
 * waits for getRewardSignal and is read from the model's resultReward.
 */
#include "guild/war/view/GWRewardPanel.h"

#include "engine/scene/GameObject.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarViews.h"
#include "items/core/Item.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::GuildWar {
namespace {

using Guild::SetLabel;
using Guild::SetShown;

} // namespace

void GWRewardPanel::Awake() {
    if (!views) views = GuildWarViews::current;
    Engine::GameObject* self = GetGameObject();
    Guild::BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    Guild::BindClick(
        self, "btn", [this] { onClickGetReard(); }, this, "onClickGetReard");
    OnShow.Add([this] { setData(); });
    rewardListener_ = GWSignal::getRewardSignal.AddListener([this](int id) { onGetReward(id); });
    Window::Awake();
}

// The listener captures this panel, so it must be gone from the shared signal before the panel is.
// Id 0 means not registered.
void GWRewardPanel::OnDestroy() {
    if (rewardListener_ != 0) GWSignal::getRewardSignal.RemoveListener(rewardListener_);
    rewardListener_ = 0;
    Window::OnDestroy();
}

void GWRewardPanel::setData() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    const GWModel& model = service->Model();
    result = GWResult::Of(model);
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "redName", result.redName);
    SetLabel(self, "redScore", std::to_string(result.redScore));
    SetLabel(self, "blueName", result.blueName);
    SetLabel(self, "blueScore", std::to_string(result.blueScore));
    SetShown(self, "win", result.win);
    SetShown(self, "lose", !result.win);
    SetShown(self, "btn", model.resultReward == 0);
    SetShown(self, "alreadyGet", model.resultReward != 0);
    setReward();
}

// Runs after setData, which has checked the service and filled result; the rows looked up here
// come from that result.
void GWRewardPanel::setReward() {
    GuildWarService* service = views->service;
    rewards.clear();
    const auto itemsOf = [service](int row) {
        std::vector<Inventory::ItemNum> items;
        // A row without a config gives an empty list, so its rewards are simply left out.
        if (const GWRewardConfig* config = service->getReward(row))
            for (const auto& item : config->rewards) items.push_back(Inventory::ItemNum::From(item));
        return items;
    };
    scoreItems = itemsOf(result.ScoreRow());
    winItems = itemsOf(result.ResultRow());
    // Rewards without a display item are skipped and later ones move up. Two score items and one
    // result item fill slots 0 to 2 and hide slot 3.
    for (auto* items : {&scoreItems, &winItems})
        for (Inventory::ItemNum& reward : *items)
            if (auto item = reward.item()) rewards.push_back(std::move(item));
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < kItemSlots; ++i) {
        const std::string slot = "items/Item" + std::to_string(i);
        const bool shown = static_cast<std::size_t>(i) < rewards.size();
        SetShown(self, slot, shown);
        if (auto* icon = self->GetComponentAt<CommonUI::ItemIcon>(slot); icon && shown)
            icon->MItem(rewards[static_cast<std::size_t>(i)]);
    }
}

void GWRewardPanel::onClickGetReard() {
    if (views && views->service) views->service->sendGetReward(0);
}

// Only id 0, the one onClickGetReard sends, concerns this window. The model must already hold the
// new resultReward when the signal fires, since the button follows it and not the signal.
void GWRewardPanel::onGetReward(int id) {
    if (id != 0 || !views || !views->service) return;
    const bool claimed = views->service->Model().resultReward != 0;
    SetShown(GetGameObject(), "btn", !claimed);
    SetShown(GetGameObject(), "alreadyGet", claimed);
}

} // namespace Vek::Module::GuildWar
