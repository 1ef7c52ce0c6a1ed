/*
 * Lets the player pick heroes and a formation and hands both to the model on confirm. InitView
 * copies the model's state into members; taps and arrows change only these copies, and the drawing
 * methods work from them. The team and the formation's data give the field, which is cached so
 * that the next draw can tell which heroes are new on their cells. The mediator calls in when the
 * roster, level or main hero changes, and a switch of formation draws its heroes after a delay.
 */
#include "heroes/formationview/FormationView.h"

#include "battle/core/data/UnitRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formationview/FieldAvatars.h"
#include "heroes/formationview/FormationAvatar.h"
#include "heroes/formationview/FormationHeadIcon.h"
#include "heroes/formationview/FormationMediator.h"
#include "heroes/formationview/FormationWindowServices.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "ui/framework/GuideHooks.h"
#include "widgets/controls/ListSupport.h"
#include "widgets/controls/PagePoints.h"

#include <algorithm>

namespace Vek::Module::UIFormation {

Core::Hook<FormationWindowServices*> FormationWindowServices::current{"FormationWindowServices.current"};

namespace {
constexpr const char* kFormationIdle = "idle";
constexpr int kFormationFacing = 90;

// May be null, so callers check the result before they use it.
FormationWindowServices* Services() { return FormationWindowServices::current; }
// The roster given to the hero windows goes before the global one; the result can still be null.
Hero::UserHeroData* Roster() {
    Hero::HeroWindowServices* shared = Hero::HeroWindowServices::current;
    return shared && shared->roster ? shared->roster : Hero::UserHeroData::instance;
}
void Message(int id) {
    if (Hero::HeroWindowServices* shared = Hero::HeroWindowServices::current; shared && shared->showMessage)
        shared->showMessage(id, nullptr);
}
void PlaceFigureAt(Engine::GameObject* node, FieldPoint at) {
    if (node) node->SetLocalPosition({at.x, at.y, 0.f});
}
// Compares pointers, so another object with the same hero id does not count as held. A null hero
// would match an empty slot.
bool Holds(const Team& team, const HeroPtr& hero) {
    return std::find(team.begin(), team.end(), hero) != team.end();
}
} // namespace

// Computed once on the first call and shared by every window, as the centre is fixed.
const std::array<FieldPoint, 9>& FormationView::formationPoint() {
    static const std::array<FieldPoint, 9> points = FieldPoints(center);
    return points;
}

Engine::GameObject* FormationView::Part(const std::string& path) const {
    return GetGameObject()->FindChild(path);
}

FormationAvatar* FormationView::avatar(int i) const { return FieldAvatar(*GetGameObject(), i); }
FormationAvatar* FormationView::reinforceAvatar() const {
    return GetGameObject()->GetComponentAt<FormationAvatar>("field/reinforce");
}
FormationAvatar* FormationView::siegeAvatar() const {
    return GetGameObject()->GetComponentAt<FormationAvatar>("field/siege");
}

FormationModel* FormationView::Model() const {
    FormationWindowServices* services = Services();
    return services ? services->model.get() : nullptr;
}

void FormationView::Awake() {
    Engine::GameObject* root = GetGameObject();
    Hero::OnClick(
        this, root, "closeButton", [this] { Hide(); }, "TOClose");
    Hero::OnClick(
        this, root, "arrowLeft", [this] { MoveLeft(); }, "MoveLeft");
    Hero::OnClick(
        this, root, "arrowRight", [this] { MoveRight(); }, "MoveRight");
    Hero::OnClick(
        this, root, "confirm", [this] { OnConfirm(); }, "OnConfirm");
    Hero::OnClick(
        this, root, "btndis", [this] { OnClickDisrelief(); }, "OnClickDisrelief");
    Widgets::PagePoints::On(Part("pager"));
    Window::Awake();
}

FormationView::FormationView() = default;
// A copy takes over the base state only; the window's own members start from their defaults.
FormationView::FormationView(const FormationView& other) : CloneableComponent(other) {}
FormationView::~FormationView() = default;

void FormationView::Init() {
    Window::Init();
    // The model is read when the window is shown, not here, so the copies start from its state at
    // that moment.
    OnDeferShow.Add([this] { InitView(); });
}

void FormationView::Start() {
    Window::Start();
    Hero::UserHeroData* roster = Roster();
    FormationWindowServices* services = Services();
    mediator_ = std::make_unique<FormationMediator>(*this, roster ? roster->mHeroListSignal : nullptr,
                                                    services ? services->mainHeroChange.get() : nullptr,
                                                    services ? services->levelChange.get() : nullptr);
}

void FormationView::OnDestroy() {
    // The pending timer would otherwise draw on a window that is gone.
    switch_.Cancel();
    // Goes before the lists are cleared, so no signal can rebuild them during the teardown.
    mediator_.reset();
    records_.clear();
    icons_.clear();
    Window::OnDestroy();
}

void FormationView::InitView() {
    FormationModel* model = Model();
    if (!model) return;
    current_ = model->CurrentFormation();
    currentData_ = model->CurrentFormationData();
    opened_ = model->FormationOpened();
    currentHeroes_ = model->CurrentHeroes();
    // An index of -1 stands for a current formation that is not among the opened ones.
    const auto found = std::find(opened_.begin(), opened_.end(), current_);
    currentIndex_ = found == opened_.end() ? -1 : static_cast<int>(found - opened_.begin());
    // The pairing and the workshop unit must be read before the draws below: the list leaves out
    // the reinforcement and marks the chief, and the extras show the reinforcement and the siege
    // unit.
    ReadPairing();
    ReadWorkshop();
    Hero::ShowChild(GetGameObject(), "btndis", chief_ != nullptr);
    UpdateInfo();
    UpdateArrow();
    UpdateHeroView();
    UpdateHeroList();
    ShowPositionEffect();
    SetPages();
}

void FormationView::ReadPairing() {
    FormationWindowServices* services = Services();
    chief_ = services && services->mainHero ? services->mainHero() : nullptr;
    reinfor_ = services && services->succorHero ? services->succorHero() : nullptr;
}

void FormationView::ReadWorkshop() {
    FormationWindowServices* services = Services();
    std::optional<std::string> name;
    const int v = services && services->workShopHero ? services->workShopHero(name) : 0;
    // Taken before the early returns, so a new name is kept even when the unit itself has not
    // changed.
    siegeName_ = name.value_or("");
    if (v < 1) {
        siegeLevel_ = 0;
        siegeInfo_.reset();
        return;
    }
    // Packs id and level the way the service does, level above bit 16: id 7 at level 13 is 13 *
    // 65536 + 7 = 851975. An equal value keeps the present object instead of creating another.
    const int known = siegeInfo_ ? (static_cast<int>(siegeInfo_->config.id()) | siegeLevel_ << 16) : -1;
    if (siegeInfo_ && v == known) return;
    siegeInfo_ = Hero::HeroInfo::CreateInstance(v & 0xFFFF);
    siegeLevel_ = static_cast<int>(static_cast<unsigned>(v) >> 16);
}

void FormationView::SetPages() {
    if (auto* pager = GetGameObject()->GetComponentAt<Widgets::PagePoints>("pager")) {
        pager->PageCount(static_cast<int>(opened_.size()));
        pager->CurrentIdx(currentIndex_);
    }
}

void FormationView::WriteBattlePoints() {
    // Summed in 64 bits; empty slots and heroes without properties add nothing.
    std::int64_t total = 0;
    for (const HeroPtr& hero : currentHeroes_)
        if (hero && hero->heroProp) total += hero->heroProp->BattlePoints();
    Hero::SetLabel(GetGameObject(), "labelBP", std::to_string(total));
}

void FormationView::UpdateInfo() {
    Hero::SetLabel(GetGameObject(), "labelName", current_ ? current_->name() : std::string());
    WriteBattlePoints();
}

void FormationView::UpdateArrow() {
    // With index -1 and three opened formations the left arrow is hidden and the right one shown,
    // and a step right then lands on the first formation.
    Hero::ShowChild(GetGameObject(), "arrowLeft", currentIndex_ > 0);
    Hero::ShowChild(GetGameObject(), "arrowRight", currentIndex_ < static_cast<int>(opened_.size()) - 1);
}

void FormationView::UpdateFieldHeroes() {
    // Until a tap changes the team, its heroes keep the order the model gave them. Sorting comes
    // first because the field is built from the sorted team.
    if (resort_) FormationModel::SortTeam(currentHeroes_);
    fieldHeroCache_ = FormationModel::FieldOf(currentData_, currentHeroes_);
}

void FormationView::ShowFieldAvatars(const Field* before) {
    DrawFieldAvatars(*GetGameObject(), fieldHeroCache_, formationPoint(), static_cast<int>(Team{}.size()),
                     before);
}

// A full redraw without any fade, as opposed to AdjustHeroes, which compares with the field
// before.
void FormationView::UpdateHeroView() {
    UpdateFieldHeroes();
    ShowFieldAvatars(nullptr);
    LayoutExtra();
}

// Collects the extra figures that are shown and spaces them as one row, so a lone figure stands on
// the point itself and two stand on either side of it. It counts heroes in the cached field, so
// UpdateFieldHeroes has to run first.
void FormationView::LayoutExtra() {
    std::vector<Engine::GameObject*> extras;
    if (FormationAvatar* view = reinforceAvatar()) {
        view->GetGameObject()->SetActive(reinfor_ != nullptr);
        if (reinfor_) {
            view->UpdateView(*reinfor_, kFormationIdle, kFormationFacing, true, "");
            extras.push_back(view->GetGameObject());
        }
    }
    const auto reds = std::count_if(fieldHeroCache_.begin(), fieldHeroCache_.end(),
                                    [](const HeroPtr& hero) { return hero && hero->isRedHero(); });
    // The siege unit needs at least five red heroes on the field as well as a workshop unit.
    const bool siege = reds > 4 && siegeInfo_;
    if (FormationAvatar* view = siegeAvatar()) {
        view->GetGameObject()->SetActive(siege);
        if (siege) {
            view->UpdateView(*siegeInfo_, kFormationIdle, kFormationFacing, true,
                             WorkshopSuffix(siegeLevel_));
            // Must follow UpdateView, which has just written the name from the unit's
            // configuration into the label.
            view->Name(siegeName_, siegeInfo_->color());
            extras.push_back(view->GetGameObject());
        }
    }
    const std::vector<FieldPoint> points =
        ExtraPoints(static_cast<int>(extras.size()), extraPoint, extraPadding);
    for (std::size_t i = 0; i < extras.size(); ++i) PlaceFigureAt(extras[i], points[i]);
}

void FormationView::ShowPositionEffect() {
    // Markers of places the layout keeps off the field stay hidden.
    for (int order = 0; order < static_cast<int>(Team{}.size()); ++order)
        Hero::ShowChild(GetGameObject(), "field/place" + std::to_string(order), false);
    // Without formation data the markers stay hidden, as the loop above left them.
    if (!currentData_) return;
    for (std::size_t i = 0; i < FormationModel::mapping.size(); ++i) {
        // The mapping turns cell i of the screen into an index of the formation's grid, and the
        // grid value there is the number of the marker to place on that cell. Indexes outside the
        // grid and values outside 0 to 4 put no marker on it.
        const int p = FormationModel::mapping[i];
        if (p < 0 || static_cast<std::size_t>(p) >= currentData_->grid.size()) continue;
        const int order = currentData_->grid[static_cast<std::size_t>(p)];
        if (order < 0 || order > 4) continue;
        Engine::GameObject* marker = Part("field/place" + std::to_string(order));
        PlaceFigureAt(marker, formationPoint()[i]);
        if (marker) marker->SetActive(true);
    }
}

void FormationView::UpdateHeroList() {
    Hero::UserHeroData* roster = Roster();
    if (!roster) return;
    // Compared by id below, so other copies of the reinforcement are kept out of the list too.
    const HeroPtr reinforcement = reinfor_;
    listHeroes_ = roster->GetAll(
        [reinforcement](const Hero::HeroInfo& hero) {
            if (hero.state() == Hero::HeroState::Exit_Team) return false;
            return !reinforcement || hero.config.id() != reinforcement->config.id();
        },
        true, nullptr);
    // Marks left from the last build would drop every hero listed then.
    bitTable_.reset();
    std::stable_sort(listHeroes_.begin(), listHeroes_.end(), [](const HeroPtr& a, const HeroPtr& b) {
        // Lower priority values come first, and among equals the higher id.
        if (a->FormationPrio() != b->FormationPrio()) return a->FormationPrio() < b->FormationPrio();
        return a->config.id() > b->config.id();
    });
    // Keeps the first hero for each table slot, so the sort above decides which of several copies
    // of a hero is listed. The mark is the id modulo the table's size, which keeps the index in
    // range.
    std::erase_if(listHeroes_, [this](const HeroPtr& hero) {
        const std::size_t id = hero->config.id() % bitTable_.size();
        if (bitTable_.test(id)) return true;
        bitTable_.set(id);
        return false;
    });
    // Icons are only added, never removed: with 8 icons and 10 heroes two more are made, and with
    // 6 heroes two are hidden further down.
    Engine::GameObject* scroll = Part(kScrollPath);
    Engine::GameObject* templ = Part(kHeadTemplatePath);
    if (scroll && templ)
        for (std::size_t i = icons_.size(); i < listHeroes_.size(); ++i) {
            auto* icon = FormationHeadIcon::MakeFrom(
                *templ, scroll, [this](FormationHeadIcon* tapped) { OnClickHero(tapped); });
            if (!icon) continue;
            // Icons stand 120 apart, the first at x 62 and the third at 302. Their place depends
            // on the index alone, so it stays right when they are reused.
            icon->GetGameObject()->SetLocalPosition({62.f + 120.f * static_cast<float>(i), -58.f, 0.f});
            Widgets::DragScrollOnto(icon->GetGameObject(), scroll->GetComponent<Engine::UIScrollView>());
            icons_.push_back(icon);
        }
    // One record per icon, so both can be indexed by j even if icons could not be made for some
    // heroes.
    records_.resize(icons_.size());
    for (std::size_t j = 0; j < icons_.size(); ++j) {
        FormationHeadIcon* icon = icons_[j];
        // Icons of a longer list before are hidden: their records name heroes no longer listed.
        icon->GetGameObject()->SetActive(j < listHeroes_.size());
        if (j >= listHeroes_.size()) continue;
        const HeroPtr& hero = listHeroes_[j];
        records_[j] = FormHeroInfo::Create(hero, -1, hero == chief_);
        // Set before the icon gets the record, so the icon draws once with the final status.
        records_[j]->status(Holds(currentHeroes_, hero) ? FormHeroInfo::kSelected : FormHeroInfo::kFree);
        // Icons are reused for other heroes as the list changes, so the name is renewed with each
        // build.
        icon->GetGameObject()->SetName(HeadName(static_cast<int>(hero->config.id())));
        icon->source(records_[j]);
    }
}

void FormationView::OnClickHero(FormationHeadIcon* icon) {
    if (!icon || !icon->source() || !icon->source()->heroInfo()) return;
    const HeroPtr hero = icon->source()->heroInfo();
    // Played before the checks, so the chief and a hero who finds the team full speak as well.
    PlayVoice(*hero);
    // The chief can be neither added nor taken out by a tap.
    if (chief_ && hero->config.id() == chief_->config.id()) {
        Message(kChiefMessage);
        return;
    }
    const auto held = std::find(currentHeroes_.begin(), currentHeroes_.end(), hero);
    if (held != currentHeroes_.end()) {
        // Only empties the slot; the sort in UpdateFieldHeroes orders the team again.
        held->reset();
    } else {
        const auto empty = std::find(currentHeroes_.begin(), currentHeroes_.end(), nullptr);
        if (empty == currentHeroes_.end()) {
            Message(kTeamFullMessage);
            return;
        }
        *empty = hero;
    }
    resort_ = true;
    // A pending appearance would draw the whole team as new; AdjustHeroes draws the field now
    // instead.
    switch_.Stop();
    AdjustHeroes();
}

void FormationView::PlayVoice(const Hero::HeroInfo& hero) {
    const std::string key = hero.HeroAudioClip();
    // The same clip is not started twice in a row, so taking a hero out right after adding it
    // stays silent.
    if (key == oldKey_) return;
    oldKey_ = key;
    FormationWindowServices* services = Services();
    voice_.Play(key, services ? services->audioSystem.get() : nullptr, *this);
}

void FormationView::AdjustHeroes() {
    // Copied because UpdateFieldHeroes overwrites the cache, and the draw needs both fields to
    // find the heroes new on their cells.
    const Field before = fieldHeroCache_;
    UpdateHeroList();
    UpdateFieldHeroes();
    ShowFieldAvatars(&before);
    WriteBattlePoints();
}

void FormationView::MoveLeft() {
    if (currentIndex_ <= 0) return;
    --currentIndex_;
    AlterFormation();
}

void FormationView::MoveRight() {
    // Also holds for an empty list: its last index counts as -1, so an index of -1 goes no
    // further.
    if (currentIndex_ >= static_cast<int>(opened_.size()) - 1) return;
    ++currentIndex_;
    AlterFormation();
}

// The switch: the new layout's markers and the switch effect now, the field empty; the
// heroes make their appearance on it a moment later.
void FormationView::AlterFormation() {
    // Ends a switch still running, so quick taps on the arrows leave one pending appearance, that
    // of the last formation.
    switch_.Stop();
    FormationModel* model = Model();
    current_ = opened_[static_cast<std::size_t>(currentIndex_)];
    currentData_ = model && current_ ? model->GetFormationData(current_->id()) : nullptr;
    UpdateInfo();
    UpdateArrow();
    if (auto* pager = GetGameObject()->GetComponentAt<Widgets::PagePoints>("pager"))
        pager->CurrentIdx(currentIndex_);
    ShowPositionEffect();
    switch_.Play(*GetGameObject(), static_cast<int>(Team{}.size()), [this] {
        // An empty field, not null: every hero then counts as new on its cell and fades in, where
        // null would draw them whole.
        const Field before{};
        // Done when the pause ends, not before it, so the cache holds the old layout until then. A
        // tap during the pause compares with that layout.
        UpdateFieldHeroes();
        ShowFieldAvatars(&before);
        LayoutExtra();
    });
}

void FormationView::OnConfirm() {
    // Hands over the edited copy with formation id 0 when there is no current one.
    if (FormationModel* model = Model()) model->ConfirmTeam(currentHeroes_, current_ ? current_->id() : 0);
}

// Renews only the formations to page through; the formation on show and its field stay as drawn.
void FormationView::ChangeLevel() {
    if (FormationModel* model = Model()) opened_ = model->FormationOpened();
    UpdateArrow();
    SetPages();
}

void FormationView::MainChange() {
    // Read first, because the button, the list and the extras below all depend on the new pairing.
    // The team being edited is kept.
    ReadPairing();
    Hero::ShowChild(GetGameObject(), "btndis", chief_ != nullptr);
    UpdateHeroList();
    UpdateHeroView();
}

void FormationView::OnClickDisrelief() {
    Hero::HeroWindowServices* shared = Hero::HeroWindowServices::current;
    if (!shared || !shared->showMessage) return;
    // The callback captures nothing of this window and asks for the services again, so it can run
    // after the window is gone. It does nothing when there is no main hero by then.
    shared->showMessage(kDissolveMessage, [] {
        FormationWindowServices* services = Services();
        if (!services || !services->mainHero || !services->mainHero()) return;
        if (services->reforceSelect) services->reforceSelect(0, 0);
    });
}

void FormationView::setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) {
    for (UI::IQuideView* view : views) {
        // The id is used as an index into the hero icons. Outside that range the view gets no
        // object but is still bound to its step.
        const int index = view->varId();
        if (index >= 0 && index < static_cast<int>(icons_.size()))
            view->sObject(UI::ScenarioObject::Of(icons_[static_cast<std::size_t>(index)]->GetGameObject()));
        vo.BindView(view->Step(), *view);
    }
}

} // namespace Vek::Module::UIFormation
