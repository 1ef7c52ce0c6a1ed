/*
 * Runs the equipment window: the hero heads, the slots of the chosen hero, and a set of tabs whose
 * page shows the piece in the chosen slot. Two values steer it, curslot_ and curtab_; PageIndex
 * turns them into the page to use, and items_ holds what each slot shows. Initialize sets the
 * window up when it is shown, setCurrentHero binds a hero's state, and UpdateEquipment reads the
 * worn pieces and hands the selected one to UpdateRightTable. The mediator calls the update
 * methods when game signals arrive; wearing and taking off are sent to the services and not drawn
 * at once.
 */
#include "items/equipwin/EquipmentView.h"

#include "battle/view/UIAvatar.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "heroes/core/HeroPropCalculator.h"
#include "items/core/Item.h"
#include "items/core/ItemModel.h"
#include "items/core/UIHuDTween.h"
#include "items/equipment/EqHeroState.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipment/HeroEquipState.h"
#include "items/equipment/HeroEquipment.h"
#include "items/equipment/HeroItemProp.h"
#include "items/equipment/IEquipState.h"
#include "items/equipment/IHeroAccessories.h"
#include "items/equipment/SingleHeroItemProp.h"
#include "items/equipment/SubSysEquipment.h"
#include "items/equipwin/AccessoryAnimation.h"
#include "items/equipwin/BaseEquipPage.h"
#include "items/equipwin/EffectOnce.h"
#include "items/equipwin/EquipIcon.h"
#include "items/equipwin/EquipSelectView.h"
#include "items/equipwin/EquipmentMediator.h"
#include "items/equipwin/HSAEffectController.h"
#include "items/equipwin/JewelMainIcon.h"
#include "items/equipwin/JewelMountView.h"
#include "items/equipwin/SignetManager.h"
#include "items/jewels/JewelDetail.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/JewelState.h"
#include "items/jewels/SubSysJewel.h"
#include "player/props/Prop.h"
#include "player/props/PropList.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/WatchedHead.h"

#include <any>

