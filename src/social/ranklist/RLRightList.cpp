/*
 * Holds the chosen list and the row template for it, and rebuilds the pinned own row and the
 * scrolling column from them. A RanklistUpdate signal enters at ResetDdate, which picks the
 * template, reports the held version through OnclickCell and draws the held copy. ResetRightList
 * does the drawing and can first swap in the model's current list. addEvent connects the signal
 * and the drag handlers, which capture this, so ClearEvent must run before the object goes away.
 */
#include "social/ranklist/RLRightList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "guild/model/GuildModel.h"
#include "player/account/UserData.h"
#include "social/ranklist/RLReplayList.h"
#include "social/ranklist/RLRightCell.h"
#include "social/ranklist/RanklistModel.h"
#include "social/ranklist/RanklistServices.h"
#include "social/ranklist/RanklistSignal.h"

namespace Vek::Module::Ranklist {

void RLRightList::Awake() {
    if (!services) services = RanklistServices::current;
}

RLReplayList* RLRightList::replayerList() const {
    return GetGameObject()->GetComponentAt<RLReplayList>(kScrollPath);
}

// Null when no own row was pinned, which ResetRightList and FadeOwnBackground both use as the sign
// that there is none.
Engine::GameObject* RLRightList::myCell() const {
    Engine::GameObject* container = GetGameObject()->FindChild(kMyContainerPath);
    return container && container->ChildCount() > 0 ? container->Children().front() : nullptr;
}

void RLRightList::addEvent() {
    if (auto* scroll = GetGameObject()->GetComponentAt<Engine::UIScrollView>(kScrollPath)) {
        scroll->onDragStarted = [this] { OnDragStarted(); };
        scroll->onDragFinished = [this] { OnDragFinished(); };
    }
    // Dropping the earlier registration first keeps a repeated addEvent from running ResetDdate
    // twice per signal.
    RanklistSignal::RanklistUpdate().RemoveListener(updateListener_);
    updateListener_ =
        RanklistSignal::RanklistUpdate().AddListener([this](ListPtr list) { ResetDdate(list); });
}

void RLRightList::ClearEvent() {
    if (auto* scroll = GetGameObject()->GetComponentAt<Engine::UIScrollView>(kScrollPath)) {
        scroll->onDragStarted = nullptr;
        scroll->onDragFinished = nullptr;
    }
    RanklistSignal::RanklistUpdate().RemoveListener(updateListener_);
    updateListener_ = 0;
}

void RLRightList::UpdateCellCompment() {
    Engine::GameObject* cells = GetGameObject()->FindChild(kCellsPath);
    if (!cells || !info_) return;
    // The last template that fits wins; with none the previous choice stays.
    for (Engine::GameObject* row : cells->Children())
        if (auto* cell = row->GetComponent<RLRightCell>();
            cell && RLRightCell::Fits(cell->state, info_->type))
            cell_ = row;
}

// The template is chosen before anything is drawn, since both the own row and the column are made
// from cell_. A null list clears the selection and leaves the drawn rows alone.
void RLRightList::ResetDdate(ListPtr list) {
    info_ = std::move(list);
    if (!info_) return;
    UpdateCellCompment();
    if (OnclickCell) OnclickCell(info_->type, info_->version);
    // What counts is that a vector is present, not that it has rows: the model's lists start with
    // an empty one and are drawn too. Passing no model keeps the list just selected.
    if (info_->plays || info_->familyPlays) ResetRightList(nullptr);
}

void RLRightList::ResetRightList(const RanklistModel* model) {
    if (model) ResetInfo(model->ranklsit());
    // The old own row has to be gone at once, because myCell() looks at the container's first
    // child and would otherwise find it.
    if (Engine::GameObject* container = GetGameObject()->FindChild(kMyContainerPath))
        for (Engine::GameObject* child : container->Children()) Engine::Object::DestroyImmediate(child);
    // Must precede CreatWidget, which is told whether an own row exists.
    GetMyCellCompment();
    if (RLReplayList* column = replayerList())
        column->CreatWidget(info_, myCell() != nullptr, heightCell, cell_);
    if (auto* scroll = GetGameObject()->GetComponentAt<Engine::UIScrollView>(kScrollPath))
        scroll->ResetPosition();
}

// Matching is by type, so the selection survives when the model holds a different object for the
// same list. Without a match the held list stays.
void RLRightList::ResetInfo(const Menu& rows) {
    if (!info_) return;
    for (const auto& entry : rows)
        for (const ListPtr& list : entry->cells)
            if (list->type == info_->type) info_ = list;
}

void RLRightList::GetMyCellCompment() {
    if (!info_ || !info_->userData || !cell_) return;
    const std::uint32_t country = info_->userData->Account.faction;
    const bool hasGuild = services && services->guildModel && services->guildModel->HasGuild();
    if (!ShowsOwnRow(info_->type, country, hasGuild)) return;
    Engine::GameObject* container = GetGameObject()->FindChild(kMyContainerPath);
    if (!container) return;
    Engine::GameObject* row = Engine::Object::Instantiate(*cell_, container);
    row->SetName("MyRow");
    row->SetActive(true);
    row->SetLocalPosition({0.f, 0.f, 0.f});
    row->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* cell = row->GetComponent<RLRightCell>()) {
        // The layout choice comes first: UpdataMyInfo writes into whichever layout own_ selects.
        // The 0 is an unused rank, and the own entry passed along may be null.
        cell->IsUseMyRank(true);
        cell->UpdataMyInfo(0, info_->myPlayerInfo, info_);
    }
}

// For faction 1 the own row appears on court list 1 and honour list 11, but not on 0, 2, 10 or 12.
// Types 3 to 5 show it for any faction.
bool RLRightList::ShowsOwnRow(std::uint32_t type, std::uint32_t faction, bool hasGuild) {
    static constexpr std::uint32_t kGuildList = 6, kFirstHonourList = 10, kLastHonourList = 12;
    if (type < 3) return type == faction;
    if (type == kGuildList) return hasGuild;
    if (type >= kFirstHonourList && type <= kLastHonourList) return type == kFirstHonourList + faction;
    return true;
}

void RLRightList::FadeOwnBackground(float from, float to) {
    Engine::GameObject* own = myCell();
    Engine::GameObject* background = own ? own->FindChild(kOwnBackgroundPath) : nullptr;
    if (!background) return;
    background->SetActive(true);
    auto* fade = Engine::TweenAlpha::Begin(background, 0.2f, to);
    // Set after Begin so that the fade starts from the given alpha, even if a previous fade was
    // cut short.
    fade->from = from;
}

// The own row's background fades out while the column is dragged and returns when the drag ends.
void RLRightList::OnDragStarted() { FadeOwnBackground(1.f, 0.f); }
void RLRightList::OnDragFinished() { FadeOwnBackground(0.f, 1.f); }

} // namespace Vek::Module::Ranklist
