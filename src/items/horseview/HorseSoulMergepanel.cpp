/*
 * Lists the ways to assemble soul shards and sends the chosen merge. InitPanel subscribes to pack
 * changes and merge successes and walks the assembly table into branches_; UpdateHorseMergePanel
 * then needs soulShard to fill the counters and build the rows. A row's button comes back through
 * OnMerge with its branch number, which is looked up in branches_ again. Hiding the window ends
 * both subscriptions and destroys the rows, so InitPanel has to run again before the next use.
 */
#include "items/horseview/HorseSoulMergepanel.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/core/Item.h"
#include "items/core/ItemAssembleSet.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/horseview/HorseSoulBuyView.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/SoulMergeItem.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::Horse {

namespace {
// Counts as zero when the services, the item model or the pack are not there, so callers need no
// checks of their own.
std::int64_t Held(int itemId) {
    const HorseWindowServices* services = HorseWindowServices::current;
    const Inventory::ItemModel* items = services ? services->items.get() : nullptr;
    return items && items->pack ? items->pack->GetItemCountByID(static_cast<std::uint32_t>(itemId), 0) : 0;
}
Inventory::ItemFactory* Factory() {
    const HorseWindowServices* services = HorseWindowServices::current;
    return services && services->items ? services->items->factory : nullptr;
}
} // namespace

HorseSoulMergepanel::HorseSoulMergepanel() = default;
// Only the base is copied; the members start at their defaults. A copied mergeWait_ would point at
// the source window's list entry, and both windows would then erase the same one.
HorseSoulMergepanel::HorseSoulMergepanel(const HorseSoulMergepanel& other) : CloneableComponent(other) {}
HorseSoulMergepanel::~HorseSoulMergepanel() = default;

void HorseSoulMergepanel::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"BtnClose", [this] {
                                                                     if (menuManager)
                                                                         menuManager->CloseMenu(kMenuId);
                                                                 }}});
    OnDeferHide.Add([this] {
        packFollow_.Remove();
        StopWaiting();
        ClearRows();
    });
    Window::Awake();
}

void HorseSoulMergepanel::OnDestroy() {
    // Needed here too, as the pack callback holds a bare this. The rows are children of the window
    // and need no separate removal.
    packFollow_.Remove();
    StopWaiting();
    Window::OnDestroy();
}

void HorseSoulMergepanel::ShardsChanged() {
    // The window's own counters come first, then the opener is told.
    UpdateHorseMergeShaldNum();
    if (onShardsChange) onShardsChange();
}

// Takes this window's entry out of the shared success list. The stored iterator stays valid while
// others add or remove their entries, because the container is a std::list. The reset marks the
// window as not waiting, so a second call does nothing.
void HorseSoulMergepanel::StopWaiting() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (mergeWait_ && services && services->items)
        services->items->OnMergeHorseSoulSuccess.erase(*mergeWait_);
    mergeWait_.reset();
}

void HorseSoulMergepanel::InitPanel() {
    // InitPanel may run again while the window is shown: the old pack subscription is dropped
    // first, and the merge callback is added only when mergeWait_ is empty, so one change is not
    // handled twice.
    packFollow_.Remove();
    packFollow_ = FollowPack([this] { ShardsChanged(); });
    // Every soul merge while the window shows refreshes the counters and the opener.
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!mergeWait_ && services && services->items)
        mergeWait_ = services->items->OnMergeHorseSoulSuccess.insert(
            services->items->OnMergeHorseSoulSuccess.end(), [self = Engine::Ref<HorseSoulMergepanel>(this)] {
                // The list belongs to the item model rather than to this window, hence the weak
                // reference.
                if (HorseSoulMergepanel* panel = self.Get()) panel->ShardsChanged();
            });
    ClearRows();
    Walk();
}

void HorseSoulMergepanel::Walk() {
    // Cleared before the factory is checked, so without an assembly table there are no branches
    // rather than those of an earlier walk.
    branches_.clear();
    Inventory::ItemFactory* factory = Factory();
    if (factory && factory->itemAssemConfig)
        branches_ = SoulMergeRules::BranchWalk(*factory->itemAssemConfig, itemId);
}

void HorseSoulMergepanel::UpdateHorseMergePanel() {
    if (!soulShard) return;
    UpdateHorseMergeShaldNum();
    BuildRows();
}

void HorseSoulMergepanel::UpdateHorseMergeShaldNum() {
    if (!soulShard) return;
    currentItem_ = soulShard;
    const int shardId = static_cast<int>(soulShard->ItemId());
    // An item that is not a soul shard becomes the new start of the walk, and its rows are built
    // at once. For a soul shard the branches found by InitPanel stay, and only the counters below
    // change.
    if (!SoulMergeRules::IsSoulShard(shardId)) {
        itemId = shardId;
        Walk();
        BuildRows();
    }
    // The first shard's counter has no level condition, unlike the other two.
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("labelShaldNum1"))
        label->text(std::to_string(Held(SoulMergeRules::useItemArr[0])));
    ShowCounter(SoulMergeRules::useItemArr[1], "shaldSp2", "labelShaldNum2");
    ShowCounter(SoulMergeRules::useItemArr[2], "shaldSp3", "labelShaldNum3");
}

