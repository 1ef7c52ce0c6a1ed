/*
 * Builds a column of quest rows from the quest table and moves them when rewards are claimed.
 * GuildPldQuestView clones a row for each untaken quest, hands it its config and keeps it in
 * items, in screen order. A claim only sends a request; rows move when GetRewardSignal brings the
 * claimed ids. Claimed rows are moved off to the side and stay in items until CreateItem builds
 * the list anew. The rows compute each move from their current position, so the order of moves
 * counts.
 */
#include "guild/clash/view/GuildPldQuestView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UITweener.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::GuildPlunder {

void GuildPldQuestItem::Awake() {
    if (!views) views = GuildPldViews::current;
    Guild::BindClick(
        GetGameObject(), "getRewardButton", [this] { OnClickGetBtn(); }, this, "OnClickGetBtn");
    MView::Awake();
}

// Null until the first slide, as Tween adds the component on demand.
Engine::TweenPosition* GuildPldQuestItem::tweenPosition() const {
    return GetGameObject()->GetComponent<Engine::TweenPosition>();
}

// Switches off a slide left on the object, so that showing the row does not set it moving;
// OnDisable does the same on hiding.
void GuildPldQuestItem::OnEnable() {
    if (Engine::TweenPosition* tween = tweenPosition()) tween->SetEnabled(false);
    MView::OnEnable();
}

void GuildPldQuestItem::OnDisable() {
    if (Engine::TweenPosition* tween = tweenPosition()) tween->SetEnabled(false);
    MView::OnDisable();
}

// Reaching the total exactly is enough: 500 of 500 passes, 499 does not. A row without config or
// service counts as not reached.
bool GuildPldQuestItem::Reached() const {
    return config && views && views->service &&
           views->service->cartModel().totalRobSource >= config->totalSource();
}

// Meant to run once per row: each call clones icons for the extra rewards and removes none from an
// earlier call. config must be set first, otherwise nothing is drawn.
void GuildPldQuestItem::UpdateView() {
    if (IsDestroying() || !config || !views || !views->service) return;
    Engine::GameObject* self = GetGameObject();
    const int robbed = views->service->cartModel().totalRobSource;
    // Progress follows the name in brackets, as in "name(300/500)", and may exceed the goal since
    // it is not capped.
    Guild::SetLabel(
        self, "textName",
        config->name() + "(" + std::to_string(robbed) + "/" + std::to_string(config->totalSource()) + ")");
    Guild::SetLabel(self, "textdescribe", config->desc());
    if (auto* image = self->GetComponentAt<CommonUI::UIImage>("image")) image->AssetName(config->Icon());
    Engine::GameObject* first = Guild::ChildAt(self, "item");
    if (!first || config->item.empty()) return;
    const auto fill = [](Engine::GameObject* icon, const Core::PB::ItemNum& reward) {
        Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
        const auto item = factory ? factory->MakeItem(reward.id(), reward.num()) : nullptr;
        // With no factory or no item made, the icon is left as it is.
        if (auto* shown = icon->GetComponent<CommonUI::ItemIcon>(); shown && item) shown->MItem(item);
    };
    fill(first, config->item[0]);
    // The first reward uses the icon already in the row, so cloning starts at index 1.
    for (std::size_t k = 1; k < config->item.size(); ++k) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*first, self);
        copy->SetName("item" + std::to_string(k));
        copy->SetActive(true);
        copy->SetLocalPosition(kExtraRewardAt);
        fill(copy, config->item[k]);
    }
}

void GuildPldQuestItem::UpdateBtn() { Guild::SetShown(GetGameObject(), "getRewardButton", Reached()); }

void GuildPldQuestItem::OnClickGetBtn() {
    if (!config || !views || !views->service) return;
    // Checked again on the click, since the total is read live while the button's visibility dates
    // from the last UpdateBtn.
    if (!Reached()) {
        views->Sysmsg(kShortMessage);
        return;
    }
    views->service->SendQuest(config->id());
}

void GuildPldQuestItem::Tween(Engine::Vector3 to, float seconds, float delay) {
    Engine::GameObject* self = GetGameObject();
    Engine::TweenPosition* tween = tweenPosition();
    // The component must exist before Begin so that the delay can be set on it first; later slides
    // reuse it.
    if (!tween) tween = self->AddComponent<Engine::TweenPosition>();
    tween->delay = delay;
    Engine::TweenPosition::Begin(self, seconds, to);
}

// Jumps straight to the end: out at x -1200 and one row higher, without a tween.
void GuildPldQuestItem::PlayHideQuick() {
    Engine::GameObject* self = GetGameObject();
    const Engine::Vector3 at = self->LocalPosition();
    self->SetLocalPosition({kOutX, at.y + kRowHeight, at.z});
}

void GuildPldQuestItem::PlayMoveUpQuick() {
    Engine::GameObject* self = GetGameObject();
    const Engine::Vector3 at = self->LocalPosition();
    self->SetLocalPosition({at.x, at.y + kRowHeight, at.z});
}

