/*
 * Runs the tempering window: the player picks a cost item, requests a temper, then accepts or
 * discards the pending result. Source follows an accessory, picks a default cost item and draws
 * both columns, the current slots on the left and the outcome on the right. Requests go out
 * through the accessory model, and the window redraws when the accessory raises refineTemp or
 * refineReplace. AccessoryTemperCostItemView is the picker inside the window; it works on the same
 * candidate list and hands its choice back through ResetSelectCostItem. The chosen index is a
 * place in the accessory's cost list, which is what the temper request sends.
 */
#include "items/equipwin/AccessoryTemperedView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/accessories/AccessoryModel.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemModel.h"
#include "items/equipwin/AccessoryEnhRules.h"
#include "items/equipwin/AccessoryTemper.h"
#include "items/equipwin/EquipPicture.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/WidgetRefs.h"
#include "ui/util/RuleManager.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Inventory {

void AccessoryTemperCostItemView::Awake() {
    Engine::GameObject* self = GetGameObject();
    preItemIcon_ = self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate");
    // The icon has to be found first, because the grid is built from it.
    grid_ = ItemGrid::Build(self->FindChild("Grid"), preItemIcon_);
    if (grid_) grid_->OnClickItem = [this](CommonUI::ItemIcon* icon) { SelectItem(icon); };
    Engine::UIEventListener::BindClicks(self, this,
                                        {{"BtnAffirm", [this] { AffirmSelect(); }},
                                         {"BtnClose", [this] { GetGameObject()->SetActive(false); }}});
    MView::Awake();
}

// Candidates keep their places in the cost list, with null for those not held. The grid shows only
// the held ones, but indexes still refer to the full list: for {null, B, C} and selected 1, two
// icons appear, B is marked and selectIndex_ is 1.
void AccessoryTemperCostItemView::UpdateData(const std::vector<ItemPtr>& candidates, int selected) {
    candidates_ = candidates;
    std::vector<ItemPtr> shown;
    for (const ItemPtr& item : candidates_)
        if (item) shown.push_back(item);
    // A selected value of -1 turns into a huge number here, so the sign is tested before it is
    // used.
    const auto at = static_cast<std::size_t>(selected);
    ItemPtr chosen = selected >= 0 && at < candidates_.size() ? candidates_[at] : nullptr;
    // When the index names no held item, the last held one is taken, the same default that the
    // window uses.
    if (!chosen && !shown.empty()) chosen = shown.back();
    if (grid_) {
        grid_->UpdateGrid(shown, nullptr);
        grid_->NameIcons();
    }
    // Clearing the choice first means that an empty list leaves null and -1 instead of a choice
    // from an earlier opening.
    selectItem_ = nullptr;
    selectIndex_ = -1;
    if (!chosen) return;
    if (grid_) grid_->SelectItem(chosen.get());
    selectItem_ = chosen;
    // The search cannot miss, since chosen came from candidates_. If the same item is listed
    // twice, its first place is reported.
    selectIndex_ =
        static_cast<int>(std::find(candidates_.begin(), candidates_.end(), chosen) - candidates_.begin());
}

void AccessoryTemperCostItemView::SelectItem(CommonUI::ItemIcon* icon) { toselectItem(icon); }

void AccessoryTemperCostItemView::toselectItem(CommonUI::ItemIcon* icon) {
    const ItemPtr item = icon ? std::dynamic_pointer_cast<Item>(icon->MItem()) : nullptr;
    if (!item) return;
    // An icon whose item is not among the candidates leaves the present choice unchanged.
    const auto found = std::find(candidates_.begin(), candidates_.end(), item);
    if (found == candidates_.end()) return;
    if (grid_) grid_->SelectItem(item.get());
    selectItem_ = item;
    selectIndex_ = static_cast<int>(found - candidates_.begin());
}

void AccessoryTemperCostItemView::AffirmSelect() {
    // The picker finds its window as a component on its direct parent object, so moving the picker
    // deeper in the hierarchy would cut this link.
    Engine::GameObject* window = GetGameObject()->Parent();
    if (auto* view = window ? window->GetComponent<AccessoryTemperedView>() : nullptr)
        view->ResetSelectCostItem(selectItem_, selectIndex_, true);
    GetGameObject()->SetActive(false);
}

AccessoryTemperedView::AccessoryTemperedView() = default;
AccessoryTemperedView::AccessoryTemperedView(const AccessoryTemperedView& other)
    : CloneableComponent(other) {}
AccessoryTemperedView::~AccessoryTemperedView() = default;

