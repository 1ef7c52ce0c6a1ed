/*
 * Lets the player turn jewels of one family into essence, by automatic choice or by hand. Showing
 * the panel lists the matching jewels in itemShow and gives their experience to choice in the same
 * order; from then on a jewel is known by its index in both. Each change of the choice is copied
 * to the grid marks, and then ShowLeftContainer updates the labels and starts the progress bar.
 * The make button sends the chosen jewels, and the answering signal opens the window of received
 * items and closes this panel. Listeners live from show to hide, while loads, timers and flights
 * hold the panel weakly.
 */
#include "items/gemrefine/GemRefinePanelView.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/bag/BagServices.h"
#include "items/core/ItemGetView.h"
#include "items/core/ItemGrid.h"
#include "items/core/SubSysPack.h"
#include "items/gemrefine/GemRefineService.h"
#include "items/gemrefine/GemRefineSignal.h"
#include "items/gemrefine/GemRefineWindows.h"
#include "items/jewels/JewelItem.h"
#include "proto/ItemCraftConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "widgets/controls/CountField.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::GemRefine {

namespace {

// Registers the handler and stores the closure that removes it again, so signals of different
// types can share one list. The signal is captured by reference and has to outlive that list's
// entries.
template <class... Args, class F>
void Listen(Engine::Signal<Args...>& signal, F handler, std::vector<std::function<void()>>& unlisten) {
    const Engine::ListenerId id = signal.AddListener(std::move(handler));
    unlisten.push_back([&signal, id] { signal.RemoveListener(id); });
}

// Gives null for an empty pointer as well as for an item that is no jewel.
Inventory::JewelItem* AsJewel(const ItemPtr& item) { return dynamic_cast<Inventory::JewelItem*>(item.get()); }

} // namespace

void GRFProgressBar::Initialization(float rt, float sp, bool isAdd) {
    run.Initialization(rt, sp, isAdd);
    Draw();
}

void GRFProgressBar::PlayContune(int total, bool isadd, bool iep, int nlu) {
    run.PlayContune(total, isadd, iep, nlu);
}

void GRFProgressBar::Awake() {
    imageBar_b = GetGameObject()->GetComponentAt<Engine::UISprite>("Bar");
    userImageBar = imageBar_b;
    expLabel = GetGameObject()->GetComponentAt<Engine::UILabel>("Label");
    MView::Awake();
}

// Draws after the step, so the frame in which the run ends also writes the label.
void GRFProgressBar::Update() {
    if (run.runAnimation) {
        run.RunBar();
        Draw();
    }
}

// The number is written only while the bar stands still; during a run just the fill moves and the
// label keeps its earlier text.
void GRFProgressBar::Draw() {
    if (userImageBar) userImageBar->fillAmount = run.fill;
    if (!run.runAnimation && expLabel)
        expLabel->text(std::to_string(run.shown) + "/" + std::to_string(run.rat));
}

void GemRefinePanelView::Awake() {
    Engine::GameObject* self = GetGameObject();
    GemRefineWindows::OnClick(
        self, "BtnClose",
        [] {
            if (UI::MenuManager* menus = UI::MenuManager::instance) menus->CloseMenu(kMenuId);
        },
        this);
    GemRefineWindows::OnClick(
        self, "BtnMake", [this] { OnMakeRefine(); }, this);
    grid = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                      self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (grid) grid->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnHandleRightRefine(icon); };
    // SetTextCount also changes the field; settingCount_ keeps such a change from being taken for
    // the player's input and starting a new choice.
    countField = Widgets::CountField::BindOn(self->FindChild("CountField"), [this](int value) {
        if (!settingCount_) updateCountField(value);
    });
    progressBar = self->GetComponentAt<GRFProgressBar>("Bar");
    makeRefineLabel = self->GetComponentAt<Engine::UILabel>("MakeCount");
    selectRefineLabel = self->GetComponentAt<Engine::UILabel>("SelectCount");
    AddEffectObject = self->FindChild("AddEffect");
    OnDeferShow.Add([this] { Initialization(); });
    OnDeferHide.Add([this] { OnHideDestroy(); });
    Window::Awake();
}

// Removes the listeners and the effect as hiding does, but without sending the open/close signal.
void GemRefinePanelView::OnDestroy() {
    for (const auto& remove : unlisten_) remove();
    unlisten_.clear();
    DropEffect();
    Window::OnDestroy();
}

