#include "guild/war/view/GWRewardPanel.h"

#include "engine/scene/GameObject.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarViews.h"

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

void GWRewardPanel::setReward() {
    GuildWarService* service = views->service;
    rewards.clear();
    for (const int row : {result.ScoreRow(), result.ResultRow()})
        if (const GWRewardConfig* config = service->getReward(row))
            for (const auto& item : config->rewards) rewards.emplace_back(item.id(), item.num());
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < kItemSlots; ++i) {
        const std::string slot = "items/Item" + std::to_string(i);
        const bool shown = static_cast<std::size_t>(i) < rewards.size();
        SetShown(self, slot, shown);
        if (shown) {
            const auto& [id, count] = rewards[static_cast<std::size_t>(i)];
            SetLabel(self, slot + "/count", std::to_string(id) + " x" + std::to_string(count));
        }
    }
}

void GWRewardPanel::onClickGetReard() {
    if (views && views->service) views->service->sendGetReward(0);
}

void GWRewardPanel::onGetReward(int id) {
    if (id != 0 || !views || !views->service) return;
    const bool claimed = views->service->Model().resultReward != 0;
    SetShown(GetGameObject(), "btn", !claimed);
    SetShown(GetGameObject(), "alreadyGet", claimed);
}

} // namespace Vek::Module::GuildWar