namespace Vek::Module::Inventory {

namespace {
// Accessory slots lie one level deeper but keep their overall number: the first one is numbered
// kEquipSlots, not 0.
std::string SlotPath(int slot) {
    return slot < EquipmentView::kEquipSlots ? "Slots/Slot" + std::to_string(slot)
                                             : "Slots/Accessories/Slot" + std::to_string(slot);
}
constexpr float kHeadStep = 66.f;
// The equipment block sits lower while the accessories are closed.
constexpr Engine::Vector3 kBlockUp{5, 32, 0}, kBlockDown{5, -10, 0};
constexpr float kMoveUpSeconds = 0.3f;
constexpr const char* kUnlockAnimation = "AccessoryAnimation";
// A parameter list of one. std::any keeps the exact type put in, so callers convert first where
// the receiver casts to a certain type, as OnClickEvolve does with ItemPtr.
UI::Parameters One(std::any value) { return std::make_shared<std::vector<std::any>>(1, std::move(value)); }
} // namespace

EquipmentView::EquipmentView() = default;
EquipmentView::EquipmentView(const EquipmentView& other) : CloneableComponent(other) {}
EquipmentView::~EquipmentView() = default;

void EquipmentView::Awake() {
    Engine::GameObject* self = GetGameObject();
    for (int slot = 0; slot < kSlots; ++slot) {
        EquipIcon* icon = self->GetComponentAt<EquipIcon>(SlotPath(slot));
        eqIcons_[static_cast<std::size_t>(slot)] = icon;
        if (!icon) continue;
        icon->slot = slot;
        icon->OnSelectEquip = [this](const ItemPtr& item) { onSelectEquipment(item); };
        icon->OnChooseEquip = [this](int chosen) { onChooseEquipment(chosen); };
    }
    accessorywaitOpenContainer_ = self->FindChild("Slots/AccessoriesWaitOpen");
    MeltBtn = self->FindChild("BtnMelt");
    accessoryAnimation_ = self->GetComponentAt<AccessoryAnimation>(kUnlockAnimation);
    for (int page = 0; page < kPages; ++page) {
        BaseEquipPage* found = self->GetComponentAt<BaseEquipPage>("Pages/Page" + std::to_string(page));
        equipPages_[static_cast<std::size_t>(page)] = found;
        if (!found || !found->hasJewel) continue;
        found->OnClickJewelIcon = [this](JewelMainIcon* socket) { clickJewelIcon(socket); };
        found->OnClickAlter = [this] { onClickAlter(); };
    }
    for (int tab = 0; tab < kTabs; ++tab)
        if (Engine::GameObject* button = self->FindChild("Tabs/Tab" + std::to_string(tab)))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, tab](Engine::GameObject*) {
                    // Tab 0 opens for an empty slot too; the others need a piece to show, and
                    // tabsEnabled_ follows that through UpdateRightTable.
                    if (tab > 0 && !tabsEnabled_) {
                        if (const EquipServices* services = Services()) services->Message(kEmptyTabMessage);
                        return;
                    }
                    onToggle(tab);
                },
                this, "onToggle"};
    Engine::UIEventListener::BindClicks(
        self, this,
        {
            {"BtnClose", [this] { Close(); }},
            {"BtnMelt", [this] { OnClickMelt(); }},
            {"Pages/Page0/BtnDisarm", [this] { Disarm(); }},
            {"Pages/Page0/BtnEvolve", [this] { OnClickEvolve(); }},
            {"Pages/Page0/BtnSignet", [this] { OnClickSignet(); }},
            {"Slots/AccessoriesWaitOpen/BtnOpen", [this] { OnClickOpenAccessory(); }},
        });
    if (auto* hud = self->GetComponentAt<UIHuDTween>("HeroBody"); hud && !hud->label)
        hud->label = self->GetComponentAt<Engine::UILabel>("HeroBody/HudLabel");
    // Made after the icons and pages are bound, and left out when no services exist; the window
    // then draws on show but follows no signals.
    if (EquipServices* services = EquipServices::current)
        mediator_ = std::make_unique<EquipmentMediator>(*this, *services);
    OnDeferShow.Add([this] { Initialize(); });
    Window::Awake();
}

void EquipmentView::OnDestroy() {
    mediator_.reset();
    Window::OnDestroy();
}

void EquipmentView::OnDisable() {
    if (Engine::GameObject* success = GetGameObject()->FindChild("EvolveSuccess")) success->SetActive(false);
    // Until Initialize has run again, TogglePage stores its page and does not turn to it.
    inited_ = false;
    Window::OnDisable();
}

// Pages lie in two blocks of kTabs, equipment first and accessories after. Tab 1 is page 1 on an
// equipment slot and page kTabs + 1 on an accessory slot; -1 means no tab is open, which callers
// test before using Page.
int EquipmentView::PageIndex() const {
    if (curtab_ < 0) return -1;
    return curslot_ < kEquipSlots ? curtab_ : curtab_ + kTabs;
}

void EquipmentView::Initialize() {
    const EquipServices* services = Services();
    heroes_ = services && services->heroes ? services->heroes() : std::vector<EquipHero>{};
    BuildHeads();
    if (Engine::GameObject* effect = GetGameObject()->FindChild("Effect")) effect->SetActive(false);
    // Forgetting the hero makes setCurrentHero run in full even when the first hero is the one
    // shown last time; it returns early for an equal uid.
    currentHero_.reset();
    curtab_ = -1;
    // A tab has to be open before the hero is set: with PageIndex at -1, UpdateEquipment stops
    // short of selecting an icon and filling the page.
    onToggle(0);
    if (!heroes_.empty()) setCurrentHero(heroes_.front());
    // Shows the button ten levels ahead of the constant: for a constant of 40 it appears from
    // level 30.
    if (Engine::GameObject* melt = MeltBtn.Get())
        melt->SetActive(services &&
                        services->AccountLevel() >= services->ConstantFirst(kMeltLevelConst) - 10);
    // setCurrentHero has done both of these already, but with no heroes it is not called and the
    // locks and tabs still need drawing.
    UpdateAccessoryContainer();
    changeToggleButton();
    // Set before TogglePage, which would otherwise store the waiting page again. Page 0 needs no
    // turn since onToggle(0) opened it, and -1 means nothing is waiting.
    inited_ = true;
    if (initToggle_ > 0) TogglePage(initToggle_);
    initToggle_ = -1;
}