void HorseSoulMergepanel::ShowCounter(int shard, const char* picture, const char* label) {
    const HorseWindowServices* services = HorseWindowServices::current;
    Inventory::ItemFactory* factory = Factory();
    const auto* first =
        factory && factory->itemAssemConfig ? factory->itemAssemConfig->GetConfig(shard) : nullptr;
    // A shard without an assembly row stays hidden. The limit itself is enough: with a limit of
    // 60, level 59 hides the counter and level 60 shows it.
    const bool shown = first && services && services->AccountLevel() >= first->limitLevel();
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* sprite = self->FindChild(picture)) sprite->SetActive(shown);
    if (auto* count = self->GetComponentAt<Engine::UILabel>(label)) {
        count->GetGameObject()->SetActive(shown);
        if (shown) count->text(std::to_string(Held(shard)));
    }
}

void HorseSoulMergepanel::ClearRows() {
    // The references are weak, so a row that is already gone is skipped. The whole row object is
    // destroyed, not just its component.
    for (const Engine::Ref<SoulMergeItem>& row : mergeItems_)
        if (SoulMergeItem* alive = row.Get()) Engine::Object::Destroy(alive->GetGameObject());
    mergeItems_.clear();
}

void HorseSoulMergepanel::BuildRows() {
    // Comes before the checks, so repeated calls leave one set of rows and a window without a list
    // or template shows none.
    ClearRows();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* list = self->FindChild("scrollview");
    Engine::GameObject* templ = self->FindChild("RowTemplate");
    if (!list || !templ) {
        Core::Debugger::LogError(std::string("HorseSoulMergepanel: the window has no ") +
                                 (list ? "row template" : "row list"));
        return;
    }
    const HorseWindowServices* services = HorseWindowServices::current;
    Inventory::ItemFactory* factory = Factory();
    // Without services the account level counts as 0. The place's index refers to branches_, not
    // to the position among the offered rows: if only branches 0 and 2 are offered, the second row
    // is still named "SoulMergeItem_2".
    for (const SoulMergeRules::RowPlace& place :
         SoulMergeRules::OfferedRows(branches_, services ? services->AccountLevel() : 0)) {
        const SoulMergeRules::Branch& row = *branches_[place.index];
        Engine::GameObject* copy = Engine::Object::Instantiate(*templ, list);
        copy->SetName("SoulMergeItem_" + std::to_string(place.index));
        copy->SetLayer(self->Layer());
        copy->SetLocalPosition({place.x, place.y, 0.f});
        copy->SetActive(true);
        // The template may already carry the component; a second one on the same object is
        // avoided.
        auto* item = copy->GetComponent<SoulMergeItem>();
        if (!item) item = copy->AddComponent<SoulMergeItem>();
        mergeItems_.emplace_back(item);
        // The row passes back a branch number instead of a pointer, so a click is always matched
        // against the present branches_.
        item->OnMergeHandler = [owner = Engine::Ref<HorseSoulMergepanel>(this)](int branch) {
            if (HorseSoulMergepanel* panel = owner.Get()) panel->OnMerge(branch);
        };
        // Just the first target of the branch is shown; without a factory or a target the row gets
        // null.
        const Inventory::ItemPtr target =
            factory && !row.targetItem.empty()
                ? factory->MakeItem(row.targetItem.front().id(), row.targetItem.front().num())
                : nullptr;
        item->ShowRow(target, row.itemCount(), row.branch(), static_cast<int>(Held(row.itemId())),
                      row.itemId());
    }
    Core::Debugger::Log("HorseSoulMergepanel: " + std::to_string(mergeItems_.size()) + " of " +
                        std::to_string(branches_.size()) + " branches offered");
}

void HorseSoulMergepanel::OnMerge(int branch) {
    const SoulMergeRules::Branch* row = SoulMergeRules::RowOfBranch(branches_, branch);
    const HorseWindowServices* services = HorseWindowServices::current;
    Inventory::ItemFactory* factory = Factory();
    // A branch number that the present walk does not contain ends here, and nothing is sent.
    if (!row || !services || !factory) return;
    // The count that matters here is that of the shard the window was opened for, not of the row's
    // material, and it is 0 without such a shard.
    const bool counted =
        SoulMergeRules::OffersCount(*row, services->Constant(kCountProducts),
                                    soulShard ? Held(static_cast<int>(soulShard->ItemId())) : 0);
    currentItem_ = factory->MakeItem(row->itemId(), 1);
    // A material the factory cannot make stops the merge before any request or window.
    if (!currentItem_) return;
    const std::uint32_t material = static_cast<std::uint32_t>(row->itemId());
    if (!counted) {
        services->SendSoulMerge(material, branch);
        return;
    }
    if (!services->menus) return;
    const int held = static_cast<int>(Held(row->itemId())), per = row->itemCount();
    // The numbers are captured by value because row points to an entry that a later walk may drop
    // from branches_.
    services->menus->OpenMenu(kCountMenu, [held, per, material, branch](UI::Window& window) {
        if (auto* count = dynamic_cast<HorseSoulBuyView*>(&window))
            count->initView(held, per, material, branch);
    });
}

} // namespace Vek::Module::Horse
