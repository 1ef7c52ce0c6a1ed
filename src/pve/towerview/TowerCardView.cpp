/*
 * Draws the current boss's skill cards as a row of cells and lets the player select and buy one. A
 * clicked cell writes its position to the service's model and plays its select animation; the end
 * of that animation raises the signal on which the window updates button, hint and description.
 * The button sends the purchase request, and a later cardUse signal plays the chosen cell's use
 * animation, whose end closes the window. Cells and window share no pointers for this, only the
 * model and the signals. Positions count from 1, and 0 means no card.
 */
#include "pve/towerview/TowerCardView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "pve/tower/TowerService.h"
#include "pve/towerview/TowerViewKit.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module {
namespace {

constexpr int kCostText = 834;

void SetHint(Engine::GameObject* root, std::string text) { SetLabel(root, "hintLabel", std::move(text)); }

std::string InUseHint(const TowerCardConfig& card) {
    return Text(TowerCardView::kInUseText) + card.name() + Text(TowerCardView::kCloseText);
}

} // namespace

// ---- the cell ----

void TowerCardCell::Awake() {
    Engine::GameObject* self = GetGameObject();
    Dungeon::OnClick(
        self, "", [this] { OnClick(); }, this, "OnClick");
    // Without authored clips the cell gets both animations with their end events.
    if (!self->GetComponent<Engine::Animator>()) {
        auto* animator = self->AddComponent<Engine::Animator>();
        animator->AddState("Base Layer.Idle", 1.f, true);
        animator->defaultState = Engine::Animator::StringToHash("Base Layer.Idle");
        // Both events sit at 99% of the length so that they fall inside the state's last step.
        // Their names must match the messages registered below.
        for (const auto& [state, event] :
             {std::pair{kSelectAnim, "OnSelectAnimEnd"}, {kUseAnim, "OnUseAnimEnd"}}) {
            animator->AddState(state, kAnimSeconds);
            animator->AddEvent(state, kAnimSeconds * 0.99f, event);
        }
    }
    RegisterMessage("OnSelectAnimEnd", [this](const std::any&) { OnSelectAnimEnd(); });
    RegisterMessage("OnUseAnimEnd", [this](const std::any&) { OnUseAnimEnd(); });
    OnShow.Add([this] { Refresh(); });
    MView::Awake();
}

void TowerCardCell::OnEnable() {
    MView::OnEnable();
    listeners_.emplace_back(&TowerSignal::cardSelectStart, TowerSignal::cardSelectStart.AddListener(
                                                               [this](int p) { OnCardSelectStart(p); }));
    listeners_.emplace_back(&TowerSignal::cardUse,
                            TowerSignal::cardUse.AddListener([this](int p) { OnCardUse(p); }));
}

// The listeners capture `this`, so they must be gone while the cell is disabled. Clearing the list
// lets the next OnEnable subscribe afresh without doubles.
void TowerCardCell::OnDisable() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    MView::OnDisable();
}

// Without an animator nothing plays, and no end event follows.
void TowerCardCell::Play(const char* state) {
    if (auto* animator = GetGameObject()->GetComponent<Engine::Animator>())
        animator->Play(Engine::Animator::StringToHash(state));
}

void TowerCardCell::Refresh() {
    // Releases the click lock even for a cell without a card. A select animation cut off by a
    // rebuild of the row never reaches its end event, and the lock would otherwise stay set.
    if (TowerService* service = TowerServiceOf()) service->model().isCardTween = false;
    // The window assigns the card only after instantiating the cell, so a show can come first.
    if (!Conf) return;
    Engine::GameObject* self = GetGameObject();
    self->SetLocalScale(Engine::Vector3::One());
    SetShown(self, "selectSp", false);
    // Types below the lowest frame grade take that grade's colour.
    if (auto* frame = self->GetComponentAt<Engine::UIWidget>("bg"))
        frame->color = Utils::ColorUtil::GetColorByHeroQuality(std::max(Conf->type(), kLowestFrameGrade));
    if (auto* image = self->GetComponentAt<CommonUI::UIImage>("image"))
        image->LoadImage(Conf->asset(), false, false, nullptr);
    if (auto* title = self->GetComponentAt<Engine::UISprite>("titleBG"))
        title->spriteName = "T_GW_Card_Title" + std::to_string(Conf->type() - 1);
    // The sprite suffix is one less than the type: type 3 uses "T_GW_Card_Title2".
    SetLabel(self, "titleLabel", Conf->name());
    SetLabel(self, "costLabel", Text(kCostText) + std::to_string(Conf->kit()));
    SetShown(self, "effect", false);
}