void EquipmentView::BuildHeads() {
    Engine::GameObject* heads = GetGameObject()->FindChild("Heads");
    Engine::GameObject* head = GetGameObject()->FindChild("Heads/HeadTemplate");
    if (!heads || !head) return;
    head->SetActive(false);
    for (Engine::GameObject* child : heads->Children())
        if (child != head) Engine::Object::Destroy(child);
    for (std::size_t i = 0; i < heroes_.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*head, heads);
        // Named by the hero, so that scripts and guides find a hero's head.
        copy->SetName("Head" + std::to_string(heroes_[i].uid));
        copy->SetActive(true);
        // Two columns of heads down the window's left edge.
        Engine::Vector3 at = head->LocalPosition();
        // Even indexes take the left column, odd ones the right, and two heroes share a row: index
        // 3 sits 66 right and 66 down, index 4 in the left column and 132 down.
        at.x += static_cast<float>(i % 2) * kHeadStep;
        at.y -= static_cast<float>(i / 2) * kHeadStep;
        copy->SetLocalPosition(at);
        if (auto* label = copy->GetComponentAt<Engine::UILabel>("Label")) label->text(heroes_[i].name);
        // The head icon shows the portrait and hands the hero to the red-point watcher beside it.
        if (auto* icon = copy->GetComponent<CommonUI::HeadIcon>())
            icon->source(std::make_shared<CommonUI::WatchedHead>(heroes_[i].uid, heroes_[i].name, true,
                                                                 heroes_[i].head));
        Engine::UIEventListener::Get(copy)->onClick = {
            [this, i](Engine::GameObject*) { onHeadIconSelect(i); }, this, "onHeadIconSelect"};
    }
}

void EquipmentView::MarkHead(std::uint32_t uid) {
    Engine::GameObject* heads = GetGameObject()->FindChild("Heads");
    if (!heads) return;
    const std::string shown = "Head" + std::to_string(uid);
    for (Engine::GameObject* head : heads->Children())
        if (head->Name() != "HeadTemplate")
            if (Engine::GameObject* mark = head->FindChild("Selected"))
                mark->SetActive(head->Name() == shown);
}

void EquipmentView::onHeadIconSelect(std::size_t index) {
    if (index < heroes_.size()) setCurrentHero(heroes_[index]);
}

