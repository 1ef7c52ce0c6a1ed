/*
 * Lists the tiers as cards and opens the map window for the one entered. Each showing registers
 * the mediator, which subscribes to the model and asks it for the state; the signals that follow
 * lead to UpdateView. That method makes cards as they are needed, reuses them on later redraws and
 * hands each visible one its state and config row through UpdateState. Hiding the window ends the
 * subscriptions.
 */
#include "pve/trionesview/TrionesTierView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "player/account/UserData.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/campaignview/PairedMediator.h"
#include "pve/triones/TrionesModel.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/UIImage.h"

#include <any>

namespace Vek::Module::Triones {
namespace {

constexpr int kTriesText = 612, kTomorrowText = 563, kLaterText = 564, kProgressText = 489, kPassedText = 566;

// Without account data the level is 0, so tiers that need a higher level stay hidden.
int LordLevel(const TrionesModel& model) {
    return model.udata ? static_cast<int>(model.udata->Account.level) : 0;
}

} // namespace

TrionesTierMediator::TrionesTierMediator(TrionesTierView& view) {
    TrionesModel* model = TrionesModel::instance;
    if (!model) return;
    // This listener must be in place before RequestData below, or an info signal raised during
    // that call would be missed and the list would not be drawn.
    listeners_.emplace_back(model->infoSignal.get(),
                            model->infoSignal->AddListener([&view] { view.UpdateView(); }));
    listeners_.emplace_back(
        model->pd.get(),
        model->pd->AddListener([&view](const std::vector<std::uint64_t>&) { view.UpdateView(); }));
    // The state may be known already: the request then raises the info signal at once.
    model->RequestData();
    listeners_.emplace_back(model->trionesUpdate.get(),
                            model->trionesUpdate->AddListener([&view] { view.UpdateView(); }));
}

TrionesTierMediator::~TrionesTierMediator() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
}

void TrionesTierView::Awake() {
    Dungeon::OnClick(
        GetGameObject(), "closeBtn", [this] { Hide(); }, this, "Hide");
    // The list follows the mode only while it is shown, and asks for the state each time.
    OnDeferShow.Add([this] { Dungeon::RegisterWithMediators(*this); });
    Window::Awake();
}

void TrionesTierView::OnDisable() {
    Dungeon::RemoveFromMediators(this);
    Window::OnDisable();
}

// Removal is repeated here although OnDisable does it too, because the listeners refer to the view
// and must not outlive it.
void TrionesTierView::OnDestroy() {
    Dungeon::RemoveFromMediators(this);
    Window::OnDestroy();
}

void TrionesTierView::UpdateView() {
    TrionesModel* model = TrionesModel::instance;
    Engine::GameObject* container = GetGameObject()->FindChild("itemContain");
    Engine::GameObject* prefab = GetGameObject()->FindChild("cardTemplate");
    if (!model || !container || !prefab) return;
    const auto count = static_cast<std::size_t>(model->TierCount());
    // Cards are added only for indexes that have none yet: with two cards and five tiers, cards 2,
    // 3 and 4 are made. The click handler is therefore attached once per card.
    for (std::size_t i = items.size(); i < count; ++i) {
        Engine::GameObject* card = Engine::Object::Instantiate(*prefab, container);
        auto* item = card->GetComponent<TrionesTierItem>();
        if (!item) item = card->AddComponent<TrionesTierItem>();
        card->SetName("card" + std::to_string(i));
        card->SetLayer(container->Layer());
        // Card 0 stands at x = 149, card 1 at 449 and card 2 at 749.
        card->SetLocalPosition({kCardStartX + kCardGap * static_cast<float>(i), 0.f, 0.f});
        item->tier = static_cast<int>(i);
        Dungeon::OnClick(
            card, "enter", [this, item] { EnterLevel(item->tier); }, this, "EnterLevel");
        items.push_back(item);
    }
    // The loop covers all cards made so far, so one whose index is past the present tier count is
    // hidden and not destroyed. The size test on Tiers() also guards the indexing below, since the
    // states may be fewer than the config rows.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TrionesTierConfig* row = i < count ? model->GetConfig(static_cast<int>(i)) : nullptr;
        const bool shown = row && i < model->Tiers().size() && LordLevel(*model) >= row->validLv();
        items[i]->GetGameObject()->SetActive(shown);
        if (shown) items[i]->UpdateState(model->Tiers()[i], *row);
    }
    Dungeon::SetLabel(GetGameObject(), "timelabel",
                      Dungeon::Text(kTriesText) + std::to_string(model->LeftTimes()));
}

void TrionesTierItem::UpdateState(const TrionesTier& state, const TrionesTierConfig& row) {
    Engine::GameObject* card = GetGameObject();
    const bool open = state.isOpen == TrionesTier::OPENED;
    Dungeon::SetShown(card, "passObj", open);
    Dungeon::SetShown(card, "enter", open);
    Dungeon::SetShown(card, "closeObj", !open);
    Dungeon::SetShown(card, "texMask", !open);
    // The text is set for open tiers as well, which does no harm as its parent `closeObj` is
    // hidden then.
    Dungeon::SetLabel(card, "closeObj/closeLabel",
                      Dungeon::Text(state.isOpen == TrionesTier::TOMORROW ? kTomorrowText : kLaterText));
    // An open tier at level 3 reads ":3/5" after the progress text; from kBosses upwards the
    // passed text replaces the count.
    if (open)
        Dungeon::SetLabel(card, "passObj/passLabel",
                          state.level < static_cast<int>(TrionesTier::kBosses)
                              ? Dungeon::Text(kProgressText) + ":" + std::to_string(state.level) + "/5"
                              : Dungeon::Text(kPassedText));
    Dungeon::SetLabel(card, "title", row.title());
    if (auto* icon = card->GetComponentAt<CommonUI::UIImage>("icon"))
        icon->LoadImage(row.icon(), false, false, nullptr);
}

// The index travels as an int in the first parameter, the form in which TrionesView::DeferShow
// reads it.
void TrionesTierView::EnterLevel(int i) {
    if (UI::MenuManager* menus = UI::MenuManager::instance)
        menus->OpenMenu(kMapMenu, std::make_shared<std::vector<std::any>>(std::vector<std::any>{i}));
}

} // namespace Vek::Module::Triones