void TowerCardCell::OnClick() {
    TowerService* service = TowerServiceOf();
    if (!service || !Conf) return;
    TowerModel& model = service->model();
    // The lock is in the shared model, so one select animation blocks clicks on all cells. A click
    // on the card already selected does nothing.
    if (model.isCardTween || model.selectCardIdx == Idx) return;
    model.isCardTween = true;
    // Stored before the dispatch, so that listeners find the new selection in the model.
    model.selectCardIdx = Idx;
    TowerSignal::cardSelectStart.Dispatch(static_cast<int>(Idx));
    Play(kSelectAnim);
}

// Each enabled cell hears this, so selecting position 3 marks that cell and clears the mark on the
// others.
void TowerCardCell::OnCardSelectStart(int position) {
    GetGameObject()->SetLocalScale(Engine::Vector3::One());
    SetShown(GetGameObject(), "selectSp", position == static_cast<int>(Idx));
}

// Unlocks the clicks before the signal goes out; the window reads the selection from the model,
// not from the signal's argument.
void TowerCardCell::OnSelectAnimEnd() {
    if (TowerService* service = TowerServiceOf()) service->model().isCardTween = false;
    SetShown(GetGameObject(), "selectSp", true);
    TowerSignal::cardSelectEnd.Dispatch(static_cast<int>(Idx));
}

void TowerCardCell::OnCardUse(int position) {
    if (position != static_cast<int>(Idx)) return;
    Play(kUseAnim);
    SetShown(GetGameObject(), "effect", true);
}

void TowerCardCell::OnUseAnimEnd() {
    // The close port may be unset; the signal is raised either way.
    if (const auto& close = TowerViewPorts::Current().closeMenu) close(TowerCardView::kMenuId);
    TowerSignal::cardUseClose.Dispatch(static_cast<int>(Idx));
}

// ---- the window ----

void TowerCardView::Awake() {
    OnClick(
        GetGameObject(), "button", [this] { OnButtonClick(); }, this, "OnButtonClick");
    OnClick(
        GetGameObject(), "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { Refresh(); });
    Window::Awake();
}

void TowerCardView::OnEnable() {
    Window::OnEnable();
    listeners_.emplace_back(&TowerSignal::cardSelectEnd,
                            TowerSignal::cardSelectEnd.AddListener([this](int) { OnCardSelectEnd(); }));
    listeners_.emplace_back(&TowerSignal::towerKitChange,
                            TowerSignal::towerKitChange.AddListener([this] { OnKitChange(); }));
}

void TowerCardView::OnDisable() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    Window::OnDisable();
}

void TowerCardView::Refresh() {
    TowerService* service = TowerServiceOf();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* container = self->FindChild("container");
    Engine::GameObject* prefab = self->FindChild("cellTemplate");
    // Checked before any cell is destroyed: if something is missing here, the present row stays. A
    // missing boss or an empty card list is found only after the old cells are gone and leaves the
    // row empty.
    if (!service || !service->TowerBossConfigSet() || !container || !prefab) return;
    // Destroyed at once, so the old cells are gone before the new ones are made.
    for (Engine::GameObject* cell : cells_) Engine::Object::DestroyImmediate(cell);
    cells_.clear();
    TowerModel& model = service->model();
    const TowerBossConfig* boss = service->CurrentBoss();
    if (!boss || boss->cardIds.empty()) return;
    SetHint(self, "");
    const std::size_t n = boss->cardIds.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TowerCardConfig* card = service->CardAt(static_cast<std::uint32_t>(i + 1));
        // A card without a row leaves its place empty; the others keep theirs.
        if (!card) continue;
        Engine::GameObject* cell = Engine::Object::Instantiate(*prefab, container);
        cell->SetName("cell" + std::to_string(i + 1));
        cell->SetLayer(container->Layer());
        cell->SetActive(true);
        const auto* widget = cell->GetComponent<Engine::UIWidget>();
        const float width = widget ? static_cast<float>(widget->width()) : 0.f;
        // `i` and `n` count cards without a row as well, which keeps their gaps open.
        cell->SetLocalPosition({CentredRowX(i, n, width, kGap), 0.f, 0.f});
        cell->SetLocalEulerAngles(Engine::Vector3::Zero());
        cell->SetLocalScale(Engine::Vector3::One());
        if (auto* component = cell->GetComponent<TowerCardCell>()) {
            component->Idx = static_cast<std::uint32_t>(i + 1);
            component->Conf = card;
            // A cell that has already started may have been shown without its card, so it is drawn
            // again now.
            if (component->HasStarted()) component->Refresh();
        }
        cells_.push_back(cell);
        // The hint cleared above is filled again when one of the drawn cards is in use.
        if (model.cardIdx == i + 1) SetHint(self, InUseHint(*card));
    }
    OnKitChange();
    SetLabel(self, "descLabel", "");
    // A new row starts without a selection. With the old position kept, a click on that card would
    // be ignored as already selected.
    model.selectCardIdx = 0;
    SetShown(self, "button", false);
}

