/*
 * Draws the level selected in the campaign model and turns presses into requests or further
 * windows. UpdateView rebuilds the whole panel from the model when the window shows and when the
 * mediator hears of a purchase or a sweep result. Attack and sweep go through PassTryGate, which
 * reads the model afresh at the press instead of trusting what was drawn; attack then sends a
 * request, while sweep just opens its own window. The mediator's callbacks hold a reference to the
 * view, so its life has to end no later than the view's.
 */
#include "pve/campaignview/DungeonInfoPanelView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroManager.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "player/CurrencyType.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/campaignview/PairedMediator.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"
#include "widgets/icons/StarList.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Dungeon {
namespace {

constexpr const char* kDrops = "itemContainer";
constexpr const char* kDropTemplate = "ItemIcon";

void OpenMenu(int menu) {
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(menu);
}

} // namespace

DungeonInfoPanelMediator::DungeonInfoPanelMediator(DungeonInfoPanelView& view) {
    DungeonService* service = Service();
    if (!service) return;
    const auto redraw = [&view] {
        // Signals can arrive before the window has started; they are skipped, and the show itself
        // draws the current state.
        if (view.IsHadStarted()) view.UpdateView();
    };
    listeners_.emplace_back(service->buySignal.get(), service->buySignal->AddListener(redraw));
    listeners_.emplace_back(service->wipeResultSignal.get(), service->wipeResultSignal->AddListener(redraw));
    listeners_.emplace_back(
        service->currencyChangeSignal.get(),
        service->currencyChangeSignal->AddListener([](Core::CurrencyType type, int count) {
            // Stamina changes are logged and don't redraw the panel; PassTryGate reads the current
            // value when a button is pressed.
            if (type == Core::CurrencyType::Stamina)
                Core::Debugger::Log("Stamina Change : " + std::to_string(count));
        }));
}

DungeonInfoPanelMediator::~DungeonInfoPanelMediator() {
    // Without this the signals, which belong to the service, would keep calling into a view that
    // is gone.
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
}

DungeonInfoPanelView::~DungeonInfoPanelView() = default;

void DungeonInfoPanelView::Awake() {
    // Taken before the handlers are hooked up, since they all read this pointer. It may be null:
    // UpdateView then draws an empty panel and PassTryGate refuses.
    dungeonService = Service();
    SetShown(GetGameObject(), kDropTemplate, false);
    OnClick(
        GetGameObject(), "attackButton", [this] { OnAttackButtonClick(); }, this, "OnAttackButtonClick");
    OnClick(
        GetGameObject(), "wipeButton", [this] { OnWipeButtonClick(); }, this, "OnWipeButtonClick");
    OnClick(
        GetGameObject(), "buyButton", [this] { OnBuyButtonClick(); }, this, "OnBuyButtonClick");
    OnClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { UpdateView(); });
    RegisterWithMediators(*this);
    Window::Awake();
}

void DungeonInfoPanelView::OnDisable() {
    // The picture is given up whenever the window is disabled; UpdateView loads it again on the
    // next show.
    if (auto* boss = GetGameObject()->GetComponentAt<CommonUI::UIImage>("bossImage")) boss->Clean();
    Window::OnDisable();
}

void DungeonInfoPanelView::OnDestroy() {
    // Leaves the mediators before the base class tears the window down, so no signal redraws a
    // half-destroyed view.
    RemoveFromMediators(this);
    Window::OnDestroy();
}