void GemRefinePanelView::DropEffect() {
    if (Engine::GameObject* effect = effectRefine.Get()) Engine::Object::Destroy(effect);
    effectRefine = nullptr;
}

// Needs refinConfig, which Initialization checks first. The callback drops the present effect
// before it keeps the new one, so two loads that both finish leave a single effect.
void GemRefinePanelView::ShowEffect() {
    CommonUI::LoadWidgetObject(GetGameObject()->FindChild("effectContainer"),
                               EssenceAssetName(refinConfig->essId()),
                               [self = Engine::Ref<GemRefinePanelView>(this)](Engine::GameObject* made) {
                                   GemRefinePanelView* panel = self.Get();
                                   if (!panel) return;
                                   panel->DropEffect();
                                   made->SetLocalPosition(kEssencePlace);
                                   panel->effectRefine = made;
                               });
}

CommonUI::ItemIcon* GemRefinePanelView::IconOf(const ItemPtr& item) const {
    return grid && item ? grid->GetIcon(*item) : nullptr;
}

// Sends a copy of the icon's picture to refineSprite; the icon itself stays in the grid. Without
// flyContainer or refineSprite there is no flight, and the choice is unaffected.
void GemRefinePanelView::FlyEffect(CommonUI::ItemIcon& icon, float seconds) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* container = self->FindChild("flyContainer");
    Engine::GameObject* target = self->FindChild("refineSprite");
    Engine::GameObject* picture = icon.GetPart(CommonUI::ItemContentPart::Icon);
    // The demo's icons draw their picture on the icon itself.
    if (!picture) picture = icon.GetGameObject();
    if (!container || !target) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(*picture, container);
    copy->SetName("Fly" + std::to_string(flying.size()));
    // The copy now hangs under another parent, so the world position is copied to make it start
    // exactly over the icon.
    copy->SetPosition(picture->Position());
    copy->SetLocalScale(Engine::Vector3::One());
    // The flying picture takes no clicks: only the grid's icons choose.
    if (auto* collider = copy->GetComponent<Engine::UICollider>()) Engine::Object::Destroy(collider);
    copy->SetActive(true);
    // Hidden at take-off and shown again by Landed; with several flights under way, the first
    // landing already shows it.
    GemRefineWindows::ShowChild(self, "effectObject", false);
    flying.emplace_back(copy);
    // The tween works in the container's local space, so the target's world position is converted
    // first.
    Engine::TweenPosition* tween =
        Engine::TweenPosition::Begin(copy, seconds, container->InverseTransformPoint(target->Position()));
    // Both references are weak, as the panel or the copy can be destroyed before the flight ends.
    tween->onFinished = {Engine::EventDelegate(
        [owner = Engine::Ref<GemRefinePanelView>(this), flight = Engine::Ref<Engine::GameObject>(copy)] {
            GemRefinePanelView* panel = owner.Get();
            Engine::GameObject* landed = flight.Get();
            if (panel && landed) panel->Landed(landed);
        },
        this, "FlyEnd")};
}

// Starts one waiting flight per call. OnAutoSelect may have emptied or refilled the list since the
// timer was set, so an empty list is a normal case, and an icon that has vanished is dropped
// without a flight.
void GemRefinePanelView::FlyEffectList() {
    if (flyIconList.empty()) return;
    CommonUI::ItemIcon* icon = flyIconList.front().Get();
    flyIconList.erase(flyIconList.begin());
    if (icon) FlyEffect(*icon, kAutoFlySeconds);
}

// The entry is taken out of flying before the copy is destroyed, while its reference can still be
// compared with the pointer.
void GemRefinePanelView::Landed(Engine::GameObject* copy) {
    std::erase_if(flying, [copy](const Engine::Ref<Engine::GameObject>& f) { return f.Get() == copy; });
    GemRefineWindows::ShowChild(GetGameObject(), "effectObject", true);
    Engine::Object::Destroy(copy);
}

// The allowance comes from one of two sources, depending on the service's level-limit check;
// without a service it is 0, which OnOpenEssence treats as nothing left.
int GemRefinePanelView::gemRefineNum() const {
    GemRefineService* service = GemRefineWindows::service;
    if (!service) return 0;
    return service->CheckLimitLevel() ? service->FullLevelLimitCount() : service->model().gemRefineNum;
}

