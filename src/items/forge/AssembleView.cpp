/*
 * Runs the assembly window: three tabs of shards and one of pellet materials, with a preview of
 * the product beside the list. OnTabToggle reads the tab's list, and a click then leads to
 * SetSelected for a shard or to SetSelectedLeftUIPlus for the set of chosen materials. Both
 * assembly paths set locked_, play the effect and send from a delayed callback that releases the
 * lock. Item changes come back through the mediator to UpdatePack, which reads the list anew and
 * drops selections that no longer hold.
 */
#include "items/forge/AssembleView.h"

#include "widgets/effects/DelayOrOnDisable.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "items/bag/BagServices.h"
#include "items/core/AssembleWatcher.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/forge/AssembleMediator.h"
#include "items/forge/AssembleModel.h"
#include "items/forge/AssembleRules.h"
#include "items/forge/FPlusPanel.h"
#include "items/forge/ForgeViewKit.h"
#include "net/PacketManager.h"
#include "proto/C_Item_Assemble_0x39.h"
#include "ui/framework/GuideHooks.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Forge {

namespace {

using Inventory::BagServices;
using Inventory::PackSortType;

// Indexed by tab. The pellet tab has no entry because its list comes from the model, so ReadList
// checks the range before using this.
constexpr PackSortType kTabLists[3] = {PackSortType::Pack_EquipAssemble, PackSortType::Pack_HeroAssemble,
                                       PackSortType::Pack_SealAssemble};
// What the empty left panel asks for, by tab.
constexpr std::string_view kHintTexts[4] = {"560", "561", "562", "assemblePlus1"};
constexpr int kKindTexts[3] = {555, 554, 557};

// Null for no item, for an item that is not a shard and for a shard without a recipe, so callers
// need only this one test.
const Core::PB::ItemAssembleConfig* RecipeOf(const Inventory::Item* item) {
    const auto* shard = dynamic_cast<const Inventory::ShardItem*>(item);
    return shard ? shard->assembleConfig : nullptr;
}

// Without a recipe the requirement is 0, which AssembleWords skips.
ShardHolding Holding(const Inventory::Item& item) {
    const auto* recipe = RecipeOf(&item);
    return {item.ItemId(), item.Count(), recipe ? recipe->itemCount() : 0};
}

// Looked up anew at each use, because the services may be absent; callers must handle null.
AssembleModel* Model() { return ForgeServices::current ? ForgeServices::current->model.get() : nullptr; }

void SetText(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (Engine::UILabel* shown = label.Get()) shown->text(text);
}
void ShowObject(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* found = object.Get()) found->SetActive(shown);
}

} // namespace

AssembleView::AssembleView() = default;
// Only the base is copied. A clone starts with default members and finds its own widgets in its
// own Awake, instead of pointing at those of the template.
AssembleView::AssembleView(const AssembleView& other) : CloneableComponent(other) {}
// Destroying mediator_ needs the complete AssembleMediator type, which is included here.
AssembleView::~AssembleView() = default;