void DungeonInfoPanelView::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    const DungeonLevelVO* vo = dungeonService ? dungeonService->Model().SelectedLevel() : nullptr;
    auto* boss = self->GetComponentAt<CommonUI::UIImage>("bossImage");
    // Blanked first, so the former level's boss doesn't stay up when nothing is selected or until
    // the new picture is in.
    if (boss) boss->mainTexture = nullptr;
    Engine::GameObject* drops = self->FindChild(kDrops);
    // UpdateView runs many times in one show, so the old icons go first or the drops would pile
    // up. The template lies outside this container and survives.
    DestroyChildren(drops);
    if (!vo) {
        for (const char* label : {"leftTimes", "costLabel", "bossNameLabel", "descriptionLabel"})
            SetLabel(self, label, std::string());
        return;
    }
    const DungeonLevelConfig& row = *vo->config;
    // A row with a daily free count of 0 shows no tries at all, and its buy button stays hidden
    // whatever buyable() says.
    if (row.dailyFreeCount() != 0) {
        // The bracketed parts are label markup: a colour for the number and its end. With 2 tries
        // left, the label is text 126 followed by "[C2B599]2[-]".
        SetLabel(self, "leftTimes", Text(kTriesText) + "[C2B599]" + std::to_string(vo->leftCount) + "[-]");
        SetShown(self, "buyButton", row.buyable());
    } else {
        SetLabel(self, "leftTimes", std::string());
        SetShown(self, "buyButton", false);
    }
    SetLabel(self, "costLabel", std::to_string(row.consumeItemNum()));
    Engine::GameObject* dropTemplate = self->FindChild(kDropTemplate);
    int offset = 0;
    auto* factory = Inventory::ItemFactory::instance.get();
    for (const int itemId : row.lootItemIds) {
        if (!drops || !dropTemplate) break;
        Engine::GameObject* copy = Engine::Object::Instantiate(*dropTemplate, drops);
        copy->SetActive(true);
        copy->SetName(std::to_string(itemId));
        copy->SetLayer(drops->Layer());
        auto* icon = copy->GetComponent<CommonUI::ItemIcon>();
        const int width = icon ? icon->Width() : 0;
        // Icons are placed by their centre, so half the width is added to the running left edge.
        // Icons 80 wide with the gap of 7 get x 40, 127 and 214.
        copy->SetLocalPosition({static_cast<float>(offset + width / 2), 0, 0});
        copy->SetLocalEulerAngles(Engine::Vector3::Zero());
        copy->SetLocalScale(Engine::Vector3::One());
        if (icon) {
            icon->ItmHideFlag(CommonUI::ItemHideFlag::ItemCount);
            // The count of 1 is only there to make an item; the list tells what may drop, not how
            // much, so the count is hidden.
            if (factory) icon->MItem(factory->MakeItem(itemId, 1));
            icon->IsSelected(false);
        }
        offset += width + kDropGap;
    }
    if (auto* stars = self->GetComponentAt<CommonUI::StarList>("mStarList")) {
        // Skin and star count are set before InitStarList, so the row is built from them; the
        // earned stars are filled in afterwards.
        stars->skinType = kStarSkin;
        stars->count = row.maxStar();
        stars->InitStarList();
        stars->UpdateStarList(vo->openStar, kStarColor);
    }
    SetLabel(self, "bossNameLabel", row.name());
    SetLabel(self, "descriptionLabel", row.description());
    // Sweeping opens with earned stars: if the row asks for 3, a level with 2 hides the button,
    // and a row asking for 0 shows it from the start.
    SetShown(self, "wipeButton", vo->openStar >= row.wipeOpenStar());
    if (boss)
        boss->LoadImage(row.isProgress() ? "Hero_FullBody_" + Hero::HeroManager::getAssetId(row.bossId())
                                         : std::string("Hero_FullBody_xiaobing"),
                        false, false, nullptr);
}

// The press interval is checked first, so rapid presses don't stack up messages or windows. A
// missing grade record counts as 0 challenges today and missing user data as 0 stamina. A refusal
// can show a message or open a menu and still returns false; only the verdict Go lets the caller
// proceed.
bool DungeonInfoPanelView::PassTryGate() {
    if (!pressGate_.Accept(Now())) return false;
    const DungeonLevelVO* vo = dungeonService ? dungeonService->Model().SelectedLevel() : nullptr;
    if (!vo) return false;
    const auto grade = static_cast<std::size_t>(vo->difficulty());
    const DungeonGrade* record = dungeonService->Model().Grade(grade);
    const std::int64_t stamina = dungeonService->userData ? dungeonService->userData->Account.stamina : 0;
    const TryVerdict verdict =
        CheckTry(*vo, dungeonService->GradeCap(grade), record ? record->dailychallenge : 0,
                 dungeonService->Model().chapter_chapterType, stamina);
    if (verdict.kind == TryVerdict::Sysmsg) ShowSysmsg(verdict.id);
    if (verdict.kind == TryVerdict::OpenMenu) OpenMenu(verdict.id);
    return verdict.kind == TryVerdict::Go;
}

void DungeonInfoPanelView::OnAttackButtonClick() {
    if (!PassTryGate()) return;
    // The service needs no null check here: PassTryGate returns true only after finding a level
    // through it.
    dungeonService->SendDungeonLevelPass(
        static_cast<std::uint32_t>(dungeonService->Model().level_selectLevelId), DungeonModel::LEVEL_ATTACK);
}

void DungeonInfoPanelView::OnWipeButtonClick() {
    if (PassTryGate()) OpenMenu(kWipeMenu);
}

// Skips the try gate, so it opens whatever the stamina and doesn't touch the press interval.
void DungeonInfoPanelView::OnBuyButtonClick() { OpenMenu(kBuyMenu); }

} // namespace Vek::Module::Dungeon