void EquipmentView::setCurrentHero(const EquipHero& hero) {
    if (currentHero_ && currentHero_->uid == hero.uid) return;
    currentHero_ = hero;
    MarkHead(hero.uid);
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("HeroBody/Name"))
        label->text(hero.name);
    // hasOptional is a callable that may be unset, so it is tested before it is called, and just
    // legend heroes get as far as asking it.
    if (auto* figure = GetGameObject()->GetComponentAt<CommonUI::UIAvatar>("HeroBody/Figure"))
        figure->UpdateView(
            hero.heroId, true,
            hero.legend && CommonUI::UIAvatar::hasOptional && CommonUI::UIAvatar::hasOptional());
    const EquipServices* services = Services();
    hstate_ = services && services->herostate ? &(*services->herostate)[hero.uid] : nullptr;
    for (int slot = 0; slot < kSlots; ++slot)
        if (EquipIcon* icon = Icon(slot)) icon->State(hstate_ ? hstate_->Item(slot) : nullptr);
    // The baseline must belong to the new hero before UpdateEquipment runs, or FloatGains would
    // measure this hero against the previous one. Clones are stored so that later changes to the
    // live attributes do not move the baseline.
    cachedprop_.clear();
    if (services && services->itprop)
        if (const auto& list = services->itprop->Bundle(hero.uid).EquipProp())
            for (const auto& prop : list->props())
                if (prop) cachedprop_.push_back(prop->Clone());
    // 0 stands for a plain redraw: no piece counts as newly put on, so no effect plays.
    UpdateEquipment(0);
    UpdateAccessoryContainer();
    changeToggleButton();
    int worn = 0;
    for (int slot = 0; slot < kEquipSlots; ++slot) worn += SlotItem(slot) != nullptr;
    Core::Debugger::Log("EquipmentView: hero " + std::to_string(hero.uid) + " shown with " +
                        std::to_string(worn) + " pieces worn, figure of hero id " +
                        std::to_string(hero.heroId));
}

// True implies that the hero, the services and services->accessories exist; callers use them
// without a further check.
bool EquipmentView::HasAccessories() const {
    const EquipServices* services = Services();
    return currentHero_ && services && services->accessories &&
           services->accessories->HasAccessoryRecord(currentHero_->uid);
}

// uid is tested against 0 and not used to look a piece up: any other value lets slots whose item
// changed play the put-on effect. The worn pieces are read anew into next and compared with items_
// slot by slot.
void EquipmentView::UpdateEquipment(std::uint32_t uid) {
    const EquipServices* services = Services();
    std::array<ItemPtr, kSlots> next{};
    if (currentHero_ && services && services->equipment) {
        const auto& worn = services->equipment->GetHeroEquipment(currentHero_->uid).Equipments();
        for (int slot = 0; slot < kEquipSlots; ++slot)
            next[static_cast<std::size_t>(slot)] = worn[static_cast<std::size_t>(slot)];
        if (HasAccessories())
            for (int i = 0; i < kSlots - kEquipSlots; ++i)
                next[static_cast<std::size_t>(kEquipSlots + i)] =
                    services->accessories->AccessoryAt(currentHero_->uid, i);
    }
    // Stands in when the current slot is empty: the piece of the icon marked as selected, or the
    // first slot's piece if no icon is marked.
    ItemPtr selected = next[0];
    bool putOn = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        EquipIcon* icon = Icon(slot);
        const ItemPtr& item = next[static_cast<std::size_t>(slot)];
        // Compares pointers, so a piece that was changed in place does not count as put on.
        const bool changed = item != items_[static_cast<std::size_t>(slot)];
        items_[static_cast<std::size_t>(slot)] = item;
        if (!icon) continue;
        icon->signetShow(slot < kEquipSlots);
        icon->Source(item);
        icon->UpdateState();
        if (icon->IsSelected()) {
            selected = item;
            curslot_ = slot;
        }
        if (uid != 0 && item && changed) {
            PlayOnce(GetGameObject()->FindChild("Effect"), this);
            icon->PlayEquip();
            putOn = true;
        }
    }
    FloatGains();
    if (PageIndex() < 0) return;
    SelectIcon(curslot_);
    UpdateRightTable(SlotItem(curslot_) ? SlotItem(curslot_) : selected);
    if (putOn)
        if (BaseEquipPage* page = Page(PageIndex())) page->OnEquip();
}

