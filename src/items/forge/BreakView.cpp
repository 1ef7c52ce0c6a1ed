/*
 * Runs the break window: a tab choice loads a list, touches or a quality mask pick items from it,
 * and the break button hands the picks to the item model. The tab, the list and the picks belong
 * together, so OnToggle clears the picks for a new tab while Refill keeps the tab and lets the
 * picks follow the new list. Each change of the picks ends in DrawLeft, which redraws the left
 * panel from them. Services are looked up when needed and may be absent.
 */
#include "items/forge/BreakView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/bag/BagServices.h"
#include "items/core/AssembleWatcher.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/forge/AssembleModel.h"
#include "items/forge/AssembleView.h"
#include "items/forge/BreakBatchView.h"
#include "items/forge/BreakMediator.h"
#include "items/forge/BreakRules.h"
#include "items/forge/ForgeViewKit.h"
#include "player/CurrencyType.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/controls/TabMarks.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Forge {

namespace {

using Inventory::PackSortType;
using Utils::Text;

// Indexed by tab, in the order of the tab constants. The hero entry only keeps the positions
// aligned: TabList answers for heroes before it reads this table.
constexpr PackSortType kItemLists[BreakRules::kTabCount] = {PackSortType::Max, PackSortType::Pack_EquipBreak,
                                                            PackSortType::Pack_HorseBreak,
                                                            PackSortType::Pack_SealBreak};

} // namespace

// The constructors and destructor are defined here, where BreakMediator is a complete type; the
// header only declares it, and the unique_ptr must be able to delete it.
BreakView::BreakView() = default;
// Only the base is copied. The members take their initial values, so a copy starts with no tab, no
// list and no mediator until its own Awake runs.
BreakView::BreakView(const BreakView& other) : CloneableComponent(other) {}
BreakView::~BreakView() = default;

BreakBatchView* BreakView::Batch() const { return GetGameObject()->GetComponentAt<BreakBatchView>("Batch"); }

void BreakView::Awake() {
    Engine::GameObject* self = GetGameObject();
    for (int tab = 0; tab < BreakRules::kTabCount; ++tab)
        if (Engine::GameObject* button = self->FindChild("Tabs/Tab" + std::to_string(tab)))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, tab](Engine::GameObject*) { OnToggle(tab); }, this, "OnToggle"};
    Engine::UIEventListener::BindClicks(self, this,
                                        {{"BtnBreak", [this] { OnClickBreak(); }},
                                         {"BtnAuto", [this] { OnClickAuto(); }},
                                         {"BtnAssemble", [this] { ToAssembleClick(); }},
                                         {"BtnClose", [this] { ToCityClick(); }}});
    heroGroup_ = self->FindChild("Left/HeroGroup");
    horseOrNon_ = self->FindChild("Left/Hint");
    targeticon_ = self->GetComponentAt<Engine::UISprite>("Left/HeroGroup/TargetIcon");
    countText_ = self->GetComponentAt<Engine::UILabel>("Left/HeroGroup/CountText");
    grid_ = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                       self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (grid_) grid_->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnClickItem(icon); };
    if (ForgeServices* services = ForgeServices::current)
        mediator_ = std::make_unique<BreakMediator>(*this, *services);
    // On the first show, the opener's page has to be read while inited_ is still false, so that
    // TogglePage only stores it for the OnToggle below. Opened with 2, initToggle_ becomes 2 and
    // tab 2 is loaded once; without a number it stays -1 and tab 0 opens. On later shows
    // TogglePage switches at once and the early return leaves the tab alone.
    OnDeferShow.Add([this] {
        if (grid_) grid_->NameIcons();
        if (const auto page = FirstNumber(parameters)) TogglePage(*page);
        if (inited_) return;
        inited_ = true;
        OnToggle(initToggle_ < 0 ? 0 : initToggle_);
    });
    Window::Awake();
    UpdateDot();
}