void AccessoryTemperedView::Awake() {
    Engine::GameObject* self = GetGameObject();
    equipName_ = self->GetComponentAt<Engine::UILabel>("EquipName");
    battlePoint_ = self->GetComponentAt<Engine::UILabel>("BattlePoint");
    TemperEffect = self->FindChild("TemperEffect");
    ReplaceEffect = self->FindChild("ReplaceEffect");
    lnonLabel_ = self->FindChild("LNonLabel");
    lpropObj_ = self->FindChild("LPropObj");
    rnonLabel_ = self->FindChild("RNonLabel");
    rpropObj_ = self->FindChild("RPropObj");
    effectObj_ = self->FindChild("RPropObj/EffectObj");
    // Both lists are filled for every slot, even when a row is not found, so that place k in
    // either one stands for refine slot k in UpdateView.
    for (int k = 0; k < AccessoryItem::kRefineSlots; ++k) {
        const std::string name = "Prop" + std::to_string(k);
        prePropItems_.emplace_back(self->GetComponentAt<AccessoryTemperPropItem>("LPropObj/" + name));
        posPropItems_.emplace_back(self->GetComponentAt<AccessoryTemperPropItem>("RPropObj/" + name));
    }
    selectCostItem_ = self->GetComponentAt<CommonUI::ItemIcon>("SelectCostItem");
    selectCostButton_ = self->FindChild("BtnSelectCost");
    temperedButton_ = self->FindChild("BtnTemper");
    replaceButton_ = self->FindChild("BtnReplace");
    selectGrayItemImage_ = self->GetComponentAt<Engine::UISprite>("SelectGrayItem");
    selectGrayImageEffect_ = self->GetComponentAt<Widgets::ColorEffect>("SelectGrayItem");
    costItemView_ = self->GetComponentAt<AccessoryTemperCostItemView>("CostItemView");
    particle_ = self->GetComponentAt<Engine::ParticleSystem>("Particle");
    Engine::UIEventListener::BindClicks(self, this,
                                        {{"BtnClose", [this] { Hide(); }},
                                         {"BtnTemper", [this] { ToTempered(); }},
                                         {"BtnReplace", [this] { OnReplace(); }},
                                         {"BtnSelectCost", [this] { OpenCostItemView(); }},
                                         {"BtnRule", [this] { OnRuleBtnDown(); }}});
    if (particle_) particle_->Stop();
    if (const EquipServices* services = EquipServices::current; services && services->itemChange) {
        const Engine::Ref<AccessoryTemperedView> ref(this);
        // The subscription is kept in a member so that OnDestroy can remove it. An inventory
        // change may use up the chosen cost item, so each one checks the choice again.
        itemChange_ =
            Engine::Subscription(services->itemChange.get(), services->itemChange->AddListener([ref] {
                if (AccessoryTemperedView* view = ref.Get()) view->checkCostItem();
            }));
    }
    if (selectCostItem_) selectCostItem_->ItmHideFlag(kHideBackground);
    // The picker and both effects start hidden; the picker appears on request and the effects when
    // a result arrives.
    if (costItemView_) costItemView_->GetGameObject()->SetActive(false);
    for (Engine::GameObject* effect : {TemperEffect.Get(), ReplaceEffect.Get()})
        if (effect) effect->SetActive(false);
    Window::Awake();
}

void AccessoryTemperedView::OnDestroy() {
    itemChange_.Remove();
    follow_.Follow(nullptr, {});
    Window::OnDestroy();
}

// Moves the window to another accessory. refineTemp reports a new pending result and refineReplace
// an accepted one, and each plays its own effect before the redraw.
void AccessoryTemperedView::Source(std::shared_ptr<AccessoryItem> accessory) {
    const Engine::Ref<AccessoryTemperedView> ref(this);
    follow_.Follow(std::move(accessory), {.refineTemp =
                                              [ref] {
                                                  if (AccessoryTemperedView* view = ref.Get())
                                                      view->refineTemp();
                                              },
                                          .refineReplace =
                                              [ref] {
                                                  if (AccessoryTemperedView* view = ref.Get())
                                                      view->replaceComplete();
                                              }});
    // Forgets the earlier choice first: resetCostItem returns early for an accessory without a
    // cost entry, and an old index would otherwise still be there for ToTempered to send.
    index_ = -1;
    if (const auto& item = Source()) {
        if (equipName_) equipName_->text(item->HtmlName());
        ShowFullPicture(GetGameObject()->FindChild("EquipImage"), item->FullImage());
    }
    resetCostItem();
    UpdateView();
}

void AccessoryTemperedView::refineTemp() {
    PlayEffect(TemperEffect);
    UpdateView();
}

void AccessoryTemperedView::replaceComplete() {
    PlayEffect(ReplaceEffect);
    UpdateView();
}