// Only collects widgets and connects handlers. The first tab is drawn by the deferred show handler
// below, so nothing here may rely on a list or a selection.
void AssembleView::Awake() {
    Engine::GameObject* self = GetGameObject();
    shardIcon_ = self->GetComponentAt<CommonUI::ItemIcon>("Group/ShardIcon");
    targetIcon_ = self->GetComponentAt<CommonUI::ItemIcon>("Group/TargetIcon");
    shardIconBG_ = self->FindChild("Group/ShardIconBG");
    groupItem_ = self->FindChild("Group");
    nonselected_ = self->FindChild("Nonselected");
    effect_ = self->FindChild("Effect");
    tabButtons1_ = self->FindChild("Tabs/Buttons1");
    tabButton2_ = self->FindChild(kPelletTabPath);
    eqDot_ = self->FindChild("Tabs/Buttons1/Tab0/Dot");
    heDot_ = self->FindChild("Tabs/Buttons1/Tab1/Dot");
    seDot_ = self->FindChild("Tabs/Buttons1/Tab2/Dot");
    targetName_ = self->GetComponentAt<Engine::UILabel>("Group/TargetName");
    shardRequire_ = self->GetComponentAt<Engine::UILabel>("Group/ShardRequire");
    shardRequireName_ = self->GetComponentAt<Engine::UILabel>("Group/ShardRequireName");
    proBar_ = self->GetComponentAt<Engine::UIProgressBar>("Group/ProBar");
    // The pellet tab's button sits outside the group of the others and has its own path; a button
    // missing from the template is skipped.
    for (int tab = 0; tab < kTabCount; ++tab)
        if (Engine::GameObject* button = self->FindChild(
                tab == kPelletTab ? std::string(kPelletTabPath) : "Tabs/Buttons1/Tab" + std::to_string(tab)))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, tab](Engine::GameObject*) { OnTabToggle(tab); }, this, "OnTabToggle"};
    const std::pair<const char*, void (AssembleView::*)()> buttons[] = {
        {"BtnAssemble", &AssembleView::OnClickAssemble},
        {"BtnBatch", &AssembleView::BatchAssemble},
        {"BtnSelect", &AssembleView::OnClickSelect},
        {"BtnToBreak", &AssembleView::ToBreakClick},
        {"BtnClose", &AssembleView::Close}};
    for (const auto& [name, action] : buttons)
        if (Engine::GameObject* button = self->FindChild(name))
            Engine::UIEventListener::Get(button)->onClick = {
                // The init-capture copies the member pointer into the handler, which outlives this
                // loop.
                [this, act = action](Engine::GameObject*) { (this->*act)(); }, this, name};
    fplusPanel_ = self->GetComponentAt<FPlusPanel>("FPlus");
    grid_ = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                       self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (grid_) grid_->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnClickItem(icon); };
    // Without the forge services the window still works, but it is not told of item or count
    // changes.
    if (ForgeServices* services = ForgeServices::current)
        mediator_ = std::make_unique<AssembleMediator>(*this, *services);
    // The quality picker answers through this signal rather than by a direct call;
    // onSelectPlusKindItem ignores what arrives while another tab is open.
    Engine::Signal<std::vector<ItemPtr>>& picked = FrogePlusSignal::FrogePlusSelectItem();
    qualityPick_ = Engine::Subscription(
        &picked,
        picked.AddListener([this](const std::vector<ItemPtr>& chosen) { onSelectPlusKindItem(chosen); }));
    OnDeferShow.Add([this] {
        if (grid_) grid_->NameIcons();
        // Icons are named at each deferred show, while the rest is done for the first one only, so
        // a later show keeps the current tab and selection.
        if (inited_) return;
        inited_ = true;
        // Must come before the tab is opened: it makes the model fill its material list, which
        // ReadList then copies for the pellet tab.
        initButtons();
        // A negative page means that TogglePage asked for none before the first show, so the first
        // tab opens.
        OnTabToggle(initToggle_ < 0 ? 0 : initToggle_);
        if (FPlusPanel* picker = fplusPanel_.Get()) picker->GetGameObject()->SetActive(false);
        // The mediator reacts to changes only, so the first state of the dots is drawn here.
        UpdateRedPoints();
    });
    Window::Awake();
}

void AssembleView::OnDestroy() {
    // The item is shared and can outlive the window, while its listener captures the window; left
    // in place, the next count change would call into a destroyed view.
    if (itemSelect_ && selectChange_) itemSelect_->OnItemChange.Remove(selectChange_);
    // Ends the forwarding of service signals before the base is torn down.
    mediator_.reset();
    qualityPick_.Remove();
    if (FPlusPanel* picker = fplusPanel_.Get()) picker->OnHide();
    Window::OnDestroy();
}

void AssembleView::OnEnable() {
    // PlayAssembly leaves the effect switched on, so it is put out before the window is seen
    // again.
    ShowObject(effect_, false);
    Window::OnEnable();
}

// Below the opening level the pellet tab is hidden and the other tabs stay at height 0; from that
// level on they are raised and it is shown.
void AssembleView::initButtons() {
    AssembleModel* model = Model();
    const bool pellets = model && model->OpenFunction();
    if (tabButtons1_) tabButtons1_->SetLocalPosition({0.f, pellets ? kRaisedTabs : 0.f, 0.f});
    ShowObject(tabButton2_, pellets);
    if (model) model->OpenAssemblePanel();
}

// Takes the first listed item; an empty list clears the selection instead.
void AssembleView::OnClickSelect() { SetSelected(itemList_.empty() ? nullptr : itemList_.front()); }

void AssembleView::ToBreakClick() {
    if (menuManager) menuManager->OpenMenu(kBreakMenu);
}

