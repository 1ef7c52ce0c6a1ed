/*
 * Lets the player fill a formation from two pools of hero records and sends the result off as a
 * trial battle. InitView starts each opening afresh. A tap goes through TapTrialHero, which sets
 * the record statuses; the chosen records sit in the slots of currentHeroes_, UpdateFieldHeroes
 * maps those slots through the formation's grid into fieldHeroCache_, and ShowAvatars draws that
 * cache. The order matters: slots first, then the cache, then the avatars. Changing the formation
 * keeps the chosen heroes and only maps them onto other cells, after a short effect run as a
 * routine.
 */
#include "guild/view/RetrialFormationView.h"

#include "battle/core/data/UnitRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UITweener.h"
#include "guild/model/GuildModel.h"
#include "guild/model/RetrialGroupData.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "guild/view/RetrialHeroList.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formation/FormationModel.h"
#include "heroes/formationview/FormationAvatar.h"
#include "heroes/formationview/FormationWindowServices.h"
#include "widgets/controls/PagePoints.h"

#include <algorithm>

namespace Vek::Module::Guild {
namespace {

using UIFormation::FormHeroInfo;
using UIFormation::FormHeroPtr;

constexpr const char* kIdle = "idle";
constexpr int kFacing = 90;
// The heroes of a changed formation arrive after the change's effect; an arriving hero
// fades in.
constexpr double kAlterWait = 0.3;
constexpr float kFadeInSeconds = 0.6f;

// Plays an effect from its start: shown anew, its particles restarted.
void PlayOnce(Engine::GameObject* effect) {
    // Callers pass lookup results straight in, so a template without the effect is simply skipped.
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
    for (Engine::ParticleSystem* system : effect->GetComponentsInChildren<Engine::ParticleSystem>(true))
        system->Play(false);
}

void FadeIn(Engine::GameObject* object) {
    if (Engine::TweenAlpha* fade = Engine::TweenAlpha::Begin(object, kFadeInSeconds, 1.f)) {
        // The fade has to run from clear to opaque whatever alpha the object had, and setting the
        // value at once keeps the hero from showing at its old alpha before the tween's first
        // step.
        fade->from = 0.f;
        fade->value(0.f);
    }
}

// Null when no window services are current; callers then go on with no formation and no grid data.
UIFormation::FormationModel* Formations() {
    const UIFormation::FormationWindowServices* shared = UIFormation::FormationWindowServices::current;
    return shared ? shared->model.get() : nullptr;
}

void Place(Engine::GameObject* object, UIFormation::FieldPoint point) {
    if (object) object->SetLocalPosition({point.x, point.y, 0.f});
}

} // namespace

// The nine cell positions are worked out from center on the first call and shared by all windows
// of this class from then on.
const std::array<UIFormation::FieldPoint, 9>& RetrialFormationView::formationPoint() {
    static const std::array<UIFormation::FieldPoint, 9> points = UIFormation::FieldPoints(center);
    return points;
}

void RetrialFormationView::Awake() {
    // Services set before Awake are kept; the shared ones are only a fallback.
    if (!services) services = GuildViewServices::current;
    Engine::GameObject* self = GetGameObject();
    BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    BindClick(
        self, "btnConfirm", [this] { OnConfirm(); }, this, "OnConfirm");
    BindClick(
        self, "arrowLeft", [this] { MoveLeft(); }, this, "MoveLeft");
    BindClick(
        self, "arrowRight", [this] { MoveRight(); }, this, "MoveRight");
    Widgets::PagePoints::On(ChildAt(self, "pager"));
    if (RetrialHeroList* list = heroList())
        list->OnClick = [this](const FormHeroPtr& record) { OnClickHero(record); };
    OnDeferShow.Add([this] { InitView(); });
    Window::Awake();
}

// Statuses live in the records, so dropping both lists and dictHeroes_ drops the choices of an
// earlier opening. selected_ must return to 0 together with them, or the limit of six would be
// reached too early.
void RetrialFormationView::InitView() {
    listReinforce_.clear();
    listHeroes_.clear();
    dictHeroes_.clear();
    currentHeroes_ = {};
    fieldHeroCache_ = {};
    selected_ = 0;
    groupData_.reset();
    UIFormation::FormationModel* formations = Formations();
    current_ = formations ? formations->CurrentFormation() : nullptr;
    currentData_ = formations ? formations->CurrentFormationData() : nullptr;
    opened_ = formations ? formations->FormationOpened() : std::vector<const Core::PB::FormationConfig*>{};
    // An index of -1 means the current formation is not among the opened ones: the left arrow
    // hides and a step to the right lands on index 0.
    const auto found = std::find(opened_.begin(), opened_.end(), current_);
    currentIndex_ = found == opened_.end() ? -1 : static_cast<int>(found - opened_.begin());
    // any_cast on a pointer yields null when the first parameter holds another type, so a missing
    // or different parameter leaves groupData_ empty and adds no teammates' heroes.
    if (parameters && !parameters->empty())
        if (const auto* team = std::any_cast<std::shared_ptr<RetrialGroupData>>(&parameters->front());
            team && *team) {
            groupData_ = *team;
            initGroup(*groupData_);
        }
    UpdateInfo();
    UpdateArrow();
    UpdateHeroView();
    // initGroup has to come before this, because the shown list starts with a copy of
    // listReinforce_.
    UpdateHeroList();
    ShowPositionEffect();
    if (auto* pager = GetGameObject()->GetComponentAt<Widgets::PagePoints>("pager")) {
        pager->PageCount(static_cast<int>(opened_.size()));
        pager->CurrentIdx(currentIndex_);
    }
}

// team.heroes holds two entries per player, so player i owns indexes 2i and 2i + 1: player 2
// brings entries 4 and 5. The player's own pair is skipped, since his heroes come from the roster
// instead. The index k goes into the record, and empty or missing entries leave gaps in the
// numbering rather than shifting it.
void RetrialFormationView::initGroup(const RetrialGroupData& team) {
    const int self = team.SelfPosition();
    for (std::size_t i = 0; i < team.playeres.size(); ++i) {
        if (static_cast<int>(i) == self) continue;
        for (std::size_t k = 2 * i; k < 2 * i + 2; ++k)
            if (k < team.heroes.size() && team.heroes[k])
                listReinforce_.push_back(FormHeroInfo::Create(team.heroes[k], static_cast<int>(k), false));
    }
}

void RetrialFormationView::UpdateInfo() {
    SetLabel(GetGameObject(), "labelName", current_ ? current_->name() : std::string());
    SetLabel(GetGameObject(), "labelSkill", std::string());
}

void RetrialFormationView::UpdateArrow() {
    SetShown(GetGameObject(), "arrowLeft", currentIndex_ > 0);
    SetShown(GetGameObject(), "arrowRight", currentIndex_ < static_cast<int>(opened_.size()) - 1);
}

void RetrialFormationView::Step(int by) {
    const int to = currentIndex_ + by;
    // Stepping stops at both ends instead of wrapping round.
    if (to < 0 || to >= static_cast<int>(opened_.size())) return;
    currentIndex_ = to;
    current_ = opened_[static_cast<std::size_t>(to)];
    UIFormation::FormationModel* formations = Formations();
    // The grid data must change together with current_: the name and the confirmed id come from
    // one, the cell layout from the other. Null data leaves the field without heroes or markers.
    currentData_ = formations && current_ ? formations->GetFormationData(current_->id()) : nullptr;
    AlterFormation();
}

void RetrialFormationView::MoveLeft() { Step(-1); }

void RetrialFormationView::MoveRight() { Step(1); }

void RetrialFormationView::AlterFormation() {
    // A second step during the wait replaces the first routine, whose late ShowAvatars would
    // otherwise play the arrival twice.
    StopRoutine(alter_);
    alter_ = StartRoutine(AlterRoutine());
}

Engine::Routine RetrialFormationView::AlterRoutine() {
    UpdateInfo();
    UpdateArrow();
    if (auto* pager = GetGameObject()->GetComponentAt<Widgets::PagePoints>("pager"))
        pager->CurrentIdx(currentIndex_);
    PlayOnce(ChildAt(GetGameObject(), "field/effectAlter"));
    ShowPositionEffect();
    // The avatars still stand on the old formation's cells, so they stay hidden until the wait is
    // over.
    for (int k = 0; k < kMaxHeroes; ++k)
        SetShown(GetGameObject(), "field/heroes/hero" + std::to_string(k), false);
    co_await Engine::WaitSeconds{kAlterWait};
    UpdateFieldHeroes();
    // Every hero arrives anew on a changed formation.
    const Field none{};
    // An all-empty Field differs from every filled cell, which is how ShowAvatars comes to treat
    // each hero as new.
    ShowAvatars(&none);
}

// TapTrialHero updates the statuses and selected_; this method then brings the slots into line
// with them. Full and Ignored return before the slots or the field are touched.
void RetrialFormationView::OnClickHero(const FormHeroPtr& record) {
    if (!record) return;
    switch (TapTrialHero({&listReinforce_, &listHeroes_}, record, selected_, kMaxHeroes)) {
        case TrialTap::Full:
            if (services && services->showSysmsg) services->showSysmsg(kFullMessage);
            return;
        case TrialTap::Chosen:
            // A choice is only granted while selected_ is below kMaxHeroes, so a slot is normally
            // free. Which one is taken hardly matters, as the slots are sorted again before they
            // are drawn.
            if (const auto slot = std::find(currentHeroes_.begin(), currentHeroes_.end(), nullptr);
                slot != currentHeroes_.end())
                *slot = record;
            break;
        case TrialTap::Released:
            // Records are matched by pointer, so a teammate's copy of the same hero is never
            // mistaken for the released one.
            std::replace(currentHeroes_.begin(), currentHeroes_.end(), record, FormHeroPtr{});
            break;
        case TrialTap::Ignored:
            return;
    }
    resort_ = true;
    // A formation change still waiting would fade all heroes in again after this tap. Stopping it
    // is enough, because ShowAvatars switches the avatars it had hidden back on.
    StopRoutine(alter_);
    AdjustHeroes();
}

void RetrialFormationView::AdjustHeroes() {
    // Copied first, because UpdateFieldHeroes overwrites the cache and ShowAvatars needs the old
    // cells to tell which heroes are new.
    const Field before = fieldHeroCache_;
    UpdateHeroList();
    UpdateFieldHeroes();
    ShowAvatars(&before);
}

RetrialHeroList* RetrialFormationView::heroList() const {
    return GetGameObject()->GetComponentAt<RetrialHeroList>("heroList");
}

void RetrialFormationView::UpdateHeroList() {
    listHeroes_.clear();
    if (Hero::UserHeroData* roster = Hero::UserHeroData::instance)
        for (const TrialHeroPtr& hero : TrialOwnHeroes(roster->GetAll(), true, nullptr)) {
            // The list is rebuilt after every tap, but a hero keeps one record per uid for the
            // whole opening. A fresh record would lose its status and no longer match the pointer
            // held in currentHeroes_.
            FormHeroPtr& record = dictHeroes_[hero->uid()];
            if (!record) record = FormHeroInfo::Create(hero, -1, false);
            listHeroes_.push_back(record);
        }
    TrialRecords shown = listReinforce_;
    shown.insert(shown.end(), listHeroes_.begin(), listHeroes_.end());
    if (RetrialHeroList* list = heroList()) list->Show(std::move(shown));
}

void RetrialFormationView::UpdateFieldHeroes() {
    if (resort_) {
        std::stable_sort(currentHeroes_.begin(), currentHeroes_.end(),
                         [](const FormHeroPtr& a, const FormHeroPtr& b) {
                             // Empty slots go last, and two empty ones compare equal, as a strict
                             // ordering requires. Slots with formation values 30, empty, 10 become
                             // 10, 30, empty.
                             if (!a || !b) return a && !b;
                             return a->heroInfo()->config.formation() < b->heroInfo()->config.formation();
                         });
        resort_ = false;
    }
    fieldHeroCache_ = {};
    if (!currentData_) return;
    // Two lookups lead from a cell to its hero: mapping turns cell c into grid index g, and the
    // grid entry there names a slot. Entries outside 0 to 5 mean the formation does not use that
    // cell, which stays empty.
    for (std::size_t c = 0; c < fieldHeroCache_.size(); ++c) {
        const int g = UIFormation::FormationModel::mapping[c];
        if (g < 0 || static_cast<std::size_t>(g) >= currentData_->grid.size()) continue;
        const int slot = currentData_->grid[static_cast<std::size_t>(g)];
        if (slot >= 0 && slot < kMaxHeroes)
            fieldHeroCache_[c] = currentHeroes_[static_cast<std::size_t>(slot)];
    }
}

// k counts filled cells, not slots. With cells 1 and 4 filled, avatars 0 and 1 are used; filling
// cell 0 as well moves those heroes to avatars 1 and 2.
void RetrialFormationView::ShowAvatars(const Field* before) {
    Engine::GameObject* self = GetGameObject();
    int k = 0;
    for (std::size_t c = 0; c < fieldHeroCache_.size() && k < kMaxHeroes; ++c) {
        const FormHeroPtr& record = fieldHeroCache_[c];
        if (!record) continue;
        const std::string n = std::to_string(k);
        // Newness is judged by cell, so a hero who stays put does not replay his effect when his
        // avatar number shifts, while one moved to another cell by the sort does.
        const bool arriving = before && (*before)[c] != record;
        if (auto* avatar = self->GetComponentAt<UIFormation::FormationAvatar>("field/heroes/hero" + n)) {
            avatar->GetGameObject()->SetActive(true);
            avatar->UpdateView(*record->heroInfo(), kIdle, kFacing, true, "");
            Place(avatar->GetGameObject(), formationPoint()[c]);
            if (arriving) FadeIn(avatar->GetGameObject());
        }
        Engine::GameObject* effect = ChildAt(self, "field/effectOnField/e" + n);
        Place(effect, formationPoint()[c]);
        if (arriving)
            PlayOnce(effect);
        else if (effect)
            effect->SetActive(false);
        ++k;
    }
    // Avatars and effects beyond the last filled cell may still show a released hero, so they are
    // hidden.
    for (; k < kMaxHeroes; ++k) {
        SetShown(self, "field/heroes/hero" + std::to_string(k), false);
        SetShown(self, "field/effectOnField/e" + std::to_string(k), false);
    }
}

void RetrialFormationView::UpdateHeroView() {
    UpdateFieldHeroes();
    // With no earlier field to compare, nobody counts as arriving: the heroes appear without a
    // fade and the placement effects stay off.
    ShowAvatars(nullptr);
}

void RetrialFormationView::ShowPositionEffect() {
    Engine::GameObject* self = GetGameObject();
    // All markers are hidden first, since the new formation may leave some slots without a cell.
    for (int k = 0; k < kMaxHeroes; ++k) SetShown(self, "field/effectPosition/p" + std::to_string(k), false);
    if (!currentData_) return;
    for (std::size_t c = 0; c < UIFormation::FormationModel::mapping.size(); ++c) {
        const int g = UIFormation::FormationModel::mapping[c];
        if (g < 0 || static_cast<std::size_t>(g) >= currentData_->grid.size()) continue;
        const int entry = currentData_->grid[static_cast<std::size_t>(g)];
        if (entry < 0 || entry >= kMaxHeroes) continue;
        // The marker is numbered by slot, not by cell: a cell whose grid entry is 2 gets p2,
        // whether or not a hero stands there.
        Engine::GameObject* marker = ChildAt(self, "field/effectPosition/p" + std::to_string(entry));
        Place(marker, formationPoint()[c]);
        if (marker) marker->SetActive(true);
    }
}

void RetrialFormationView::OnConfirm() {
    if (!services) return;
    // The field decides, not the list: heroes chosen into slots the formation gives no cell would
    // not count.
    if (std::none_of(fieldHeroCache_.begin(), fieldHeroCache_.end(),
                     [](const FormHeroPtr& r) { return r != nullptr; })) {
        if (services->showSysmsg) services->showSysmsg(kEmptyMessage);
        return;
    }
    // Teammates' heroes travel as a bit mask over their index in the team: entries 2 and 5 give 4
    // + 32 = 36. The bound of 32 keeps the shift within the word.
    std::uint32_t heroselect = 0;
    for (const FormHeroPtr& record : listReinforce_)
        if (record->status() == FormHeroInfo::kSelected && record->reinforceId() < 32)
            heroselect |= 1u << record->reinforceId();
    // The player's own heroes are sent by uid, as they have no place in the team's numbering.
    std::vector<std::uint32_t> heroself;
    for (const FormHeroPtr& record : listHeroes_)
        if (record->status() == FormHeroInfo::kSelected) heroself.push_back(record->heroInfo()->uid());
    const std::uint32_t formation = current_ ? static_cast<std::uint32_t>(current_->id()) : 0;
    const std::uint32_t team = groupData_ ? groupData_->id : 0;
    // The shift binds tighter than the or, so the team id sits above the low 16 bits that carry
    // the formation id: formation 3 and team 2 give 131075.
    if (services->model)
        services->model->RetrialBattle(heroselect, std::move(heroself), formation | team << 16);
    Hide();
}

} // namespace Vek::Module::Guild