// Rebuilds the candidates from the accessory's cost list and chooses the default. Returns true
// only when a held item was chosen; otherwise the greyed picture stands in for it, or nothing if
// the accessory has no cost entry.
bool AccessoryTemperedView::resetCostItem() {
    const EquipServices* services = EquipServices::current;
    const auto& accessory = Source();
    if (!accessory || !services || !services->accessoryModel || !services->items) return false;
    const auto& costs = services->accessoryModel->TemperCost();
    const auto entry = costs.find(static_cast<int>(accessory->ItemId()));
    const auto showGray = [this](bool shown) {
        if (selectGrayItemImage_) selectGrayItemImage_->GetGameObject()->SetActive(shown);
    };
    if (entry == costs.end()) {
        showGray(false);
        return false;
    }
    items_.clear();
    std::vector<bool> held;
    for (const int id : entry->second) {
        ItemPtr item = services->items->GetItemOrMake(id);
        // Getting an item back does not prove that the player holds one, so the count decides.
        held.push_back(item && item->Count() >= 1);
        // Items not held stay in the list as null, which keeps the places equal to those in the
        // cost list. With costs {A, B, C} and only B held, items_ is {null, B, null} and the index
        // is 1.
        items_.push_back(held.back() ? item : nullptr);
    }
    const int chosen = AccessoryEnhRules::DefaultCostIndex(held);
    // No particles here, since the player did not make this choice.
    ResetSelectCostItem(chosen < 0 ? nullptr : items_[static_cast<std::size_t>(chosen)], chosen, false);
    showGray(chosen < 0);
    if (chosen >= 0 || entry->second.empty()) return chosen >= 0;
    // Nothing held: the first cost item, greyed, tells what a temper takes.
    if (selectGrayItemImage_) {
        const ItemPtr first = services->items->GetItemOrMake(entry->second.front());
        selectGrayItemImage_->spriteName = first ? first->AssetName() : std::string();
    }
    if (selectGrayImageEffect_) selectGrayImageEffect_->ToGray(false, 0.5f, 0.17857149f);
    return false;
}

// Keeps the present choice while it is still held, and otherwise lets resetCostItem find another.
// The return value tells whether a usable cost item is selected.
bool AccessoryTemperedView::checkCostItem() {
    const EquipServices* services = EquipServices::current;
    const auto& accessory = Source();
    const bool hasEntry =
        accessory && services && services->accessoryModel &&
        services->accessoryModel->TemperCost().count(static_cast<int>(accessory->ItemId())) != 0;
    if (index_ != -1 && !hasEntry) return false;
    const auto at = static_cast<std::size_t>(index_);
    // The -1 test comes first because at is a meaningless huge number in that case.
    if (index_ != -1 && at < items_.size() && items_[at] && items_[at]->Count() != 0) {
        if (selectGrayItemImage_) selectGrayItemImage_->GetGameObject()->SetActive(false);
        return true;
    }
    return resetCostItem();
}

void AccessoryTemperedView::ResetSelectCostItem(ItemPtr item, int index, bool withEffect) {
    // The comparison needs the old index, so index_ is assigned only at the end. Confirming the
    // item already chosen plays nothing.
    if (withEffect && index != index_ && particle_) particle_->Play();
    if (selectCostButton_) selectCostButton_->SetActive(item != nullptr);
    if (selectCostItem_) selectCostItem_->MItem(item);
    index_ = index;
}

void AccessoryTemperedView::OpenCostItemView() {
    const EquipServices* services = EquipServices::current;
    // The check may switch to another item, so it runs before the picker is given items_ and
    // index_.
    if (!checkCostItem()) {
        if (services) services->Message(kLackMessage);
        return;
    }
    AccessoryTemperCostItemView* picker = costItemView_.Get();
    if (!picker) return;
    picker->GetGameObject()->SetActive(true);
    picker->UpdateData(items_, index_);
}

void AccessoryTemperedView::ToTempered() {
    const EquipServices* services = EquipServices::current;
    if (!services) return;
    const auto& accessory = Source();
    // An index of -1 means that no cost item is held; it must not get as far as the unsigned cast
    // below.
    if (index_ < 0 || !accessory) {
        services->Message(kLackMessage);
        return;
    }
    if (!services->accessoryModel) return;
    services->accessoryModel->SendAccessory_Refine_0x13A(
        accessory->UniqueId(), static_cast<std::uint32_t>(accessory->Position() & 3),
        static_cast<std::uint32_t>(index_));
    Core::Debugger::Log("AccessoryTemperedView: temper of accessory " + std::to_string(accessory->ItemId()) +
                        " with cost item " + std::to_string(index_));
}

void AccessoryTemperedView::OnReplace() { SendConfirmMsg(true); }