void BreakView::OnDestroy() {
    // The mediator was built on a reference to this view, so it goes before the base window is
    // torn down.
    mediator_.reset();
    Window::OnDestroy();
}

// Before the first show the page is only remembered, and the last one asked for wins. Afterwards
// it switches directly.
void BreakView::TogglePage(int page) {
    if (inited_)
        OnToggle(page);
    else
        initToggle_ = page;
}

std::vector<ItemPtr> BreakView::TabList(int tab) const {
    if (tab == BreakRules::kHeroTab) {
        const ForgeServices* services = ForgeServices::current;
        std::vector<ItemPtr> heroes =
            services && services->breakHeroes ? services->breakHeroes() : std::vector<ItemPtr>{};
        // Heroes are ordered by ascending priority, compared as signed 32-bit numbers; equal ones
        // keep the order in which the service gave them.
        std::stable_sort(heroes.begin(), heroes.end(), [](const ItemPtr& a, const ItemPtr& b) {
            return static_cast<std::int32_t>(a->SortPrio(9)) < static_cast<std::int32_t>(b->SortPrio(9));
        });
        return heroes;
    }
    const Inventory::BagServices* bag = Inventory::BagServices::current;
    // The range test protects the table lookup below. A bad tab or a missing pack gives an empty
    // list, which the callers show like any other.
    if (tab < 0 || tab >= BreakRules::kTabCount || !bag || !bag->pack) return {};
    return bag->pack->GetItemSorted(kItemLists[tab]);
}

void BreakView::OnToggle(int tab) {
    // Choosing the current tab again does nothing, so its picks and scroll position survive.
    // currentTab_ starts at -1, which lets the first call for tab 0 through.
    if (tab == currentTab_ || tab < 0 || tab >= BreakRules::kTabCount) return;
    itemList_ = TabList(tab);
    currentTab_ = tab;
    Widgets::MarkSelectedTab(GetGameObject()->FindChild("Tabs"), tab);
    // The picks belong to the list of the tab just left and must not reach a break on the new one.
    picks_.Clear();
    if (grid_) {
        grid_->ResetPosition();
        grid_->UpdateGrid(itemList_, nullptr);
    }
    DrawLeft();
}

void BreakView::OnClickItem(CommonUI::ItemIcon* icon) {
    auto item = icon ? std::dynamic_pointer_cast<Inventory::Item>(icon->MItem()) : nullptr;
    if (!item) return;
    // Toggle tells whether the touch added the item. A touch that takes a pick away redraws the
    // panel as well, but plays no grow-in.
    const bool added = picks_.Toggle(item);
    picks_.Mark(grid_);
    DrawLeft();
    if (added) picks_.PopIn(GetGameObject());
}

void BreakView::DrawLeft() {
    Engine::GameObject* self = GetGameObject();
    // Before a tab is loaded currentTab_ is -1; the clamp turns that into 0 so that the hint
    // lookup stays inside its table.
    const int tab = std::clamp(currentTab_, 0, BreakRules::kTabCount - 1);
    picks_.DrawLeft(self, Text(BreakRules::kHints[tab]));
    // The preview needs both the hero tab and a shown pick. Otherwise the hint takes its place,
    // and exactly one of the two groups is switched on.
    const bool heroPreview = tab == BreakRules::kHeroTab && picks_.Shown();
    if (heroGroup_) heroGroup_->SetActive(heroPreview);
    if (horseOrNon_) horseOrNon_->SetActive(!heroPreview);
    if (!heroPreview) return;
    const ForgeServices* services = ForgeServices::current;
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    const std::int64_t soul =
        BreakRules::HeroSoulOf(picks_.Picked(), factory ? factory->itemAssemConfig.get() : nullptr);
    const int soulId =
        services && services->items
            ? services->items->GetCurrencyItemId(static_cast<int>(Core::CurrencyType::HeroSoul))
            : 0;
    // A preview item is made just to get the currency's icon name. Without a factory the icon name
    // is emptied, and the sum shown is 0 because there are no recipes to read.
    const ItemPtr preview = factory ? factory->MakeItem(soulId, static_cast<int>(soul)) : nullptr;
    if (targeticon_) targeticon_->spriteName = preview ? preview->AssetName() : std::string();
    if (countText_) countText_->text(Text(kSoulCountText) + std::to_string(soul));
}