void EquipmentView::FloatGains() {
    const EquipServices* services = Services();
    if (!currentHero_ || !services || !services->itprop) return;
    const auto& list = services->itprop->Bundle(currentHero_->uid).EquipProp();
    if (!list) return;
    EquipRules::PropList now(list->props().begin(), list->props().end());
    const EquipRules::HeroGainLines gains =
        EquipRules::HeroGains(now, cachedprop_, [](std::vector<double>& values) {
            Hero::HeroPropCalculator::Calculate(values, 0, 0, Hero::HeroType::None);
        });
    auto* hud = GetGameObject()->GetComponentAt<UIHuDTween>("HeroBody");
    Engine::GameObject* body = GetGameObject()->FindChild("HeroBody");
    for (const EquipRules::FloatText& line : gains.lines) {
        if (hud) hud->HuD(body, line.text, -1).PositionOff({0, kHeroFloatRise, 0}).Play(line.delay);
        Core::Debugger::Log("EquipmentView: hero " + std::to_string(currentHero_->uid) + " gains " +
                            line.text);
    }
    // The baseline moves forward when rose is set and otherwise stays. If a fall from 100 to 80
    // leaves rose unset, a later 120 is measured against 100, not against 80.
    if (!gains.rose) return;
    cachedprop_.clear();
    for (const auto& prop : now)
        if (prop) cachedprop_.push_back(prop->Clone());
}

void EquipmentView::SelectIcon(int slot) {
    for (int i = 0; i < kSlots; ++i)
        if (EquipIcon* icon = Icon(i)) icon->IsSelected(i == slot);
}

void EquipmentView::ShowPages(bool shown) {
    for (BaseEquipPage* page : equipPages_)
        if (page) page->GetGameObject()->SetActive(shown);
}

void EquipmentView::SetTabEnabled(bool enabled) { tabsEnabled_ = enabled; }

// Hands the selected piece to the open page and locks or frees the tabs. With no piece the window
// falls back to tab 0, the one tab that opens for an empty slot.
void EquipmentView::UpdateRightTable(const ItemPtr& item) {
    const int index = PageIndex();
    if (index < 0) return;
    if (hstate_) {
        // The slot's state goes to the first page of its block, page 0 or page kTabs, whichever
        // tab is open.
        BaseEquipPage* statePage = Page(curslot_ < kEquipSlots ? 0 : kTabs);
        if (statePage) statePage->State(hstate_->Item(curslot_));
    }
    if (BaseEquipPage* page = Page(index)) page->Source(item);
    if (item) {
        SetTabEnabled(true);
    } else {
        if (curtab_ != 0) onToggle(0);
        SetTabEnabled(false);
    }
}

// curtab_ changes before PageIndex is read, and the page is chosen by curslot_ too, so callers set
// curslot_ first. The same tab may be passed again to move between the equipment and accessory
// page blocks.
void EquipmentView::onToggle(int tab) {
    if (curtab_ >= 0) ShowPages(false);
    curtab_ = tab;
    const int index = PageIndex();
    if (index < 0) return;
    if (BaseEquipPage* page = Page(index)) {
        page->GetGameObject()->SetActive(true);
        page->Source(SlotItem(curslot_));
    }
}

void EquipmentView::TogglePage(int page) {
    if (page < 0 || page >= kTabs) return;
    // A request made before Initialize has finished waits in initToggle_, because onToggle(0)
    // there would override it.
    if (!inited_) {
        initToggle_ = page;
        return;
    }
    // As a tap: a tab of an empty slot stays closed, and a hidden temper tab gives way.
    if (page > 0 && !tabsEnabled_) return;
    onToggle(page);
    changeToggleButton();
    Core::Debugger::Log("EquipmentView: turned to tab " + std::to_string(curtab_));
}

// Returns true when it had to leave tab 2 itself, which tells onSelectEquipment that a page was
// already opened. A filled accessory slot shows the tab at any level; otherwise the account level
// must reach the constant.
bool EquipmentView::changeToggleButton() {
    Engine::GameObject* temperTab = GetGameObject()->FindChild("Tabs/Tab2");
    if (!temperTab) return false;
    if (curslot_ >= kEquipSlots && SlotItem(curslot_)) {
        temperTab->SetActive(true);
        return false;
    }
    const EquipServices* services = Services();
    const bool shown = services && services->AccountLevel() >= services->ConstantFirst(kTemperLevelConst);
    temperTab->SetActive(shown);
    if (shown || curtab_ != 2) return false;
    onToggle(0);
    return true;
}