// Answers a pending temper result: true takes it over, false discards it. Nothing is redrawn here;
// an accepted result comes back through refineReplace.
void AccessoryTemperedView::SendConfirmMsg(bool accept) {
    const EquipServices* services = EquipServices::current;
    const auto& accessory = Source();
    if (!accessory || !services || !services->accessoryModel) return;
    services->accessoryModel->SendAccessory_RefineConfirm_0x13B(
        accessory->UniqueId(), static_cast<std::uint32_t>(accessory->Position() & 3), accept);
}

void AccessoryTemperedView::Hide() {
    const auto& accessory = Source();
    // A negative index means that no result is pending, so the window can close without a
    // question.
    if (!accessory || accessory->TempRefineIndex() < 0) {
        HideThis();
        return;
    }
    const EquipServices* services = EquipServices::current;
    if (!services) return;
    // The answer may come after the window is gone, which is why the callback holds a Ref and
    // tests it. The window closes only on that answer, and the result is then discarded.
    services->Ask(kAskDiscardMessage, [ref = Engine::Ref<AccessoryTemperedView>(this)] {
        if (AccessoryTemperedView* view = ref.Get()) {
            view->HideThis();
            view->SendConfirmMsg(false);
        }
    });
}

// Calls the base version by name, since the window's own Hide would ask the question again.
void AccessoryTemperedView::HideThis() { Window::Hide(); }

void AccessoryTemperedView::OnRuleBtnDown() { Rule::RuleManager::OpenRule(kRuleType); }

void AccessoryTemperedView::UpdateView() {
    const auto& accessory = Source();
    if (!accessory) return;
    if (battlePoint_) battlePoint_->text(std::to_string(accessory->BattlePoint()));
    const auto& slots = accessory->RefineProps();
    ShowObject(lnonLabel_, slots.empty());
    ShowObject(lpropObj_, !slots.empty());
    const int pendingSlot = accessory->TempRefineIndex();
    const bool pending = pendingSlot >= 0;
    // A slot is filled once it holds a word, even one without attributes.
    const auto filled = static_cast<int>(slots.size());
    // While a result is pending, another temper is offered only once all slots are filled. With
    // three filled slots the player sees just the replace button; with all of them filled, both.
    ShowObject(temperedButton_, !pending || filled >= AccessoryItem::kRefineSlots);
    ShowObject(replaceButton_, pending);
    ShowObject(rnonLabel_, !pending);
    ShowObject(rpropObj_, pending);
    // The mark is hidden on each redraw and shown again only if the loop reaches the pending row.
    ShowObject(effectObj_, false);
    const EquipServices* services = EquipServices::current;
    AccessoryModel* model = services ? services->accessoryModel.get() : nullptr;
    const AccessoryTemperPropItem::Colour colour = [model](const Props::Prop& prop) {
        return model ? model->FindTemperPropColor(&prop) : 0;
    };
    for (int k = 0; k < static_cast<int>(prePropItems_.size()); ++k) {
        const auto found = slots.find(k);
        const auto* current = found == slots.end() ? nullptr : &found->second;
        if (AccessoryTemperPropItem* row = prePropItems_[static_cast<std::size_t>(k)].Get())
            row->UpdateView(current, colour, false);
        AccessoryTemperPropItem* row = posPropItems_[static_cast<std::size_t>(k)].Get();
        if (!row) continue;
        if (!pending) {
            // Without a pending result the right column is hidden, and its rows are cleared too so
            // that no old lines reappear later.
            row->UpdateView(nullptr, colour, false);
        } else if (k == pendingSlot) {
            // The right column shows the accessory as it would be after accepting: the pending
            // slot has the new attributes and the others repeat the current ones. With slot 2
            // pending, only row 2 differs from the left column.
            row->UpdateView(&accessory->TempRefineProp(), colour, true);
            if (Engine::GameObject* mark = effectObj_.Get()) {
                // One mark serves every row, so it is moved to the row that holds the pending
                // result.
                mark->SetLocalPosition(row->GetGameObject()->LocalPosition());
                mark->SetActive(true);
            }
        } else {
            row->UpdateView(current, colour, false);
        }
    }
    Core::Debugger::Log("AccessoryTemperedView: accessory " + std::to_string(accessory->ItemId()) +
                        " shows " + std::to_string(filled) + " refine slots" +
                        (pending ? ", pending slot " + std::to_string(pendingSlot) : std::string()));
}

void AccessoryTemperedView::PlayEffect(const Engine::Ref<Engine::GameObject>& effect) {
    if (Engine::GameObject* object = effect.Get()) {
        // Switching the object off first makes the activation count even if it was still on from
        // the last time, so the effect can start over.
        object->SetActive(false);
        object->SetActive(true);
    }
}

} // namespace Vek::Module::Inventory
