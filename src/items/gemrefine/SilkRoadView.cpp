/*
 * Runs the daily trade: three goods to hand in and a box that pays out. The service's silkRoadStep
 * is a bit mask of finished steps, from which the window sets its tiles and box. A tile opens the
 * item detail window, whose pay button sends the step to the service; the reply returns as
 * SilkRoadPaySuccessSignal and updates tiles, rewards and box. When the box enters its MOVE state,
 * a timer opens the reward list, and closing that list leaves the box open. Callbacks handed to
 * other windows or to the timer hold their tile or window weakly, since either may be gone by
 * then.
 */
#include "items/gemrefine/SilkRoadView.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "items/bag/BagServices.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemKinds.h"
#include "items/core/SubSysPack.h"
#include "items/gemrefine/GemRefineService.h"
#include "items/gemrefine/GemRefineSignal.h"
#include "items/gemrefine/GemRefineTables.h"
#include "items/gemrefine/GemRefineWindows.h"
#include "pve/trialview/TrialRewardList.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/ColorPalette.h"
#include "widgets/icons/ItemDetailPanel.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::GemRefine {

namespace {

// Stores a matching remover for each listener, so that OnHideDestroy can undo them all without
// knowing the signals' types.
template <class... Args, class F>
void SilkRoadListen(Engine::Signal<Args...>& signal, F handler,
                    std::vector<std::function<void()>>& unlisten) {
    const Engine::ListenerId id = signal.AddListener(std::move(handler));
    unlisten.push_back([&signal, id] { signal.RemoveListener(id); });
}

// Without bag services the count is 0, so a good with a positive price then reads as not yet
// affordable.
std::int64_t Held(std::uint32_t id) {
    const Inventory::BagServices* services = Inventory::BagServices::current;
    return services && services->pack ? services->pack->GetItemCountByID(id, 0) : 0;
}

// A menu whose row says 9999 never opens.
bool CanEverOpen(int menu) {
    const UI::MenuManager* menus = UI::MenuManager::instance;
    const UI::MenuConfig* row = menus ? menus->GetMenuConfig(menu) : nullptr;
    return row && row->openLevel != 9999;
}

// A step's line in a colour id of the palette.
std::string StepColoured(int colourId, const std::string& text) {
    return std::string(Utils::ColorPalette::ColorTagById(colourId)) + text + "[-]";
}

} // namespace