void EquipmentView::onSelectEquipment(const ItemPtr& item) {
    // Tapping the piece already shown does nothing; an empty current slot likewise equals a null
    // item.
    if (PageIndex() < 0 || item == SlotItem(curslot_)) return;
    for (int slot = 0; slot < kSlots; ++slot)
        if (SlotItem(slot) == item) curslot_ = slot;
    SelectIcon(curslot_);
    // Toggling to the same tab is needed because a move between an equipment and an accessory slot
    // changes the page behind it.
    if (!changeToggleButton()) onToggle(curtab_);
    UpdateRightTable(item);
    if (BaseEquipPage* page = Page(PageIndex())) page->OnAlter();
    Core::Debugger::Log("EquipmentView: slot " + std::to_string(curslot_) + " selected, page " +
                        std::to_string(PageIndex()));
}

void EquipmentView::onChooseEquipment(int slot) {
    if (slot >= kEquipSlots) return;
    const EquipServices* services = Services();
    const IEquipState* state = hstate_ ? hstate_->Item(slot) : nullptr;
    if (!state || !state->equipable()) {
        if (services) services->Message(kEmptySlotMessage);
        return;
    }
    // The callback keeps the hero uid and slot as copies, so the choice stands even if the
    // window's selection changes before it runs.
    if (services && services->menus && currentHero_)
        services->menus->OpenMenu(kEquipSelectMenu, [hero = currentHero_->uid, slot](UI::Window& window) {
            if (auto* select = dynamic_cast<EquipSelectView*>(&window)) select->InitEquip(hero, slot);
        });
    curslot_ = slot;
    UpdateRightTable(nullptr);
    SelectIcon(slot);
}

void EquipmentView::onClickAlter() {
    const ItemPtr item = SlotItem(curslot_);
    if (!item) return;
    const EquipServices* services = Services();
    const IEquipState* state = hstate_ ? hstate_->Item(curslot_) : nullptr;
    if (!state || !state->equipable()) {
        if (services) services->Message(kNothingBetterMessage);
        return;
    }
    const auto* piece = dynamic_cast<const EquipmentItem*>(item.get());
    if (!services || !services->menus || !currentHero_ || !piece) return;
    services->menus->OpenMenu(kEquipSelectMenu, [hero = currentHero_->uid, slot = curslot_,
                                                 grade = piece->EquipGrade()](UI::Window& window) {
        if (auto* select = dynamic_cast<EquipSelectView*>(&window)) select->InitAlter(hero, slot, grade);
    });
}

// A socket tap has three outcomes: a mounted jewel opens its details, a socket that cannot take
// one gives a message, and an open empty socket leads to the mount window.
void EquipmentView::clickJewelIcon(JewelMainIcon* socket) {
    const EquipServices* services = Services();
    const ItemPtr item = SlotItem(curslot_);
    if (!services || !item || !socket) return;
    // The socket icon shows the jewel of its host, an equipment piece or an accessory alike.
    if (const ItemPtr& jewel = socket->Source()) {
        if (services->menus) services->menus->OpenMenu(kJewelDetailMenu, One(jewel));
        return;
    }
    const JewelState* jewelState = socket->State();
    if (!jewelState || !jewelState->mountable()) {
        const bool anyJewel = services->jewels && services->jewels->HasJewel();
        services->Message(anyJewel ? kSocketClosedMessage : kNoJewelMessage);
        return;
    }
    // host points into item, so the callback captures item as well to keep the object alive.
    // Complete comes after the source and the excluded types are in place.
    auto* host = dynamic_cast<IJewel*>(item.get());
    if (!services->menus || !host) return;
    // Once shown: the host and socket, every jewel type the host already carries excluded.
    services->menus->OpenMenu(kJewelMountMenu, [item, host, index = socket->slot](UI::Window& window) {
        auto* mount = dynamic_cast<JewelMountView*>(&window);
        if (!mount) return;
        mount->SetSource(item, index);
        for (const std::uint32_t word : host->JewelDetails())
            if (word != 0) mount->AddInvalid(JewelDetail::GetJewelType(word));
        mount->Complete();
    });
}

