/*
 * Lets the player rearrange a squad on the nine field cells and choose among the opened
 * formations, then hands the confirmed result to whoever opened the window. The opening request
 * sets up squad_, which holds the working order; taps and arrow moves change squad_ first, and the
 * view then redraws from it. A successful confirm raises closeAdjustAction, where the opening's
 * close function listens.
 */
#include "heroes/formationview/AdjustFormationView.h"

#include "battle/core/data/UnitRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/formation/FormationModel.h"
#include "heroes/formationview/FieldAvatars.h"
#include "heroes/formationview/FormationAvatar.h"
#include "heroes/formationview/FormationHeadIcon.h"
#include "heroes/formationview/FormationView.h"
#include "heroes/formationview/FormationWindowServices.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "widgets/controls/ListSupport.h"
#include "widgets/controls/PagePoints.h"

#include <any>
#include <memory>
#include <utility>

namespace Vek::Module::UIFormation {

namespace {
// Looked up anew on each use and null while no window services exist, so callers check it first.
FormationModel* Model() {
    FormationWindowServices* services = FormationWindowServices::current;
    return services ? services->model.get() : nullptr;
}

// The heroes the squad's records stand for, cell by cell.
Field HeroesOf(const std::array<FormHeroPtr, 9>& cells) {
    Field heroes{};
    for (std::size_t j = 0; j < cells.size(); ++j) heroes[j] = cells[j] ? cells[j]->heroInfo() : nullptr;
    return heroes;
}
} // namespace

// Built from center on the first call and reused afterwards, so the returned reference stays
// valid.
const std::array<FieldPoint, 9>& AdjustFormationView::formationPoint() {
    static const std::array<FieldPoint, 9> points = FieldPoints(center);
    return points;
}

FormationAvatar* AdjustFormationView::avatar(int i) const { return FieldAvatar(*GetGameObject(), i); }

// Id 0 means there is nothing to say, which lets OnConfirm pass its message on without a check.
void AdjustFormationView::Message(int id) const {
    if (id == 0) return;
    if (Hero::HeroWindowServices* shared = Hero::HeroWindowServices::current; shared && shared->showMessage)
        shared->showMessage(id, nullptr);
}

void AdjustFormationView::Awake() {
    Engine::GameObject* root = GetGameObject();
    Hero::OnClick(
        this, root, "closeButton", [this] { Hide(); }, "TOClose");
    Hero::OnClick(
        this, root, "arrowLeft", [this] { MoveLeft(); }, "MoveLeft");
    Hero::OnClick(
        this, root, "arrowRight", [this] { MoveRight(); }, "MoveRight");
    Hero::OnClick(
        this, root, "confirm", [this] { OnConfirm(); }, "OnConfirm");
    Widgets::PagePoints::On(root->FindChild("pager"));
    Window::Awake();
}

void AdjustFormationView::OnDestroy() {
    // The switch's callback captures this view, so it is cancelled before the base class tears the
    // window down.
    switch_.Cancel();
    Window::OnDestroy();
}

void AdjustFormationView::Init() {
    Window::Init();
    OnDeferShow.Add([this] { InitView(); });
}

void AdjustFormationView::InitView() {
    // The pointer form of any_cast yields null for a parameter of another type instead of
    // throwing, and the opening then changes nothing.
    const auto* request =
        parameters && !parameters->empty() ? std::any_cast<SquadOrderRequest>(&parameters->front()) : nullptr;
    FormationModel* model = Model();
    if (!request) return;
    // Each opening follows its own close function, once; an opening left without a
    // confirm hands nothing to the next one's.
    closeAdjustAction.Remove(std::exchange(openingClose_, 0));
    if (request->close)
        openingClose_ = closeAdjustAction.Add([this, close = request->close](std::uint64_t word) {
            closeAdjustAction.Remove(std::exchange(openingClose_, 0));
            close(word);
        });
    if (!model || !squad_.Init(*request, *model)) {
        // An opening without heroes lists none, not the last opening's.
        for (FormationHeadIcon* icon : icons_) icon->GetGameObject()->SetActive(false);
        return;
    }
    Hero::SetLabel(GetGameObject(), "labelSkill", kHint);
    Refresh(nullptr);
    UpdateHeroList();
}

// The order matters: the squad is laid out on the current formation before ShowField reads its
// cells.
void AdjustFormationView::Refresh(const Field* before) {
    Hero::SetLabel(GetGameObject(), "labelName", squad_.current() ? squad_.current()->name() : std::string());
    UpdateArrow();
    SetPages();
    squad_.UpdateField(squad_.currentData());
    ShowField(before);
    ShowPositionEffect();
}

void AdjustFormationView::SetPages() {
    if (auto* pager = GetGameObject()->GetComponentAt<Widgets::PagePoints>("pager")) {
        pager->PageCount(static_cast<int>(squad_.opened().size()));
        pager->CurrentIdx(squad_.currentIndex());
    }
}

// The cast to int matters for an empty list: 0 - 1 gives -1 and the right arrow stays hidden,
// where the unsigned size would wrap to a huge number.
void AdjustFormationView::UpdateArrow() {
    Hero::ShowChild(GetGameObject(), "arrowLeft", squad_.currentIndex() > 0);
    Hero::ShowChild(GetGameObject(), "arrowRight",
                    squad_.currentIndex() < static_cast<int>(squad_.opened().size()) - 1);
}

// The argument is the field to compare with: null on opening, the cells as they stood before a
// tap, or an empty field after a formation switch.
void AdjustFormationView::ShowField(const Field* before) {
    DrawFieldAvatars(*GetGameObject(), HeroesOf(squad_.fieldHeroCache()), formationPoint(), kAvatars, before);
}

void AdjustFormationView::ShowPositionEffect() {
    // All markers are hidden first, since the loop below only turns on those the layout uses;
    // without a layout none remain.
    for (int order = 0; order < kAvatars; ++order)
        Hero::ShowChild(GetGameObject(), "field/place" + std::to_string(order), false);
    const Battle::FormationData* layout = squad_.currentData();
    if (!layout) return;
    for (std::size_t i = 0; i < FormationModel::mapping.size(); ++i) {
        const int p = FormationModel::mapping[i];
        if (p < 0 || static_cast<std::size_t>(p) >= layout->grid.size()) continue;
        // The grid holds the team order that stands at each position. Cell 3 shows position 15, so
        // a 2 there moves marker "field/place2" to the fourth field point.
        const int order = layout->grid[static_cast<std::size_t>(p)];
        // A negative order, or one beyond the squad's size, leaves the cell without a marker.
        if (order < 0 || order >= squad_.maxNum()) continue;
        if (Engine::GameObject* marker = GetGameObject()->FindChild("field/place" + std::to_string(order))) {
            marker->SetLocalPosition({formationPoint()[i].x, formationPoint()[i].y, 0.f});
            marker->SetActive(true);
        }
    }
}

void AdjustFormationView::UpdateHeroList() {
    const std::vector<FormHeroPtr>& records = squad_.UpdateHeroList();
    Engine::GameObject* scroll = GetGameObject()->FindChild(FormationView::kScrollPath);
    Engine::GameObject* templ = GetGameObject()->FindChild(FormationView::kHeadTemplatePath);
    if (scroll && templ)
        for (std::size_t i = icons_.size(); i < records.size(); ++i) {
            auto* icon = FormationHeadIcon::MakeFrom(
                *templ, scroll, [this](FormationHeadIcon* tapped) { OnClickHero(tapped); });
            if (!icon) continue;
            icon->GetGameObject()->SetLocalPosition({62.f + 120.f * static_cast<float>(i), -58.f, 0.f});
            // A list longer than the window scrolls when its template makes it a scroll view.
            Widgets::DragScrollOnto(icon->GetGameObject(), scroll->GetComponent<Engine::UIScrollView>());
            icons_.push_back(icon);
        }
    // Runs over the icons, not the records, so surplus icons from a longer list are hidden and
    // records is never read past its end. A shown record must have a hero, as it is dereferenced
    // unchecked.
    for (std::size_t j = 0; j < icons_.size(); ++j) {
        const bool shown = j < records.size();
        icons_[j]->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        icons_[j]->GetGameObject()->SetName(
            FormationView::HeadName(static_cast<int>(records[j]->heroInfo()->config.id())));
        icons_[j]->source(records[j]);
    }
}

void AdjustFormationView::OnClickHero(FormationHeadIcon* icon) {
    if (!icon || !icon->source()) return;
    // A non-zero result is the id of the message that explains the refusal; nothing is redrawn
    // then.
    if (const int refused = squad_.OnClickHero(icon->source())) {
        Message(refused);
        return;
    }
    // The squad drawn now stands on the layout shown; a pending switch would draw it again.
    switch_.Stop();
    // Copied before UpdateField lays the squad out again, as ShowField needs the old cells beside
    // the new ones.
    const Field before = HeroesOf(squad_.fieldHeroCache());
    UpdateHeroList();
    squad_.UpdateField(squad_.currentData());
    ShowField(&before);
}

// Message and result are handled separately: a message is shown whether or not there is a word.
// Without a word the close function stays registered, so the player can try again.
void AdjustFormationView::OnConfirm() {
    int message = 0;
    const auto word = squad_.Confirm(message);
    Message(message);
    if (word) closeAdjustAction.Invoke(*word);
}

// Checks the same bound that UpdateArrow uses, so a call at the first formation does nothing.
void AdjustFormationView::MoveLeft() {
    if (squad_.currentIndex() > 0) AlterFormation(squad_.currentIndex() - 1);
}

void AdjustFormationView::MoveRight() {
    if (squad_.currentIndex() < static_cast<int>(squad_.opened().size()) - 1)
        AlterFormation(squad_.currentIndex() + 1);
}

// The new layout's name, arrows, page and markers now, the field empty under the switch
// effect; the squad makes its appearance on the new cells a moment later.
void AdjustFormationView::AlterFormation(int index) {
    FormationModel* model = Model();
    if (!model) return;
    // The squad moves first because the name, arrows, page and markers below are read from it.
    squad_.Move(index, *model);
    Hero::SetLabel(GetGameObject(), "labelName", squad_.current() ? squad_.current()->name() : std::string());
    UpdateArrow();
    SetPages();
    ShowPositionEffect();
    // The callback reads the squad when it runs, not when it is queued. The empty field it passes
    // makes every hero count as newly placed.
    switch_.Play(*GetGameObject(), kAvatars, [this] {
        squad_.UpdateField(squad_.currentData());
        const Field none{};
        ShowField(&none);
    });
}

// Renews the offered formations and what depends on their number, the arrows and the pages; the
// name, markers and avatars are not redrawn here.
void AdjustFormationView::ChangeLevel() {
    FormationModel* model = Model();
    if (!model) return;
    squad_.Reoffer(*model);
    UpdateArrow();
    SetPages();
}

void AdjustFormationView::ChangeHeroList() { UpdateHeroList(); }

} // namespace Vek::Module::UIFormation