void TowerCardView::OnCardSelectEnd() {
    TowerService* service = TowerServiceOf();
    Engine::GameObject* self = GetGameObject();
    const TowerBossConfig* boss = service ? service->CurrentBoss() : nullptr;
    if (!boss || boss->cardIds.empty()) return;
    const TowerModel& model = service->model();
    // Position 0 fails this test too, so the shift by position minus one below stays in range.
    const auto within = [n = boss->cardIds.size()](std::uint32_t position) {
        return position >= 1 && position <= n;
    };
    // A card in use that is not one of this boss's (a stale position) leaves nothing to
    // offer or name: the last selection's button, hint and description go.
    if (!within(model.selectCardIdx) || (model.cardIdx != 0 && !within(model.cardIdx))) {
        SetShown(self, "button", false);
        SetHint(self, "");
        SetLabel(self, "descLabel", "");
        return;
    }
    // A position without its row draws nothing.
    const TowerCardConfig* selected = service->CardAt(model.selectCardIdx);
    if (!selected) return;
    if (model.cardIdx == 0) {
        // Bit 0 stands for position 1. A cardBit of 5 (binary 101) marks positions 1 and 3 as
        // bought, so selecting position 2 shows the button.
        const bool bought = (model.cardBit >> (model.selectCardIdx - 1) & 1) != 0;
        SetShown(self, "button", !bought);
        SetHint(self, bought ? Text(kBoughtText) : std::string());
    } else if (const TowerCardConfig* inUse = service->CardAt(model.cardIdx)) {
        // While a card is in use no other can be bought, so the button stays hidden and the hint
        // names the card in use, not the selected one.
        SetShown(self, "button", false);
        SetHint(self, InUseHint(*inUse));
    } else {
        return;
    }
    // The description follows the selected card in both cases.
    SetLabel(self, "descLabel", selected->desc());
}

// Runs on each kit change while the window is enabled, and from Refresh for the first value.
void TowerCardView::OnKitChange() {
    if (TowerService* service = TowerServiceOf())
        SetLabel(GetGameObject(), "kitLabel", Text(kKitText) + std::to_string(service->model().kit));
}

void TowerCardView::OnButtonClick() {
    TowerService* service = TowerServiceOf();
    // Asked again at the click, since the model may have changed after the button was shown.
    if (!service || service->model().cardIdx != 0) return;
    const TowerCardConfig* selected = service->CardAt(service->model().selectCardIdx);
    if (!selected) return;
    // A cost equal to the kit passes: with 30 kit a card costing 30 is requested, while with 29
    // the message appears and nothing is sent.
    if (service->model().kit < static_cast<std::uint32_t>(selected->kit())) {
        if (const auto& show = TowerViewPorts::Current().showSysmsg) show(kNotEnoughKitMessage);
        return;
    }
    // What goes out is the position in the boss's list, although the parameter is called `cardId`.
    // The model is not changed here.
    service->SendTowerBuySkillCard(static_cast<int>(service->model().selectCardIdx));
}

} // namespace Vek::Module