// A page asked for before the first show is only remembered, since the pellet list is not filled
// by then; the deferred show handler opens it.
void AssembleView::TogglePage(int page) {
    if (inited_)
        OnTabToggle(page);
    else
        initToggle_ = page;
}

void AssembleView::ReadList() {
    itemList_.clear();
    if (currentToggle_ == kPelletTab) {
        // A copy of the model's cached list; the items themselves are shared, so counts stay
        // current.
        if (AssembleModel* model = Model()) itemList_ = model->GetPacketItems();
        return;
    }
    const BagServices* services = BagServices::current;
    // The range test guards the index into kTabLists. Without services or with another tab value
    // the list stays empty.
    if (services && services->pack && currentToggle_ >= 0 && currentToggle_ < kPelletTab)
        itemList_ = services->pack->GetItemSorted(kTabLists[currentToggle_]);
}

// The list is read first because the grid draws from it, and the chosen set is emptied before the
// left panel is redrawn, because that panel adds up its energy.
void AssembleView::OnTabToggle(int tab) {
    currentToggle_ = tab;
    ReadList();
    if (grid_) {
        grid_->selectStyle = tab == kPelletTab ? 1 : 0;
        grid_->ResetSelctStyle();
        grid_->ResetPosition();
        grid_->UpdateGrid(itemList_, nullptr);
    }
    itemPlusSelect_.clear();
    if (tab == kPelletTab)
        SetSelectedLeftUIPlus(nullptr, false);
    else
        SetSelected(nullptr);
}

void AssembleView::OnClickItem(CommonUI::ItemIcon* icon) {
    // The icon may be empty or hold something other than an item; both end the click here.
    auto item = icon ? std::dynamic_pointer_cast<Inventory::Item>(icon->MItem()) : nullptr;
    if (!item) return;
    if (currentToggle_ != kPelletTab) {
        // A second click on the selected shard changes nothing, so the icon does not pop in again.
        if (item != itemSelect_) SetSelected(item);
        return;
    }
    // On the pellet tab a click toggles: the first adds the stack to the chosen set, the next
    // takes it out.
    const auto member = std::find(itemPlusSelect_.begin(), itemPlusSelect_.end(), item);
    const bool added = member == itemPlusSelect_.end();
    if (added)
        itemPlusSelect_.push_back(item);
    else
        itemPlusSelect_.erase(member);
    MarkChosen();
    SetSelectedLeftUIPlus(item, added);
}

void AssembleView::MarkChosen() {
    if (grid_)
        grid_->SelectItemPred([this](const Inventory::Item& listed) {
            // Compares the objects, not their ids, so two stacks of one kind are marked
            // separately.
            return std::any_of(itemPlusSelect_.begin(), itemPlusSelect_.end(),
                               [&listed](const ItemPtr& chosen) { return chosen.get() == &listed; });
        });
}

// Shows one shard with its product, or the tab's hint when there is none. The panel is redrawn
// even if the item is unchanged, which callers use to clear it with null.
void AssembleView::SetSelected(ItemPtr item) {
    if (item != itemSelect_) {
        // The listener follows the selection. Without this removal a shard selected earlier would
        // go on writing its changes into the count line.
        if (itemSelect_ && selectChange_) itemSelect_->OnItemChange.Remove(selectChange_);
        selectChange_ = 0;
        itemSelect_ = std::move(item);
        if (itemSelect_)
            selectChange_ = itemSelect_->OnItemChange.Add([this] {
                // Only the count line is renewed; icon and product do not depend on the count. The
                // requirement is read from whichever shard is selected when the change arrives.
                if (const auto* recipe = RecipeOf(itemSelect_.get()))
                    SetText(shardRequire_, HeldOfRequired(itemSelect_->Count(), recipe->itemCount()));
            });
    }
    const auto* recipe = RecipeOf(itemSelect_.get());
    // A recipe without a target has no product to preview, so it counts as nothing selected.
    const bool shard = recipe && !recipe->targetItem.empty();
    ShowObject(groupItem_, shard);
    ShowObject(nonselected_, !shard);
    CommonUI::ItemIcon* shardIcon = shardIcon_.Get();
    if (!shard) {
        // The hint table has an entry for the pellet tab too; the clamp keeps the index valid
        // whatever the current tab value is.
        const int tab = std::clamp(currentToggle_, 0, kPelletTab);
        SetLabel("Nonselected", Utils::Localized::Instance().Replace(kHintTexts[tab]));
        if (shardIcon) {
            shardIcon->MItem(nullptr);
            shardIcon->GetGameObject()->SetActive(false);
        }
        ShowObject(shardIconBG_, true);
        if (grid_) grid_->ClearSelect();
        return;
    }
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    const auto& target = recipe->targetItem.front();
    // A preview item built from the recipe's first target, not one from the pack.
    itemTarget_ = factory ? factory->MakeItem(target.id(), target.num()) : nullptr;
    if (shardIcon) {
        shardIcon->GetGameObject()->SetActive(true);
        // Clears the flag the pellet panel sets, so that the icon shows its count again.
        shardIcon->ItmHideFlag(0);
        shardIcon->MItem(itemSelect_);
        PopIn(shardIcon->GetGameObject());
    }
    ShowObject(shardIconBG_, false);
    // The name line and the progress bar are switched the other way round by the pellet panel, so
    // both are set back for a shard.
    if (shardRequireName_) shardRequireName_->GetGameObject()->SetActive(true);
    if (targetIcon_) targetIcon_->MItem(itemTarget_);
    SetText(targetName_, itemTarget_ ? itemTarget_->HtmlName() : std::string());
    if (proBar_) proBar_->GetGameObject()->SetActive(false);
    SetText(shardRequire_, HeldOfRequired(itemSelect_->Count(), recipe->itemCount()));
    if (grid_) grid_->SelectItem(itemSelect_.get());
}

