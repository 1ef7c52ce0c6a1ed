/*
 * Drives the picking of a strategy card around selected_. A toggle message only sets a flag;
 * LateUpdate then lets Pick compare the cells' toggles and choose, swap or drop the card, which
 * switches between hint and panel and hands the card to the large cell. The large cell comes from
 * a template load that may finish after a pick, so both PlaceLargeCard and Pick pass the picked
 * card on. Using a card only sends a request; PlayCard later locks the toggles, animates and
 * closes the window.
 */
#include "nationwar/map/NationWarStrategyView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "nationwar/cards/StrategyCardCell.h"
#include "nationwar/cards/StrategyCardList.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarService.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuServices.h"

#include <algorithm>
#include <string>

namespace Vek::Module::NationWar {
namespace {

// The lengths the window's states run when its template gives none.
struct DefaultState {
    const char* path;
    float seconds;
    bool loop;
};
// Idle is the one state that loops; the others run once. Play lasts 1.2 seconds, shorter than the
// kCloseSeconds wait of 1.5, so with this default it ends before the window closes.
constexpr DefaultState kDefaultStates[] = {{NationWarStrategyView::kShowState, 0.3f, false},
                                           {NationWarStrategyView::kHideState, 0.3f, false},
                                           {NationWarStrategyView::kIdleState, 1.f, true},
                                           {NationWarStrategyView::kPlayState, 1.2f, false}};

// The cards stand in a row from the template's place.
constexpr float kCellStep = 130.f;

} // namespace

// Looked up on every call because PlaceLargeCard replaces the object. It is null while no large
// card stands under "main", so callers check it.
StrategyCardCell* NationWarStrategyView::cardCell() const {
    return GetGameObject()->GetComponentAt<StrategyCardCell>("main/cardCell");
}

Engine::Animator* NationWarStrategyView::cardAnimator() const {
    return GetGameObject()->GetComponentAt<Engine::Animator>("main");
}

void NationWarStrategyView::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"buyFoodButton", [this] { OnClickBuyFood(); }}, {"CloseButton", [this] { Close(); }}});
    RegisterMessage(StrategyCardCell::kToggleMessage, [this](const std::any&) { OnToggleCard(); });
    if (Engine::GameObject* main = mainGO()) {
        Engine::Animator* animator = main->GetComponent<Engine::Animator>();
        if (!animator) animator = main->AddComponent<Engine::Animator>();
        for (const DefaultState& state : kDefaultStates)
            if (!animator->states.count(Engine::Animator::StringToHash(state.path)))
                animator->AddState(state.path, state.seconds, state.loop);
    }
    // The large card only displays the pick, so it must not take part in toggling.
    if (StrategyCardCell* large = cardCell()) large->toggleEnabled = false;
    if (auto* container = GetGameObject()->GetComponentAt<Engine::UIWidget>("main/container"))
        container->alpha(0.f);
    // The item is the pattern that SetCards copies, so it stays hidden and each copy is activated
    // on its own.
    if (Engine::GameObject* item = GetGameObject()->FindChild("cardList/item")) item->SetActive(false);
    HideEffects();
    Window::Awake();
}

void NationWarStrategyView::Init() {
    Window::Init();
    if (!menuManager || !menuManager->templateSource) {
        Core::Debugger::LogWarning("NationWarStrategyView: no template source for the large card");
        return;
    }
    // The load may finish after the window is gone. The callback therefore holds a Ref instead of
    // a bare this and does nothing when the Ref yields null.
    menuManager->templateSource->Load(kLargeCardTemplate, [self = Engine::Ref<NationWarStrategyView>(this)](
                                                              const std::string&, Engine::GameObject* made) {
        if (NationWarStrategyView* view = self.Get()) view->PlaceLargeCard(made);
    });
}

