/*
 * Shows one team in a list row and passes the player's clicks on to that team. Assigning a team
 * through source() hooks its OnChange and draws the row, and each later change draws it again;
 * UpdateState refreshes the buttons alone. A team holds a single OnChange callback, so the row
 * clears it before taking another team and when it is destroyed.
 */
#include "guild/view/RetrialTeamItem.h"

#include "guild/model/GuildModel.h"
#include "guild/model/RetrialGroupData.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "guild/view/RetrialPlayerItem.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Guild {
namespace {

std::string Slot(int i) { return "players/player" + std::to_string(i); }

} // namespace

void RetrialTeamItem::Awake() {
    if (!services) services = GuildViewServices::current;
    Engine::GameObject* self = GetGameObject();
    BindClick(
        self, "btnJoin", [this] { OnClickJoin(); }, this, "OnClickJoin");
    BindClick(
        self, "btnFight", [this] { OnClickFight(); }, this, "OnClickFight");
    BindClick(
        self, "btnRaid", [this] { OnRaid(); }, this, "OnRaid");
    MView::Awake();
}

void RetrialTeamItem::OnDestroy() {
    Unfollow();
    MView::OnDestroy();
}

void RetrialTeamItem::Unfollow() {
    if (data_) data_->OnChange = nullptr;
}

void RetrialTeamItem::source(std::shared_ptr<RetrialGroupData> team) {
    // The same team assigned again is not redrawn; its slots only settle into their standing
    // state.
    if (team == data_) {
        for (int i = 0; i < kSlots; ++i)
            if (auto* slot = GetGameObject()->GetComponentAt<RetrialPlayerItem>(Slot(i)))
                slot->UpdateStatus();
        return;
    }
    Unfollow();
    data_ = std::move(team);
    if (data_) {
        // The team can outlive the row, so the callback holds a Ref and does nothing once the row
        // is gone.
        const Engine::Ref<RetrialTeamItem> row(this);
        data_->OnChange = [row] {
            if (RetrialTeamItem* alive = row.Get()) alive->OnTeamChange();
        };
    }
    InitView();
}

void RetrialTeamItem::OnTeamChange() { InitView(); }

void RetrialTeamItem::InitView() {
    if (!data_) return;
    Engine::GameObject* self = GetGameObject();
    // The number shown is one above the id: team 0 reads as 1.
    SetLabel(self, "nameLabel",
             Utils::Localized::Instance().Replace(kTeamText) + std::to_string(data_->id + 1));
    for (int i = 0; i < kSlots; ++i) {
        auto* slot = self->GetComponentAt<RetrialPlayerItem>(Slot(i));
        if (!slot) continue;
        const auto at = static_cast<std::size_t>(i);
        const auto hero = [this](std::size_t k) {
            return k < data_->heroes.size() ? data_->heroes[k] : nullptr;
        };
        // The heroes form one flat list with two per member, so slot 1 takes heroes 2 and 3.
        // Places past the end of either list give null, which the slot draws as absent.
        slot->UpdateView(at < data_->playeres.size() ? data_->playeres[at] : nullptr, hero(2 * at),
                         hero(2 * at + 1), i == data_->playAnim);
    }
    UpdateState();
    // The arrival plays once.
    data_->playAnim = -1;
}

void RetrialTeamItem::UpdateState() {
    if (!data_) return;
    const bool mine = data_->SelfPosition() >= 0;
    const bool fightable = data_->Fightable();
    const bool first = data_->IsFirstTimeRetrial();
    Engine::GameObject* self = GetGameObject();
    // Exactly one of the four parts ends up shown: btnJoin for a player outside the team, btnFight
    // or btnRaid for a member of a team that can fight, depending on whether it is the first time,
    // and the fighted mark for a member of a team that cannot.
    const bool fight = mine && fightable && first;
    const bool raid = mine && fightable && !first;
    SetShown(self, "btnFight", fight);
    SetShown(self, "btnRaid", raid);
    SetShown(self, "btnJoin", !mine);
    SetShown(self, "fighted", !fight && !raid && mine && !fightable);
}

void RetrialTeamItem::OnClickJoin() {
    if (data_) data_->Join();
}

void RetrialTeamItem::OnClickFight() {
    if (data_) data_->Fight();
}

void RetrialTeamItem::OnRaid() {
    if (!data_) return;
    // The raid may finish after the row is destroyed, hence the Ref here too.
    const Engine::Ref<RetrialTeamItem> row(this);
    data_->Raid([row] {
        if (RetrialTeamItem* alive = row.Get()) alive->RaidComplete();
    });
}

// Swaps the button for the mark directly, without asking the team for its state again.
void RetrialTeamItem::RaidComplete() {
    SetShown(GetGameObject(), "btnRaid", false);
    SetShown(GetGameObject(), "fighted", true);
}

} // namespace Vek::Module::Guild