// Not a pure test: an accepted call stamps the time, a refused one leaves it. The count field, the
// grid clicks and the make button share this one stamp, so an action on one can block another
// within kDebounce.
bool GemRefinePanelView::isValid() {
    const float now = static_cast<float>(Engine::Time::GameTime());
    if (now - lastClickTime < kDebounce) return false;
    lastClickTime = now;
    return true;
}

// Prepares one showing. The limit goes back to 1 before the list is built, because the automatic
// choice at the end of ShowRightContainer already uses it; the count field is set last from the
// result.
void GemRefinePanelView::Initialization() {
    GemRefineSignal::GemRefinePanelOpenCloseSignal.Dispatch(false);
    DropEffect();
    // Removes what an earlier show registered, so a repeated show does not make the handlers run
    // twice.
    for (const auto& remove : unlisten_) remove();
    unlisten_.clear();
    Listen(
        GemRefineSignal::GemRefineBuyEssenceSignal, [this](ItemList items) { OnBackEssence(items); },
        unlisten_);
    Listen(
        GemRefineSignal::GemRefineOpenRefineSignal,
        [this](const Core::PB::ItemCraftConfig* row) { OnOpenEssence(row); }, unlisten_);
    choice.haveMakeMax = 1;
    // The match is on the exact type, a pointer to const ItemCraftConfig, which is what
    // OnOpenEssence stores. With another type the earlier row stays in use.
    if (parameters && !parameters->empty())
        if (const auto* row = std::any_cast<const Core::PB::ItemCraftConfig*>(&parameters->front()))
            refinConfig = *row;
    if (!refinConfig) return;
    // With 0 here, the first bar run covers the whole chosen experience instead of a difference
    // from the last showing.
    enterBarNum = 0;
    shownMake = 0;
    UpdataLabel();
    ShowRightContainer();
    ShowEffect();
    SetTextCount();
}

// Refuses with a message when the allowance is 0; otherwise it opens the panel's own menu with the
// row as parameter 0, where Initialization reads it.
void GemRefinePanelView::OnOpenEssence(const Core::PB::ItemCraftConfig* c) {
    if (gemRefineNum() == 0) {
        Sysmsg::SysmsgManager::Execute(kNoneLeftMessage);
        return;
    }
    if (c && UI::MenuManager::instance)
        UI::MenuManager::instance->OpenMenu(
            kMenuId, std::make_shared<std::vector<std::any>>(std::vector<std::any>{c}));
}

// Negative when a has the lower level. Both items have to be jewels, which the filter in
// ShowRightContainer ensures, as the casts are not checked here.
int GemRefinePanelView::ChangeListNum(const ItemPtr& a, const ItemPtr& b) {
    return AsJewel(a)->Level() - AsJewel(b)->Level();
}

void GemRefinePanelView::OnHideDestroy() {
    GemRefineSignal::GemRefinePanelOpenCloseSignal.Dispatch(true);
    DropEffect();
    for (const auto& remove : unlisten_) remove();
    unlisten_.clear();
}

void GemRefinePanelView::ShowRightContainer() {
    itemShow.clear();
    const Inventory::BagServices* services = Inventory::BagServices::current;
    if (services && services->pack)
        for (const ItemPtr& item : services->pack->GetItemSorted(Inventory::PackSortType::Pack_Jewel)) {
            const Inventory::JewelItem* jewel = AsJewel(item);
            // A family covers twenty consecutive item ids: with a gemId of 100, the ids 100 to 119
            // are listed and 120 is not.
            const int id = static_cast<int>(item->ItemId());
            if (jewel && id >= refinConfig->gemId() && id <= refinConfig->gemId() + 19 &&
                jewel->Level() <= DIAMOND_LEVEL)
                itemShow.push_back(item);
        }
    // Lower levels come first, so the automatic choice reaches them first. The stable sort keeps
    // jewels of equal level in pack order.
    std::stable_sort(itemShow.begin(), itemShow.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return ChangeListNum(a, b) < 0; });
    std::vector<int> experience;
    // Built after the sort, so that entry i belongs to itemShow[i]. Reordering itemShow without
    // listing again would make the chosen indexes point at other jewels.
    for (const ItemPtr& item : itemShow) experience.push_back(static_cast<int>(AsJewel(item)->TotalExp()));
    // The player's limit is saved and put back, so it holds whatever List does to it.
    const int keepMax = choice.haveMakeMax;
    choice.List(std::move(experience), refinConfig->expRate());
    choice.haveMakeMax = keepMax;
    if (grid) grid->UpdateGrid(itemShow, nullptr);
    if (progressBar)
        progressBar->Initialization(static_cast<float>(refinConfig->expRate()), refinConfig->animspeed(),
                                    true);
    OnAutoSelect(true);
}