void NationWarStrategyView::PlaceLargeCard(const Engine::GameObject* cardTemplate) {
    Engine::GameObject* main = mainGO();
    if (!cardTemplate || !main) {
        Core::Debugger::LogWarning(std::string("NationWarStrategyView: no large card, template ") +
                                   kLargeCardTemplate + (cardTemplate ? " loaded" : " missing"));
        return;
    }
    // cardCell() finds the card by its path, so an earlier one has to make room before the copy
    // takes the same name.
    if (Engine::GameObject* earlier = main->FindChild("cardCell")) Engine::Object::Destroy(earlier);
    Engine::GameObject* card = Engine::Object::Instantiate(*cardTemplate, main);
    card->SetName("cardCell");
    card->SetActive(true);
    auto* large = card->GetComponent<StrategyCardCell>();
    if (!large) {
        Core::Debugger::LogWarning(std::string("NationWarStrategyView: the template ") + kLargeCardTemplate +
                                   " carries no card");
        return;
    }
    large->toggleEnabled = false;
    Engine::UIEventListener::BindClicks(card, this, {{"useButton", [this] { OnClickOKButton(); }}});
    // A pick made before the template arrived found no large card to fill, so it is handed over
    // now.
    if (StrategyCardCell* picked = selected_.Get()) large->source(picked->source());
}

void NationWarStrategyView::SetCards() {
    Engine::GameObject* list = GetGameObject()->FindChild("cardList");
    const Engine::GameObject* item = list ? list->FindChild("item") : nullptr;
    // Reopening keeps the cells, and with them the picked card, while they show the model's cards.
    bool same = model && cells_.size() == model->cardList.size();
    for (std::size_t i = 0; same && i < cells_.size(); ++i) {
        const StrategyCardCell* cell = cells_[i].Get();
        // Compares the card objects, not just the ids: a cell showing an object the model has
        // since replaced forces a rebuild. Order counts too, since cell i must match entry i.
        same = cell && cell->source().get() == model->GetCard(model->cardList[i]);
    }
    // The screen hands the world over after the window was shown: the food follows it now.
    if (GetGameObject()->ActiveInHierarchy()) FollowFood(true);
    // Stands after the food is followed, so a window that keeps its cells still switches to the
    // current player record.
    if (same) return;
    for (const Engine::Ref<StrategyCardCell>& cell : cells_)
        if (StrategyCardCell* alive = cell.Get()) Engine::Object::Destroy(alive->GetGameObject());
    cells_.clear();
    if (!item || !model) return;
    for (const int id : model->cardList) {
        NationWarCardVO* card = model->GetCard(id);
        if (!card) continue;
        Engine::GameObject* copy = Engine::Object::Instantiate(*item, list);
        copy->SetName("card" + std::to_string(id));
        // The offset uses the number of cells made so far, not the position in cardList, so a
        // skipped id leaves no gap. The third cell stands 2 * 130 = 260 to the right of the item.
        copy->SetLocalPosition(item->LocalPosition() +
                               Engine::Vector3{kCellStep * float(cells_.size()), 0, 0});
        copy->SetActive(true);
        auto* cell = copy->GetComponent<StrategyCardCell>();
        if (!cell) cell = copy->AddComponent<StrategyCardCell>();
        // The model owns its cards for the world's life, which outlives this window.
        cell->source(std::shared_ptr<NationWarCardVO>(std::shared_ptr<NationWarCardVO>(), card));
        cells_.emplace_back(cell);
    }
    // Told once, after all cells are in place.
    if (auto* fan = list->GetComponent<StrategyCardList>()) fan->UpdateCells();
}

void NationWarStrategyView::Show() {
    Window::Show();
    UpdateView();
    FollowFood(true);
}

void NationWarStrategyView::Hide() {
    FollowFood(false);
    Window::Hide();
}

void NationWarStrategyView::OnEnable() {
    Window::OnEnable();
    // Only a reopening with a kept pick goes on: the panel starts in idle, since the show
    // animation belongs to a fresh pick.
    if (!selected_) return;
    Play(kIdleState);
    if (auto* container = GetGameObject()->GetComponentAt<Engine::UIWidget>("main/container"))
        container->alpha(0.001f);
}

Engine::GameObject* NationWarStrategyView::hintGO() const { return GetGameObject()->FindChild("hint"); }

Engine::GameObject* NationWarStrategyView::mainGO() const { return GetGameObject()->FindChild("main"); }

std::vector<Engine::GameObject*> NationWarStrategyView::cardFxList() const {
    const Engine::GameObject* fx = GetGameObject()->FindChild("fx");
    return fx ? fx->Children() : std::vector<Engine::GameObject*>{};
}

void NationWarStrategyView::HideEffects() {
    for (Engine::GameObject* effect : cardFxList()) effect->SetActive(false);
}

// Undoes what PlayCard left behind, so the next opening starts with effects hidden and toggles
// unlocked.
void NationWarStrategyView::OnDisable() {
    HideEffects();
    LockToggles(false);
    Window::OnDisable();
}