void BreakView::OnClickBreak() {
    const Inventory::BagServices* bag = Inventory::BagServices::current;
    const ForgeServices* services = ForgeServices::current;
    // A tab below 0 is refused here because currentTab_ indexes the message tables further down.
    if (!bag || !services || !services->items || currentTab_ < 0) return;
    if (picks_.Picked().empty()) {
        bag->Message(BreakRules::kNothingPicked[currentTab_]);
        return;
    }
    Inventory::ItemModel* items = services->items;
    if (!BreakRules::NeedsConfirm(picks_.Picked())) {
        items->BreakItems(picks_.Picked());
        return;
    }
    // The answer comes later, when the window may be gone, so the callback holds a Ref and checks
    // it. It reads the picks at that moment, so a list refresh during the question is taken into
    // account.
    bag->Confirm(BreakRules::kConfirm[currentTab_], [self = Engine::Ref<BreakView>(this), items] {
        if (BreakView* view = self.Get()) items->BreakItems(view->picks_.Picked());
    });
}

void BreakView::OnClickAuto() {
    // The dialog gets the tab, with 0 standing in before one is loaded, and hands its mask back to
    // OnSelectBatch.
    if (BreakBatchView* batch = Batch())
        batch->ShowWindow(std::max(currentTab_, 0), [self = Engine::Ref<BreakView>(this)](int mask) {
            if (BreakView* view = self.Get()) view->OnSelectBatch(mask);
        });
}

void BreakView::OnSelectBatch(int mask) {
    // An empty mask leaves the earlier picks as they are.
    if (mask == 0) return;
    BreakRules::ColourLimit limit;
    const ForgeServices* services = ForgeServices::current;
    // Only heroes are limited. A colour the model does not judge passes freely; for a judged one
    // the model decides from the count already taken in this pass. On the other tabs the limit
    // stays empty, and PickByQuality then skips the test.
    if (currentTab_ == BreakRules::kHeroTab && services && services->model)
        limit = [model = services->model](int colour, int count) {
            return !model->IsHaveJudgeColor(colour) || model->IsSelctColorAndCount(colour, count);
        };
    picks_.AddPass(BreakRules::PickByQuality(itemList_, mask, limit));
    picks_.Mark(grid_);
    DrawLeft();
    if (picks_.Shown()) picks_.PopIn(GetGameObject());
}

// The list is replaced first because the picks, the grid and the marks are all brought in line
// with it. Unlike OnToggle, this does not reset the grid's position, so a refresh does not move
// the player's place.
void BreakView::Refill(std::vector<ItemPtr> list) {
    itemList_ = std::move(list);
    picks_.Follow(itemList_);
    if (grid_) grid_->UpdateGrid(itemList_, nullptr);
    picks_.Mark(grid_);
    DrawLeft();
}

void BreakView::ItemListChange() {
    // The comparison shuts out the hero tab, which has its own signal handler, and also -1, when
    // no tab has been loaded yet.
    if (currentTab_ > BreakRules::kHeroTab) Refill(TabList(currentTab_));
}

void BreakView::HeroListChange() {
    if (currentTab_ == BreakRules::kHeroTab) Refill(TabList(currentTab_));
}

void BreakView::UpdateDot() {
    const ForgeServices* services = ForgeServices::current;
    const Inventory::AssembleWatcher* watcher =
        services && services->items ? services->items->awatch : nullptr;
    // If the services or the watcher are missing, the dot is hidden.
    SetShown(GetGameObject(), "Dot", watcher && watcher->BreakDot());
}

void BreakView::ToAssembleClick() {
    if (menuManager) menuManager->OpenMenu(kAssembleMenu);
}

void BreakView::ToCityClick() {
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Forge