// Moves the selection to slot 0 on the same tab: from accessory page kTabs + 1 the window goes to
// page 1. If slot 0 is empty, UpdateRightTable falls back to tab 0.
void EquipmentView::selectDefaultEquipment() {
    curslot_ = 0;
    SelectIcon(0);
    onToggle(curtab_);
    UpdateRightTable(SlotItem(0));
}

// Draws one of three states: accessories open with the block raised, waiting to be opened, or
// locked. Missing services or accessory data count as locked.
void EquipmentView::UpdateAccessoryContainer() {
    Engine::GameObject* self = GetGameObject();
    auto show = [self](const char* path, bool shown) {
        if (Engine::GameObject* child = self->FindChild(path)) child->SetActive(shown);
    };
    Engine::GameObject* block = self->FindChild("Slots");
    const EquipServices* services = Services();
    if (HasAccessories()) {
        show("Slots/Accessories", true);
        show("Slots/AccessoriesLocked", false);
        if (accessorywaitOpenContainer_) accessorywaitOpenContainer_->SetActive(false);
        if (block) block->SetLocalPosition(kBlockUp);
        return;
    }
    // An accessory slot cannot stay selected while its icons are being hidden, so the selection
    // moves first.
    if (curslot_ >= kEquipSlots) selectDefaultEquipment();
    const bool locked = !services || !services->accessories ||
                        services->AccountLevel() < services->accessories->AccessoryOpenLevel();
    show("Slots/Accessories", false);
    show("Slots/AccessoriesLocked", locked);
    if (accessorywaitOpenContainer_) accessorywaitOpenContainer_->SetActive(!locked);
    if (block) block->SetLocalPosition(kBlockDown);
}

void EquipmentView::UpdataAccessory(std::uint32_t heroUid, int position) {
    if (!currentHero_ || currentHero_->uid != heroUid || !HasAccessories()) return;
    if (position < 0 || position >= kSlots - kEquipSlots) return;
    const int slot = kEquipSlots + position;
    // HasAccessories above has vouched for the services and the accessories, hence no check here.
    // The position counts from 0 within the accessories, the slot from kEquipSlots.
    items_[static_cast<std::size_t>(slot)] = Services()->accessories->AccessoryAt(heroUid, position);
    if (EquipIcon* icon = Icon(slot)) icon->Source(SlotItem(slot));
    UpdateRightTable(SlotItem(slot));
    if (BaseEquipPage* page = Page(PageIndex())) page->UpdateData();
}

void EquipmentView::AccessoryOpened(std::uint32_t heroUid) {
    if (!currentHero_ || currentHero_->uid != heroUid) return;
    Core::Debugger::Log("EquipmentView: hero " + std::to_string(heroUid) + " accessories unlocked");
    // The animation is handed the window and the redraw is not done here; without an animation
    // PlayAccessoryEnd draws the opened state at once.
    if (AccessoryAnimation* animation = accessoryAnimation_.Get()) {
        animation->Begin(*this);
        return;
    }
    PlayAccessoryEnd();
}

void EquipmentView::OnClickOpenAccessory() {
    const EquipServices* services = Services();
    // Just asks for the unlock; the view changes when accessoryOpenSiganl reaches AccessoryOpened
    // through the mediator.
    if (services && services->openAccessories && currentHero_) services->openAccessories(currentHero_->uid);
}

void EquipmentView::HideWaitOpen() {
    if (Engine::GameObject* waiting = accessorywaitOpenContainer_.Get()) waiting->SetActive(false);
}