// The food listener captures this, so it must be off the player record before the window goes.
void NationWarStrategyView::OnDestroy() {
    FollowFood(false);
    Window::OnDestroy();
}

// The listener is removed from followed_, not from the model's current record, because that may be
// another object by now and the id is valid only for the one it came from. Removing first also
// means that repeated calls with true leave a single listener. The label is refreshed either way.
void NationWarStrategyView::FollowFood(bool follow) {
    if (followed_) followed_->onAssetChanged.Remove(foodListener_);
    followed_.reset();
    if (follow && model && model->selfPlayerVO) {
        followed_ = model->selfPlayerVO;
        foodListener_ = followed_->onAssetChanged.Add([this] { UpdateFood(); });
    }
    UpdateFood();
}

void NationWarStrategyView::UpdateFood() {
    auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("foodLabel");
    if (label && model && model->selfPlayerVO) label->text(std::to_string(model->selfPlayerVO->food()));
}

void NationWarStrategyView::UpdateView() {
    if (Engine::GameObject* hint = hintGO()) hint->SetActive(!selected_);
    if (Engine::GameObject* main = mainGO()) main->SetActive(bool(selected_));
}

// Picking waits for LateUpdate, so several toggles changed in one frame are settled by one Pick.
void NationWarStrategyView::OnToggleCard() { bToggle = true; }

void NationWarStrategyView::LateUpdate() {
    if (!bToggle) return;
    bToggle = false;
    Pick();
}

// Looks for a visible cell that is switched on and is not the current pick. With A picked and B
// switched on, B wins although A is still on, and A is then switched off. If the only cell on is
// the current pick, nothing changes.
void NationWarStrategyView::Pick() {
    StrategyCardCell* picked = nullptr;
    for (const Engine::Ref<StrategyCardCell>& ref : cells_) {
        StrategyCardCell* cell = ref.Get();
        if (cell && cell->GetGameObject()->ActiveInHierarchy() && cell->toggleOn() &&
            cell != selected_.Get()) {
            picked = cell;
            break;
        }
    }
    if (picked) {
        const bool first = !selected_;
        // One card at a time: the earlier pick lets go of its toggle.
        if (StrategyCardCell* earlier = selected_.Get()) earlier->SetToggle(false);
        // If switching off the earlier card raised a toggle request of its own, it is dropped
        // here; the swap is already being handled.
        bToggle = false;
        selected_ = Engine::Ref<StrategyCardCell>(picked);
        if (StrategyCardCell* large = cardCell()) large->source(picked->source());
        UpdateView();
        // Runs after UpdateView has activated "main", which carries the animator. A swap skips it
        // because the panel is already up.
        if (first) Play(kShowState);
    } else if (selected_ && !selected_->toggleOn()) {
        // No other card is on and the picked one was switched off, so the window goes back to the
        // hint.
        selected_ = {};
        Play(kHideState);
        UpdateView();
    }
}

void NationWarStrategyView::Play(const char* state) {
    if (Engine::Animator* animator = cardAnimator()) animator->Play(Engine::Animator::StringToHash(state));
}

void NationWarStrategyView::OnClickOKButton() {
    const StrategyCardCell* large = cardCell();
    // Nothing in the window changes yet; the source is checked first because the large card may
    // have none.
    if (service && large && large->source()) service->SendNationWarSCardUse(*large->source());
}

void NationWarStrategyView::OnClickBuyFood() {
    if (service && service->ports) service->ports->Open(kBuyFoodMenu);
}

void NationWarStrategyView::Close() {
    if (service && service->ports) service->ports->Close(kMenuId, false);
}

// The toggles stay locked while the animation runs, so the pick cannot change under it. OnDisable
// releases them.
void NationWarStrategyView::PlayCard() {
    // The accepted use changed the card's count, which its cell and the large card follow.
    LockToggles(true);
    Play(kPlayState);
    StartRoutine(CloseLater());
}

Engine::Routine NationWarStrategyView::CloseLater() {
    co_await Engine::WaitSeconds{kCloseSeconds};
    Close();
}

void NationWarStrategyView::LockToggles(bool locked) {
    // Covers the list cells only; the large card's toggle stays off throughout.
    for (const Engine::Ref<StrategyCardCell>& ref : cells_)
        if (StrategyCardCell* cell = ref.Get()) cell->toggleEnabled = !locked;
}

} // namespace Vek::Module::NationWar
