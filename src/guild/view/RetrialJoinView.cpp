/*
 * Lets the player mark two of their heroes and sends the pair to the guild model. Each showing
 * reads the target team from the parameters and then rebuilds the hero records; taps change the
 * records' status and selected_, and confirming reads both back. The team id, the records and the
 * count belong together, so the deferred show handler resets all three before the list is drawn.
 */
#include "guild/view/RetrialJoinView.h"

#include "guild/model/GuildModel.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "guild/view/RetrialHeroList.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"

namespace Vek::Module::Guild {

using UIFormation::FormHeroInfo;

void RetrialJoinView::Awake() {
    if (!services) services = GuildViewServices::current;
    Engine::GameObject* self = GetGameObject();
    BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    BindClick(
        self, "btnConfirm", [this] { OnConfirm(); }, this, "OnConfirm");
    if (RetrialHeroList* list = heroList())
        list->OnClick = [this](const UIFormation::FormHeroPtr& record) { OnClickHero(record); };
    OnDeferShow.Add([this] {
        const int* team =
            parameters && !parameters->empty() ? std::any_cast<int>(&parameters->front()) : nullptr;
        // A missing parameter, or one that is not an int, gives -1, so confirming founds a new
        // team. Team 0 is a real team and is joined.
        groupId_ = team ? *team : -1;
        InitWindow();
    });
    Window::Awake();
}

void RetrialJoinView::InitWindow() {
    selected_ = 0;
    heroes_.clear();
    Hero::UserHeroData* roster = Hero::UserHeroData::instance;
    const std::bitset<256>* used = services && services->model ? &services->model->retrialTabel : nullptr;
    if (roster)
        for (const TrialHeroPtr& hero : TrialOwnHeroes(roster->GetAll(), false, used))
            heroes_.push_back(FormHeroInfo::Create(hero, -1, false));
    if (RetrialHeroList* list = heroList()) list->Show(heroes_);
}

RetrialHeroList* RetrialJoinView::heroList() const {
    return GetGameObject()->GetComponentAt<RetrialHeroList>("heroList");
}

void RetrialJoinView::OnClickHero(const UIFormation::FormHeroPtr& record) {
    TapTrialHero({&heroes_}, record, selected_, kPicks);
}

void RetrialJoinView::OnConfirm() {
    if (!services) return;
    if (selected_ != kPicks) {
        if (services->showSysmsg) services->showSysmsg(kPickMessage);
        return;
    }
    std::vector<std::uint32_t> uids;
    for (const auto& record : heroes_)
        if (record->status() == FormHeroInfo::kSelected && uids.size() < kPicks)
            uids.push_back(record->heroInfo()->uid());
    // The count and the records are checked separately: if fewer than two records were marked, the
    // indexing below would run past the end of uids.
    if (uids.size() != kPicks) return;
    if (GuildModel* model = services->model) {
        if (groupId_ < 0)
            model->CreateTeam(uids[0], uids[1]);
        else
            model->JoinRetrial(static_cast<std::uint32_t>(groupId_), uids[0], uids[1]);
    }
    // The window closes at once and does not wait for the outcome of the request.
    Hide();
}

} // namespace Vek::Module::Guild