void EquipmentView::PlayEQMoveUp() {
    if (Engine::GameObject* block = GetGameObject()->FindChild("Slots")) {
        // Puts the block at the low position first, so the 0.3 second rise starts from y -10 and
        // ends at 32 wherever the block stood before.
        block->SetLocalPosition(kBlockDown);
        Engine::TweenPosition::Begin(block, kMoveUpSeconds, kBlockUp);
    }
}

void EquipmentView::PlayAccessoryEnd() {
    UpdateAccessoryContainer();
    UpdateEquipment(0);
    Core::Debugger::Log("EquipmentView: the unlock animation ended");
}

void EquipmentView::UpdateSelectPanel() {
    for (EquipIcon* icon : eqIcons_)
        if (icon) icon->UpdateState();
    if (PageIndex() < 0) return;
    if (BaseEquipPage* page = Page(PageIndex())) page->UpdateData();
}

void EquipmentView::UpdateJewelView() {
    if (PageIndex() < 0) return;
    if (BaseEquipPage* page = Page(PageIndex()); page && page->hasJewel) page->UpdateWithCheckJewel();
}

void EquipmentView::LevelChange() {
    if (PageIndex() >= 0)
        if (BaseEquipPage* page = Page(PageIndex())) page->UpdateData();
    // The account level decides whether the accessories are locked or waiting, so the container is
    // drawn again as well as the page.
    UpdateAccessoryContainer();
}

void EquipmentView::SignetChange() {
    // Accessory slots are left out, as UpdateEquipment turns their signet off.
    for (int slot = 0; slot < kEquipSlots; ++slot)
        if (EquipIcon* icon = Icon(slot)) icon->signetShow(true);
}

void EquipmentView::PlayEvolveSuccess() {
    Engine::GameObject* success = GetGameObject()->FindChild("EvolveSuccess");
    if (!success) return;
    // OnDisable switches this object off again, so a reopened window does not start with it
    // showing.
    success->SetActive(true);
    if (auto* effect = success->GetComponent<HSAEffectController>()) effect->playe(true, true, true);
}

void EquipmentView::Disarm() {
    const int index = PageIndex();
    BaseEquipPage* page = index < 0 ? nullptr : Page(index);
    const EquipServices* services = Services();
    if (!page || !page->Source() || !services) return;
    // Hero 0 means taken off. The slot is not emptied here; the change shows when updateEquipView
    // brings UpdateEquipment.
    services->SendEquip(page->Source()->Key(), 0);
    services->Sound(kDisarmSound);
}

void EquipmentView::HandleEquipItem(const ItemPtr& item) {
    const EquipServices* services = Services();
    if (!currentHero_ || !item || !services) return;
    services->SendEquip(item->Key(), currentHero_->uid);
    services->Sound(kArmSound);
}

void EquipmentView::OnClickEvolve() {
    const auto equipment = std::dynamic_pointer_cast<EquipmentItem>(SlotItem(curslot_));
    const EquipServices* services = Services();
    if (!equipment || !equipment->evolveCfg || !services || !services->menus) return;
    const int setId = equipment->itemConfig ? equipment->itemConfig->setId() : 0;
    // Sets below FORGE_SET go to the evolve window, the rest to the forge window. The piece is
    // wrapped as ItemPtr because the evolve window casts its parameter to just that type.
    services->menus->OpenMenu(setId < FORGE_SET ? kEquipEvolveMenu : kAwakeForgeMenu,
                              One(ItemPtr(equipment)));
}

void EquipmentView::OnClickSignet() {
    const ItemPtr item = SlotItem(curslot_);
    const EquipServices* services = Services();
    if (item && services && services->menus) services->menus->OpenMenu(kSignetMenu, One(item));
}

void EquipmentView::OnClickMelt() {
    const EquipServices* services = Services();
    if (services && services->menus) services->menus->OpenMenu(kBreakMenu, One(kBreakEquipmentPage));
}

void EquipmentView::Close() {
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Inventory