// An allowance of 0 is passed on as 1, in line with updateCountField, which turns an entered 0
// into 1.
void GemRefinePanelView::SetTextCount() {
    if (!countField) return;
    settingCount_ = true;
    const int allowance = gemRefineNum();
    countField->InitData(allowance == 0 ? 1 : allowance, 1, choice.haveMakeMax);
    settingCount_ = false;
}

void GemRefinePanelView::updateCountField(int value) {
    if (value == 0) value = 1;
    const int previous = choice.haveMakeMax;
    choice.haveMakeMax = value;
    // Only a higher value extends the choice; an equal or lower one chooses afresh. From 3, an
    // entry of 5 goes to AddMakeNum, while 3 or 2 goes to DelMakeNum.
    if (value > previous)
        AddMakeNum();
    else
        DelMakeNum();
}

void GemRefinePanelView::AddMakeNum() {
    if (!isValid()) return;
    Core::Debugger::Log("GemRefinePanelView Click");
    // Cuts the wish to the allowance: 6 asked with 4 left becomes 4. haveMake is then held to the
    // same limit before the choice is extended.
    choice.haveMakeMax = std::min(choice.haveMakeMax, gemRefineNum());
    choice.haveMake = std::min(choice.haveMake, choice.haveMakeMax);
    OnAutoSelect(true);
}

void GemRefinePanelView::DelMakeNum() {
    if (!isValid()) return;
    // The lower limit is 1. The choice is then made anew, since fewer essences may need fewer
    // jewels.
    choice.haveMakeMax = std::max(choice.haveMakeMax, 1);
    choice.haveMake = std::min(choice.haveMake, choice.haveMakeMax);
    OnAutoSelect(false);
}

// Runs the automatic choice and carries it to the grid, the flights and the left side. With no
// jewels listed it returns before any of these, so the labels and bar keep their state.
void GemRefinePanelView::OnAutoSelect(bool isAdd) {
    if (itemShow.empty()) {
        Core::Debugger::Log("There is no JewelItem exist now!");
        return;
    }
    // Drops flights still waiting from an earlier choice; those already in the air go on.
    flyIconList.clear();
    const std::vector<std::size_t> flights = choice.AutoSelect(isAdd);
    if (choice.Chosen().empty()) Sysmsg::SysmsgManager::Execute(kNothingChosenMessage);
    SyncGrid();
    for (std::size_t i : flights)
        if (CommonUI::ItemIcon* icon = IconOf(itemShow[i])) flyIconList.emplace_back(icon);
    // Staggers the starts: three icons leave after 0, 1 and 2 times kAutoFlyGap. A timer carries
    // no icon of its own but takes the front of flyIconList when it fires.
    for (std::size_t i = 0; i < flyIconList.size(); ++i)
        Core::CallUtil::Instance().SetTimeOut(
            [self = Engine::Ref<GemRefinePanelView>(this)] {
                if (GemRefinePanelView* panel = self.Get()) panel->FlyEffectList();
            },
            kAutoFlyGap * static_cast<float>(i));
    ShowLeftContainer(isAdd);
}

void GemRefinePanelView::SyncGrid() {
    if (!grid) return;
    // Compares addresses, not item ids, so two stacks of the same jewel are marked separately.
    grid->SelectItemPred([this](const Inventory::Item& listed) {
        for (std::size_t i : choice.Chosen())
            if (itemShow[i].get() == &listed) return true;
        return false;
    });
}

std::vector<ItemPtr> GemRefinePanelView::ChoosedItem() const {
    std::vector<ItemPtr> chosen;
    for (std::size_t i : choice.Chosen()) chosen.push_back(itemShow[i]);
    return chosen;
}

// A click toggles the jewel: a chosen one is released, another is added if the choice still has
// room. The picture flies only after a pick that was accepted.
void GemRefinePanelView::OnHandleRightRefine(CommonUI::ItemIcon* icon) {
    if (!icon || !isValid()) return;
    auto item = std::dynamic_pointer_cast<Inventory::Item>(icon->MItem());
    const auto found = std::find(itemShow.begin(), itemShow.end(), item);
    if (!item || found == itemShow.end()) return;
    const auto index = static_cast<std::size_t>(found - itemShow.begin());
    if (choice.IsChosen(index)) {
        choice.Unselect(index);
        SyncGrid();
        ShowLeftContainer(false);
        return;
    }
    if (!choice.Select(index)) {
        Sysmsg::SysmsgManager::Execute(kEnoughMessage);
        return;
    }
    SyncGrid();
    FlyEffect(*icon, kHandFlySeconds);
    ShowLeftContainer(true);
}