// Redraws the left panel for the pellet tab. The item is the stack just added or removed, and null
// empties the icon; the totals come from itemPlusSelect_, which the caller must have updated
// already.
void AssembleView::SetSelectedLeftUIPlus(ItemPtr item, bool added) {
    AssembleModel* model = Model();
    ShowObject(groupItem_, true);
    ShowObject(nonselected_, false);
    if (shardRequireName_) shardRequireName_->GetGameObject()->SetActive(false);
    CommonUI::ItemIcon* shardIcon = shardIcon_.Get();
    // After a removal the icon moves on only when it showed the kind just taken away.
    const ItemPtr shown =
        shardIcon ? std::dynamic_pointer_cast<Inventory::Item>(shardIcon->MItem()) : nullptr;
    ItemPtr showing = added ? item : shown;
    // With A and B chosen and A shown, removing B keeps A, while removing A moves on to B. Kinds
    // are compared by id here, and removing the last chosen stack leaves the icon empty.
    if (item && !added && (!shown || shown->ItemId() == item->ItemId()))
        showing = itemPlusSelect_.empty() ? nullptr : itemPlusSelect_.front();
    if (!item) showing = nullptr;
    if (shardIcon) {
        shardIcon->GetGameObject()->SetActive(showing != nullptr);
        shardIcon->ItmHideFlag(kHideCount);
        shardIcon->MItem(showing);
        if (showing) PopIn(shardIcon->GetGameObject());
    }
    ShowObject(shardIconBG_, showing == nullptr);
    if (!showing && grid_) grid_->ClearSelect();
    std::vector<PelletMaterial> chosen;
    for (const ItemPtr& member : itemPlusSelect_)
        chosen.push_back(
            {member->ItemId(), member->Count(), model ? model->GetItemEnergy(member->ItemId()) : 0});
    // Stored energy counts even with nothing chosen. With 30 stored and 5 units of 10 chosen the
    // sum is 80; at 100 per product the bar stands at 0.8 and the product count is 0.
    const std::int64_t energy = PelletEnergy(model ? model->PackeHaveEnergy() : 0, chosen);
    const int complexEnergy = model ? model->ComplexEnergy() : 0;
    const std::int64_t products = PelletProducts(energy, complexEnergy);
    if (Engine::UIProgressBar* bar = proBar_.Get()) {
        bar->GetGameObject()->SetActive(true);
        const float share =
            complexEnergy > 0 ? static_cast<float>(energy) / static_cast<float>(complexEnergy) : 0.f;
        // The bar is written only when its value changes.
        if (bar->value() != share) bar->value(share);
    }
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    // The preview carries the number of whole products, which is 0 until the energy reaches the
    // cost of one.
    itemTarget_ = factory && model ? factory->MakeItem(static_cast<int>(model->ComplexItemID()),
                                                       static_cast<int>(products))
                                   : nullptr;
    if (targetIcon_) targetIcon_->MItem(itemTarget_);
    SetText(targetName_, itemTarget_ ? itemTarget_->HtmlName() : std::string());
    SetText(shardRequire_,
            Utils::StringUtils::AddColor(std::to_string(energy) + "/" + std::to_string(complexEnergy),
                                         std::string(Utils::ColorUtil::COLOR_BY_ID_String[0])));
}

