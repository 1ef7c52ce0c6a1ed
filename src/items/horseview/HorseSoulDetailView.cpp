/*
 * Shows one soul and passes on what the player wants done with it. currentItem and horseSoulExpSet
 * are to be set before UpdateView, which reads them to fill the picture, the lines, the hole group
 * and the awaken button. The remove and enhance buttons hand the soul to callbacks, while the
 * awaken button opens the next menu itself. A static HeroHorse event, joined in Awake and left in
 * OnDestroy, closes the window after a move.
 */
#include "items/horseview/HorseSoulDetailView.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horseview/HorseSoulAwake.h"
#include "items/horseview/HorseSoulLines.h"
#include "items/horseview/HorseViewRules.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/SoulPicture.h"
#include "player/props/Prop.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::Horse {

HorseSoulDetailView::HorseSoulDetailView() = default;
HorseSoulDetailView::HorseSoulDetailView(const HorseSoulDetailView& other) : CloneableComponent(other) {}
HorseSoulDetailView::~HorseSoulDetailView() = default;

void HorseSoulDetailView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"BtnDisarm", [this] { OnDisarmHorseSoulClick(); }},
                                            {"BtnOpenHorseSoul", [this] { OnShowHorseSoulAwakeView(); }},
                                            {"BtnEnhance", [this] { OnOpenEnhanceHorseSoulViewClick(); }},
                                        });
    soulSprite_ = self->GetComponentAt<Engine::UISprite>("Soul/Picture");
    soulName_ = self->GetComponentAt<Engine::UILabel>("Soul/Name");
    labelPropVale0Ex_ = self->GetComponentAt<Engine::UILabel>("Hole/PropValue0Ex");
    labelPropVale1Ex_ = self->GetComponentAt<Engine::UILabel>("Hole/PropValue1Ex");
    labelDesEx_ = self->GetComponentAt<Engine::UILabel>("Hole/DesEx");
    btnDisarm_ = self->FindChild("BtnDisarm");
    btnEnhance_ = self->FindChild("BtnEnhance");
    btnOpenHorseSoul_ = self->FindChild("BtnOpenHorseSoul");
    if (Engine::GameObject* lines = self->FindChild("Soul")) soulLines_.Find(*lines);
    // The handler is keyed by this window so that OnDestroy can take it out again. A window that
    // is not showing ignores the event, so it does not ask the menu manager to close a menu
    // already hidden.
    HeroHorse::onHorseSoulPositionChangeSuccess.Add(this, [this] {
        if (GetGameObject()->ActiveInHierarchy() && menuManager) menuManager->CloseMenu(kMenuId);
    });
    Window::Awake();
}

void HorseSoulDetailView::OnDestroy() {
    // The event is static and outlives the window; a handler left in it would run on a destroyed
    // object.
    HeroHorse::onHorseSoulPositionChangeSuccess.Remove(this);
    Window::OnDestroy();
}

void HorseSoulDetailView::disableBtn(bool value) {
    // Kept as well as applied, because UpdateView would otherwise show the awaken button again on
    // its next run.
    disableBtn_ = value;
    if (!value) return;
    for (Engine::GameObject* button : {btnDisarm_.Get(), btnEnhance_.Get(), btnOpenHorseSoul_.Get()})
        if (button) button->SetActive(false);
}

// Offered when the exchange table has a row for the soul's item id and both levels reach it: a row
// asking for player level 50 and soul level 5 accepts 50 and 5, but not 49 and 5. It reads
// currentItem without a check, so the caller must have one, as UpdateView does.
bool HorseSoulDetailView::AwakeOffered() const {
    const HorseWindowServices* services = HorseWindowServices::current;
    const auto table = services && services->configs
                           ? services->configs->GetConfig<std::int32_t, Core::PB::HorseSoulExchgConfig>()
                           : nullptr;
    const Core::PB::HorseSoulExchgConfig* row =
        table ? (*table)[static_cast<std::int32_t>(currentItem->ItemId())] : nullptr;
    // A row can only come from a table found through services, so services is set whenever row is.
    return row && services->AccountLevel() >= row->playerLevel() && currentItem->level() >= row->soulLevel();
}

void HorseSoulDetailView::UpdateView() {
    // Without a soul the window keeps whatever it showed before.
    if (!currentItem) {
        Core::Debugger::Log("========>you didn't have the horse selected!");
        return;
    }
    if (btnOpenHorseSoul_ && !disableBtn_) btnOpenHorseSoul_->SetActive(AwakeOffered());
    if (soulName_) soulName_->text(ColouredName(currentItem->Name(), currentItem->Color()));
    // The callback holds the window weakly and reads currentItem when it runs, so it gives the
    // atlas of the soul shown by then, or an empty name once the window or its soul is gone.
    SoulPicture::Show(soulSprite_.Get(), SoulPicture::TableAtlas(currentItem->Color()),
                      currentItem->AssetName(), [owner = Engine::Ref<HorseSoulDetailView>(this)] {
                          const HorseSoulDetailView* view = owner.Get();
                          return view && view->currentItem
                                     ? SoulPicture::TableAtlas(view->currentItem->Color())
                                     : std::string();
                      });
    soulLines_.Show(*currentItem, horseSoulExpSet);
    // The hole attribute counts only while the soul has a hole; a null here blanks both value
    // labels and hides the whole group.
    const auto hole = currentItem->haveHole ? currentItem->propEx() : nullptr;
    for (Engine::UILabel* label : {labelPropVale0Ex_.Get(), labelPropVale1Ex_.Get()})
        if (label) label->text(hole ? Props::PlusValue(hole->ValueStr()) : "");
    for (Engine::UILabel* label : {labelPropVale0Ex_.Get(), labelPropVale1Ex_.Get(), labelDesEx_.Get()})
        if (label) label->GetGameObject()->SetActive(hole != nullptr);
    if (Engine::GameObject* group = GetGameObject()->FindChild("Hole")) group->SetActive(hole != nullptr);
    Core::Debugger::Log("HorseSoulDetailView: soul " + std::to_string(currentItem->UniqueId()) +
                        " at level " + std::to_string(currentItem->level()) +
                        (hole ? " in an awakening hole" : ""));
}

void HorseSoulDetailView::OnShowHorseSoulAwakeView() {
    if (!currentItem || !menuManager) return;
    // The callback keeps its own share of the soul, so a later change of currentItem does not
    // alter which soul is handed over. This window closes only inside the callback, after the
    // awakening window has its soul, and is held weakly in case it goes first.
    menuManager->OpenMenu(
        kAwakeMenu, [soul = currentItem, self = Engine::Ref<HorseSoulDetailView>(this)](UI::Window& window) {
            if (auto* awake = dynamic_cast<HorseSoulAwake*>(&window)) awake->UpdataHorseAwake(soul);
            if (HorseSoulDetailView* alive = self.Get(); alive && alive->menuManager)
                alive->menuManager->CloseMenu(kMenuId);
        });
}

void HorseSoulDetailView::OnOpenEnhanceHorseSoulViewClick() {
    if (!currentItem) return;
    if (currentItem->isTopLevel()) {
        if (const HorseWindowServices* services = HorseWindowServices::current)
            services->Message(kTopLevelMessage);
        return;
    }
    if (onOpenEnhanceHorseSoulView) onOpenEnhanceHorseSoulView(currentItem);
}

void HorseSoulDetailView::OnDisarmHorseSoulClick() {
    // The window stays open here; it closes when the position change event reports the move.
    if (currentItem && onDisarmHorseSoul) onDisarmHorseSoul(currentItem);
}

} // namespace Vek::Module::Horse