void SilkRoadItem::Awake() {
    GemRefineWindows::OnClick(
        GetGameObject(), "Button", [this] { OnClick(); }, this);
    itemNameLabel = GetGameObject()->GetComponentAt<Engine::UILabel>("Name");
    for (Engine::ParticleSystem* particles :
         GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        particleSystems.emplace_back(particles);
    MView::Awake();
}

void SilkRoadItem::StopParticles() {
    for (const auto& held : particleSystems)
        if (Engine::ParticleSystem* particles = held.Get()) {
            // With playOnAwake off, showing the tile does not start the particles; they play when
            // state() sees the step become done.
            particles->playOnAwake = false;
            particles->Stop();
            particles->Clear();
        }
}

// The fields are set before SetLabel, which reads them. Running particles are stopped first, so a
// tile reused for a new quest does not carry on the old one's effect.
void SilkRoadItem::InitiItem(std::uint32_t id, std::int64_t count, bool s, int sp, unsigned stp) {
    StopParticles();
    stepid = sp;
    itemId_ = id;
    count_ = count;
    totalStep = stp;
    _state = s;
    SetLabel();
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    ItemPtr goods = factory ? factory->MakeItem(static_cast<int>(id), static_cast<int>(count)) : nullptr;
    if (auto* icon = GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("Icon")) {
        // A null item also gives a null cast and is treated as no shard. Shards keep their
        // background and are drawn at 0.8 of the size; for other goods the background is hidden as
        // well as the count.
        const bool shard = dynamic_cast<Inventory::ShardItem*>(goods.get()) != nullptr;
        icon->ItmHideFlag(shard ? CommonUI::ItemCount : CommonUI::ItemCount | CommonUI::BackGround);
        const float scale = shard ? 0.8f : 1.f;
        GetGameObject()->FindChild("Icon")->SetLocalScale({scale, scale, 1.f});
        icon->MItem(goods);
    }
}

void SilkRoadItem::state(bool done) {
    // Particles play only on the change from open to done. A repeated reply for a finished step
    // stays quiet, and so does one where totalStep already equals kDone.
    if (!_state && done && totalStep != TradeBox::kDone) {
        for (const auto& held : particleSystems)
            if (Engine::ParticleSystem* particles = held.Get()) particles->Play();
        Core::Debugger::Log("SilkRoadItem: step " + std::to_string(stepid) + " done, its particles play");
    }
    _state = done;
    SetLabel();
}

void SilkRoadItem::SetLabel() {
    Engine::GameObject* self = GetGameObject();
    // Either the whole trade or this step being done is enough for the done text; the goods and
    // the held count are then not looked up.
    if (totalStep == TradeBox::kDone || _state) {
        if (itemNameLabel) itemNameLabel->text(StepColoured(kDoneColour, GemRefineWindows::Text(kDoneText)));
        GemRefineWindows::ShowChild(self, "Effect", false);
        return;
    }
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    ItemPtr goods = factory ? factory->MakeItem(static_cast<int>(itemId_), 1) : nullptr;
    // The held count is read afresh on each call, so calling SetLabel again is all it takes to
    // follow a change in the pack.
    const bool enough = Held(itemId_) >= count_;
    if (itemNameLabel)
        itemNameLabel->text(
            StepColoured(enough ? kDoneColour : kShortColour,
                         (goods ? goods->FullName() : std::string()) + " x" + std::to_string(count_)));
    GemRefineWindows::ShowChild(self, "Effect", enough);
}

void SilkRoadItem::OnClick() {
    if (_state) {
        Sysmsg::SysmsgManager::Execute(kDoneMessage);
        return;
    }
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (!menus) return;
    // The detail window is filled in this callback, once it exists. The tile is held weakly and
    // looked up again, as it may have gone in the meantime.
    menus->OpenMenu(kDetailMenu, [self = Engine::Ref<SilkRoadItem>(this)](UI::Window& window) {
        SilkRoadItem* tile = self.Get();
        auto* detail = dynamic_cast<CommonUI::ItemDetailPanel*>(&window);
        if (!tile || !detail) return;
        auto goods = std::make_shared<CommonUI::ItemNum>();
        goods->id = tile->itemId_;
        goods->num = tile->count_;
        detail->SetItem(goods, CommonUI::ItemDetailPanel::kPayType, true);
        tile->itemView = detail;
        detail->onClickSkillRoad = [self] {
            SilkRoadItem* paying = self.Get();
            // The held count is tested again at the moment of paying, because the pack may have
            // changed since the detail window opened.
            if (!paying || Held(paying->itemId_) < paying->count_ || !GemRefineWindows::service) return;
            GemRefineWindows::service->SendPayItem(paying->stepid);
            // Once the step is sent the handler removes itself, so a second touch does not send it
            // again. This comes last, after the captured reference has been used.
            if (CommonUI::ItemDetailPanel* view = paying->itemView.Get()) view->onClickSkillRoad = nullptr;
        };
        // A listener left from an earlier opening is removed first; otherwise one close would
        // refresh the tiles several times.
        if (tile->closeFinish_) detail->OnCloseFinish.Remove(tile->closeFinish_);
        tile->closeFinish_ = detail->OnCloseFinish.Add([self] {
            if (SilkRoadItem* closed = self.Get()) {
                // The detail window is not the tile's own, so the pay handler and this listener
                // are taken off it on close. The listener id has to be used before it is reset to
                // 0.
                if (CommonUI::ItemDetailPanel* view = closed->itemView.Get()) {
                    view->onClickSkillRoad = nullptr;
                    view->OnCloseFinish.Remove(closed->closeFinish_);
                }
                closed->closeFinish_ = 0;
                closed->itemView = nullptr;
            }
            // Dispatched even when the tile has gone, since the window's other tiles may need new
            // held counts too.
            GemRefineSignal::SilkRoadRefreshSignal.Dispatch();
        });
    });
}

void SilkRoadView::Awake() {
    Engine::GameObject* self = GetGameObject();
    GemRefineWindows::OnClick(
        self, "BtnClose", [this] { OnCloseView(); }, this);
    GemRefineWindows::OnClick(
        self, "Box", [this] { OnClickBox(); }, this);
    GemRefineWindows::OnClick(
        self, "BtnMsg", [this] { OnClickChangeMsg(); }, this);
    closeBox = self->FindChild("Box/Close");
    openBox = self->FindChild("Box/Open");
    moveBox = self->FindChild("Box/Move");
    effectObject = self->FindChild("Box/Effect");
    gemBtn = self->FindChild("BtnGem");
    gemBtn2 = self->FindChild("BtnCaravan");
    // The menu number is copied into each handler, so the handlers do not depend on the loop
    // variables.
    for (const auto& [path, menu] :
         {std::pair{"BtnGem", kMerchantMenu}, std::pair{"BtnCaravan", kCaravanMenu}})
        GemRefineWindows::OnClick(
            self, path,
            [m = menu] {
                if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(m);
            },
            this);
    OnDeferShow.Add([this] { Initialization(); });
    OnDeferHide.Add([this] { OnHideDestroy(); });
    Window::Awake();
}

void SilkRoadView::OnDestroy() {
    OnHideDestroy();
    // A nonzero boxCall_ means the timer is still pending; it is cancelled so that it does not
    // fire for a destroyed window.
    if (boxCall_) Core::CallUtil::Instance().ClearTimeOut(boxCall_);
    Window::OnDestroy();
}

void SilkRoadView::Initialization() {
    // Initialization may run on each show, so the old listeners go first and no reply is handled
    // twice.
    OnHideDestroy();
    SilkRoadListen(
        GemRefineSignal::SilkRoadPaySuccessSignal, [this](ItemList items) { OnUpdataSilkRoad(items); },
        unlisten_);
    SilkRoadListen(
        GemRefineSignal::GemRefinePassDaySignal, [this] { InitialData(); }, unlisten_);
    SilkRoadListen(
        GemRefineSignal::SilkRoadRefreshSignal, [this] { RefrshItem(); }, unlisten_);
    InitialData();
}

// Only the labels are redone: closing a detail window changes neither the quest nor the steps, but
// the held counts may differ.
void SilkRoadView::RefrshItem() {
    for (int i = 0; i < 3; ++i)
        if (SilkRoadItem* tile = Tile(i)) tile->SetLabel();
}

void SilkRoadView::OnClickChangeMsg() {
    if (GemRefineWindows::service)
        GemRefineWindows::SetLabel(GetGameObject(), "Msg", GemRefineWindows::service->GetRandomMsg());
}

void SilkRoadView::OnHideDestroy() {
    for (const auto& remove : unlisten_) remove();
    unlisten_.clear();
}

SilkRoadItem* SilkRoadView::Tile(int i) const {
    return GetGameObject()->GetComponentAt<SilkRoadItem>("Steps/Step" + std::to_string(i));
}

// Each finished step is one bit, the first step the lowest: 5 is binary 101, so steps 1 and 3 are
// done and step 2 is open. Without a service no step counts as done.
int SilkRoadView::Steps() const {
    return GemRefineWindows::service ? GemRefineWindows::service->model().silkRoadStep : 0;
}

BoxState SilkRoadView::SetBoxState(BoxState state) {
    // All parts are hidden before one is shown, so no part of the previous state stays visible. A
    // state other than OPEN or MOVE shows the closed box.
    for (Engine::GameObject* part : {openBox.Get(), closeBox.Get(), moveBox.Get(), effectObject.Get()})
        if (part) part->SetActive(false);
    Engine::GameObject* shown = state == BoxState::OPEN   ? openBox.Get()
                                : state == BoxState::MOVE ? moveBox.Get()
                                                          : closeBox.Get();
    if (shown) shown->SetActive(true);
    // Returned so that callers can show the state and store it in boxState in one statement; the
    // two have to stay in step.
    return state;
}

void SilkRoadView::InitialData() {
    GemRefineService* service = GemRefineWindows::service;
    if (!service) return;
    if (gemBtn) gemBtn->SetActive(CanEverOpen(kMerchantMenu));
    if (gemBtn2) gemBtn2->SetActive(CanEverOpen(kCaravanMenu));
    // Rewards of an earlier reply are dropped, or a touch on the box would show them again for the
    // new day.
    rewardList.clear();
    const int s = Steps();
    Core::Debugger::LogWarning("SilkRoad QuestId = " + std::to_string(service->model().silkRoadQuestId));
    const auto* table = service->gemRefineQuestConfig();
    const GemRefineQuestConfig* quest = table ? (*table)[service->model().silkRoadQuestId] : nullptr;
    GemRefineWindows::SetLabel(GetGameObject(), "Msg", service->GetRandomMsg());
    boxState = SetBoxState(TradeBox::Filled(s));
    // Message and box are already set by now, so a missing quest row leaves only the tiles as they
    // were.
    if (!quest) return;
    const Core::PB::ItemNum* goods[3] = {quest->item1.get(), quest->item2.get(), quest->item3.get()};
    // Bit i belongs to tile i, but the step sent to the service counts from 1: with a mask of 2,
    // tile 1 is done and carries step id 2. A missing good becomes id 0 with count 0.
    for (int i = 0; i < 3; ++i)
        if (SilkRoadItem* tile = Tile(i))
            tile->InitiItem(goods[i] ? static_cast<std::uint32_t>(goods[i]->id()) : 0,
                            goods[i] ? goods[i]->num() : 0, (s >> i & 1) != 0, i + 1,
                            static_cast<unsigned>(s));
}

void SilkRoadView::OnUpdataSilkRoad(const std::vector<ItemPtr>& rewards) {
    rewardList = rewards;
    const int s = Steps();
    for (int i = 0; i < 3; ++i)
        if (SilkRoadItem* tile = Tile(i)) {
            // The mask has to be stored before state() is called, which compares it with kDone and
            // then redraws the label from it.
            tile->totalStep = static_cast<unsigned>(s);
            tile->state((s >> i & 1) != 0);
        }
    boxState = SetBoxState(TradeBox::AfterReply(s, !rewardList.empty()));
    // Only the moving box goes on by itself; in the other states the rewards wait for a touch.
    if (boxState != BoxState::MOVE) return;
    boxCall_ = Core::CallUtil::Instance().SetTimeOut(
        [self = Engine::Ref<SilkRoadView>(this)] {
            if (SilkRoadView* view = self.Get()) {
                // The id is cleared first, so that OnDestroy does not cancel a timer that has
                // already fired.
                view->boxCall_ = 0;
                view->OnClickBox();
            }
        },
        kBoxDelay);
}

// Reached by a touch and by the timer alike. A message number of 0 means there is nothing to say;
// the reward list still opens if rewards are waiting.
void SilkRoadView::OnClickBox() {
    const int s = Steps();
    if (const int message = TradeBox::ClickMessage(s, boxState)) Sysmsg::SysmsgManager::Execute(message);
    if (boxState == BoxState::MOVE)
        for (Engine::GameObject* part : {moveBox.Get(), effectObject.Get()})
            if (part) part->SetActive(false);
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (rewardList.empty() || !menus) return;
    menus->OpenMenu(kRewardMenu, [self = Engine::Ref<SilkRoadView>(this)](UI::Window& window) {
        SilkRoadView* view = self.Get();
        auto* list = dynamic_cast<Trial::TrialRewardList*>(&window);
        if (!view || !list) return;
        // The rewards are read from the view when the list opens, so they have to stay in
        // rewardList until it closes.
        list->UpdateView(view->rewardList);
        // The reward list is shared with other features: only the close of this opening counts.
        list->OnCloseOnce([self] {
            if (SilkRoadView* seen = self.Get()) seen->OnRewardList();
        });
    });
}

// Runs when the player closes the reward list. Emptying the rewards keeps the next touch on the
// box from opening the list again.
void SilkRoadView::OnRewardList() {
    boxState = SetBoxState(BoxState::OPEN);
    rewardList.clear();
}

void SilkRoadView::OnCloseView() {
    // The box state is weighed along with the steps; when closing is refused, the button does
    // nothing.
    if (!TradeBox::CanClose(Steps(), boxState)) return;
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->CloseMenu(kMenuId);
}

} // namespace Vek::Module::GemRefine