// Handles one press by tab: pellets send the whole chosen set, the others one assembly of the
// selected shard. While a send is waiting, locked_ swallows further presses, so one press cannot
// queue two requests.
void AssembleView::OnClickAssemble() {
    if (locked_) return;
    const BagServices* services = BagServices::current;
    if (currentToggle_ == kPelletTab) {
        if (itemPlusSelect_.empty()) {
            if (services) services->Message(kNoMaterialMessage);
            return;
        }
        locked_ = true;
        PlayAssembly();
        // The chosen set is copied, since a tab change or an item update may clear it during the
        // wait, and the window is held by a reference that can turn null.
        Delayed().Exec(kSendDelay, [self = Engine::Ref<AssembleView>(this), chosen = itemPlusSelect_] {
            AssembleView* view = self.Get();
            if (!view) return;
            // The lock is released before the model is looked up, so that the button works again
            // even if there is nothing to send with.
            view->locked_ = false;
            if (AssembleModel* model = Model()) model->SendDarKHeroPellet0x5A(chosen);
        });
        return;
    }
    // A recipe found here also proves that itemSelect_ is not null, which the count test below
    // relies on.
    const auto* recipe = RecipeOf(itemSelect_.get());
    if (!recipe) {
        if (services) services->Message(kNoShardMessage);
        return;
    }
    if (itemSelect_->Count() < recipe->itemCount()) {
        if (services) services->Message(kTooFewMessages[std::clamp(currentToggle_, 0, 2)]);
        return;
    }
    ExecAssemble(true, {itemSelect_});
}

// On the pellet tab this opens the quality picker, whose choice returns to onSelectPlusKindItem.
// On the others it gathers the shards that reach an assembly and asks for confirmation before
// anything is sent.
void AssembleView::BatchAssemble() {
    if (locked_) return;
    if (currentToggle_ == kPelletTab) {
        FPlusPanel* picker = fplusPanel_.Get();
        AssembleModel* model = Model();
        if (!picker || !model) return;
        picker->GetGameObject()->SetActive(true);
        picker->SetData(model->GetStepItems());
        return;
    }
    if (itemList_.empty()) return;
    std::vector<ItemPtr> ready;
    for (const ItemPtr& item : itemList_) {
        const auto* recipe = RecipeOf(item.get());
        // A requirement of 0 or less is left out, as AssembleWords would drop it too. With 10
        // required, 9 held is skipped and 10 is taken.
        if (!recipe || recipe->itemCount() <= 0 || item->Count() < recipe->itemCount()) continue;
        // This colour cap holds for the third tab's batch only; a single assembly has no such
        // test.
        if (currentToggle_ == 2 && item->Color() > kHighestBatchSealColour) continue;
        ready.push_back(item);
    }
    const BagServices* services = BagServices::current;
    if (!services) return;
    if (ready.empty()) {
        services->Message(kNothingToBatchMessage);
        return;
    }
    // The tab fits the three-entry table: the pellet tab has returned above, and ReadList fills
    // the list for no other tab value outside it.
    const std::string kind = Utils::Localized::Instance().Replace(kKindTexts[currentToggle_]);
    Core::Debugger::Log("AssembleView: batch of " + std::to_string(ready.size()) + " kinds, " + kind);
    services->Confirm(kBatchConfirmMessage,
                      [self = Engine::Ref<AssembleView>(this), ready] {
                          AssembleView* view = self.Get();
                          // The answer can come late: the window may be gone, or another assembly
                          // may have started meanwhile.
                          if (!view || view->locked_) return;
                          // The left panel shows the first shard of the batch, while the request
                          // covers them all.
                          view->SetSelected(ready.front());
                          view->ExecAssemble(false, ready);
                      },
                      {kind});
}