void GuildPldQuestItem::PlayHideAnimation(float gapTime) {
    const Engine::Vector3 at = GetGameObject()->LocalPosition();
    Tween({kOutX, at.y, at.z}, gapTime, 0.f);
}

// Rises one row, for example from y 82 to 204. The start waits 0.25 s while the claimed row slides
// out for 0.3 s, so the two moves overlap only briefly.
void GuildPldQuestItem::PlayMoveUpAnimation(float gapTime) {
    const Engine::Vector3 at = GetGameObject()->LocalPosition();
    Tween({at.x, at.y + kRowHeight, at.z}, gapTime, kMoveDelay);
}

void GuildPldQuestView::Awake() {
    if (!views) views = GuildPldViews::current;
    Engine::GameObject* self = GetGameObject();
    Guild::BindClick(
        self, "GetAllBtn", [this] { GetAllReward(); }, this, "GetAllReward");
    Guild::BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    // The listener captures this, so the subscription is kept in a member and removed in
    // OnDestroy; otherwise a later signal would reach a destroyed window.
    rewardListener_ = Engine::Subscription(
        &GuildPldSignal::GetRewardSignal,
        GuildPldSignal::GetRewardSignal.AddListener([this](const std::vector<int>& ids) { GetReward(ids); }));
    // Needs views, which is why it comes after the fallback to GuildPldViews::current.
    CreateItem();
    Window::Awake();
}

void GuildPldQuestView::OnDestroy() {
    rewardListener_.Remove();
    Window::OnDestroy();
}

void GuildPldQuestView::CreateItem() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* templ = Guild::ChildAt(self, "item");
    Engine::GameObject* parent = Guild::ChildAt(self, "itemParent");
    if (!templ || !parent) return;
    // Clears the previous rows first, so a second call rebuilds the list instead of adding to it.
    // Without a service or table the list then stays empty.
    for (Engine::GameObject* child : parent->Children()) Engine::Object::Destroy(child);
    items.clear();
    GuildPldService* service = views ? views->service : nullptr;
    const auto quests = service ? service->GetQuestConfig() : nullptr;
    if (!quests) return;
    // Every row of the table has its place in the taken list; rows past it count as open.
    std::size_t i = 0;
    for (const GPQuestConfig& row : quests->Values()) {
        // The index moves on for skipped quests too, which keeps it in step with the table's
        // order.
        if (service->cartModel().Taken(i++)) continue;
        Engine::GameObject* copy = Engine::Object::Instantiate(*templ, parent);
        copy->SetName("Quest" + std::to_string(row.id()));
        copy->SetActive(true);
        // Placed by the count of rows already made, not by table index, so taken quests leave no
        // gap: the rows sit at y 204, 82, -40 and so on.
        copy->SetLocalPosition(
            {kRowX, kFirstY - GuildPldQuestItem::kRowHeight * static_cast<float>(items.size()), 0});
        auto* quest = copy->GetComponent<GuildPldQuestItem>();
        if (!quest) continue;
        quest->views = views;
        quest->config = &row;
        // config points into the table, so the row shares ownership to keep that pointer valid.
        quest->table = quests;
        quest->UpdateView();
        quest->UpdateBtn();
        items.push_back(quest);
    }
}

std::optional<std::size_t> GuildPldQuestView::RowOf(int id) const {
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k]->config && items[k]->config->id() == id) return k;
    return std::nullopt;
}

// Only rows below the claimed one rise. With four rows and the second claimed, the third and
// fourth move up and the first stays. An id without a row does nothing.
void GuildPldQuestView::UpdateReward(int id, float gapTime) {
    const std::optional<std::size_t> row = RowOf(id);
    if (!row) return;
    items[*row]->PlayHideAnimation(gapTime);
    for (std::size_t k = *row + 1; k < items.size(); ++k) items[k]->PlayMoveUpAnimation(gapTime);
}

void GuildPldQuestView::GetReward(const std::vector<int>& ids) {
    if (ids.size() == 1) {
        UpdateReward(ids[0], kSlideSeconds);
        return;
    }
    // Several claims jump instead of sliding, because each move starts from the current position.
    // With the first two rows claimed, the third goes from y -40 to 82 and then to 204; two tweens
    // started together would both aim at 82. An empty list changes nothing.
    for (const int id : ids)
        if (const std::optional<std::size_t> row = RowOf(id)) {
            items[*row]->PlayHideQuick();
            for (std::size_t k = *row + 1; k < items.size(); ++k) items[k]->PlayMoveUpQuick();
        }
}

// Sends 0 in place of a quest id to ask for all rewards. The rows do not move here but when the
// reward signal arrives.
void GuildPldQuestView::GetAllReward() {
    if (views && views->service) views->service->SendQuest(0);
}

} // namespace Vek::Module::GuildPlunder