// Call it after the choice has changed; it moves the labels and the bar to the new experience.
void GemRefinePanelView::ShowLeftContainer(bool isAdd) {
    if (choice.Chosen().empty()) choice.expAdd = 0;
    // The bar gets the distance, and isAdd gives the direction: from 300 to 500 it runs 200
    // forward, from 500 to 300 it runs 200 back. From 0, the distance is the whole of expAdd.
    const int delta = enterBarNum != 0 ? std::abs(enterBarNum - choice.expAdd) : choice.expAdd;
    enterBarNum = choice.expAdd;
    UpdataLabel();
    if (progressBar) progressBar->PlayContune(delta, isAdd, choice.Chosen().empty(), choice.expAdd);
    Core::Debugger::Log("GemRefinePanelView: " + std::to_string(choice.Chosen().size()) + " of " +
                        std::to_string(itemShow.size()) + " jewels chosen, " + std::to_string(choice.expAdd) +
                        " experience make " + std::to_string(choice.haveMake));
}

void GemRefinePanelView::UpdataLabel() {
    // Compared before shownMake is updated, so the effect shows only on a rise: 2 to 3 turns it
    // on, and 3 again turns it off.
    if (AddEffectObject) AddEffectObject->SetActive(shownMake < choice.haveMake);
    shownMake = choice.haveMake;
    if (makeRefineLabel) makeRefineLabel->text(std::to_string(choice.haveMake));
    if (selectRefineLabel) {
        // Works on a copy, so the marks are there again for the next call. The text must contain
        // both {0} and {1}: replace throws out_of_range when find comes back empty-handed.
        std::string text = STR_SELECT_REFINE;
        for (const auto& [mark, value] :
             {std::pair{"{0}", choice.haveMakeMax}, std::pair{"{1}", gemRefineNum()}})
            text.replace(text.find(mark), 3, std::to_string(value));
        selectRefineLabel->text(text);
    }
}

// True when at least one chosen jewel has been crafted, that is, has a craft level above 0; the
// essence in the pack plays no part.
bool GemRefinePanelView::IsHaveEssence() const {
    return std::any_of(choice.Chosen().begin(), choice.Chosen().end(), [this](std::size_t i) {
        const Inventory::JewelItem* jewel = AsJewel(itemShow[i]);
        return jewel && jewel->CraftLevel() > 0;
    });
}

void GemRefinePanelView::OnMakeRefine() {
    if (!isValid()) return;
    GemRefineService* service = GemRefineWindows::service;
    if (choice.haveMake < 1 || choice.Chosen().empty()) {
        Sysmsg::SysmsgManager::Execute(kNothingToMakeMessage);
        return;
    }
    // The jewels and the count are copied into send, which does not use the panel. If a message
    // comes between, the request still carries what was chosen at the click.
    const std::vector<ItemPtr> chosen = ChoosedItem();
    const int count = choice.haveMake;
    const bool crafted = IsHaveEssence();
    const auto send = [service, count, chosen] {
        if (service) service->SendBuyEssence(count, chosen);
    };
    // Crafted jewels go through a message first, and the request is sent from its callback;
    // otherwise it goes out at once.
    if (crafted)
        Sysmsg::SysmsgManager::Execute(kCraftedMessage, [send](int) { send(); });
    else
        send();
}

// The items are kept in changeList because the menu callback may run after this call, when the
// parameter is no longer valid. The callback hands them to the item window, empties the list and
// closes the panel.
void GemRefinePanelView::OnBackEssence(const std::vector<ItemPtr>& items) {
    changeList = items;
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (!menus) return;
    menus->OpenMenu(kItemGetMenu, [self = Engine::Ref<GemRefinePanelView>(this)](UI::Window& window) {
        GemRefinePanelView* panel = self.Get();
        if (!panel) return;
        if (auto* view = dynamic_cast<Inventory::ItemGetView*>(&window))
            view->UpdateViewList(panel->changeList);
        panel->changeList.clear();
        if (UI::MenuManager* open = UI::MenuManager::instance) open->CloseMenu(kMenuId);
    });
}

} // namespace Vek::Module::GemRefine