// Each representative stands for its colour: every listed material of such a colour is chosen, and
// the former choice is replaced. If none matches, the null item empties the icon.
void AssembleView::onSelectPlusKindItem(const std::vector<ItemPtr>& representatives) {
    if (currentToggle_ != kPelletTab || representatives.empty()) return;
    itemPlusSelect_.clear();
    for (const ItemPtr& item : itemList_)
        if (std::any_of(representatives.begin(), representatives.end(),
                        [&item](const ItemPtr& shown) { return shown && shown->Color() == item->Color(); }))
            itemPlusSelect_.push_back(item);
    MarkChosen();
    SetSelectedLeftUIPlus(itemPlusSelect_.empty() ? nullptr : itemPlusSelect_.front(), true);
}

void AssembleView::PlayAssembly() {
    // Switching it off first makes the next call a real activation even when the effect is still
    // on from the last assembly.
    ShowObject(effect_, false);
    ShowObject(effect_, true);
    if (const ForgeServices* services = ForgeServices::current; services && services->playSound)
        services->playSound(kAssembleSound);
}

// Takes the lock, plays the effect and sends after the delay. The shards are moved into the
// callback, so a later change of selection does not alter the request.
void AssembleView::ExecAssemble(bool single, std::vector<ItemPtr> shards) {
    locked_ = true;
    PlayAssembly();
    Delayed().Exec(kSendDelay, [self = Engine::Ref<AssembleView>(this), single, shards = std::move(shards)] {
        // The window is needed only to release its lock; the request does not depend on it.
        if (AssembleView* view = self.Get()) view->locked_ = false;
        std::vector<ShardHolding> holdings;
        // Counts are read after the wait, so the words match the current stacks. A shard that fell
        // below one assembly gives no word, and without words nothing is sent.
        for (const ItemPtr& shard : shards) holdings.push_back(Holding(*shard));
        const BagServices* services = BagServices::current;
        const auto words = AssembleWords(holdings, single);
        if (words.empty() || !services || !services->packets) return;
        Core::PB::C_Item_Assemble_0x39 request;
        request.item = words;
        services->packets->Session().Proto(request).Wait({0x39}).Exec();
    });
}

// The sends wait a second, or run at once when the window is put away earlier.
Effects::DelayOrOnDisable& AssembleView::Delayed() {
    // One delay component is added on first use and shared by both kinds of send.
    auto* delayed = GetGameObject()->GetComponent<Effects::DelayOrOnDisable>();
    return delayed ? *delayed : *GetGameObject()->AddComponent<Effects::DelayOrOnDisable>();
}

// Applies an item change to the open tab. The chosen materials are dropped, as their stacks may
// have changed or gone, while a selected shard is kept as long as it is still listed and its count
// is not 0.
void AssembleView::UpdatePack() {
    ReadList();
    itemPlusSelect_.clear();
    if (grid_) grid_->ResetSelctStyle();
    if (currentToggle_ == kPelletTab) {
        if (grid_) grid_->UpdateGrid(itemList_, nullptr);
        SetSelectedLeftUIPlus(nullptr, false);
        return;
    }
    // Done before the grid update, so that the grid is not asked to mark an item missing from its
    // list.
    if (itemSelect_ && std::find(itemList_.begin(), itemList_.end(), itemSelect_) == itemList_.end())
        SetSelected(nullptr);
    if (grid_) grid_->UpdateGrid(itemList_, itemSelect_.get());
    if (!itemSelect_ || itemSelect_->Count() == 0) SetSelected(nullptr);
}

// A dot shows while its watcher count is above 0; without services or watcher all three are
// hidden.
void AssembleView::UpdateRedPoints() {
    const ForgeServices* services = ForgeServices::current;
    const Inventory::AssembleWatcher* watcher =
        services && services->items ? services->items->awatch : nullptr;
    ShowObject(eqDot_, watcher && watcher->AssemEquip() > 0);
    ShowObject(heDot_, watcher && watcher->AssemHero() > 0);
    ShowObject(seDot_, watcher && watcher->AssemSeal() > 0);
}

void AssembleView::Close() {
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

void AssembleView::SetLabel(const char* path, const std::string& text) const {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

void AssembleView::ShowChild(const char* path, bool shown) const {
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

void AssembleView::setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) {
    for (UI::IQuideView* view : views) {
        CommonUI::ItemIcon* icon = grid_ ? grid_->GetIcon(view->varId()) : nullptr;
        // A view whose id has no icon in the grid gets no object but is still bound to its step.
        if (icon) view->sObject(UI::ScenarioObject::Of(icon->GetGameObject()));
        vo.BindView(view->Step(), *view);
    }
}

} // namespace Vek::Module::Forge
