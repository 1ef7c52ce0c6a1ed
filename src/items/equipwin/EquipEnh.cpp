/*
 * Draws the enhance page for one piece and sends its enhance requests. Source() takes the piece,
 * notes its level in enhCache_ and draws it; later changes come back through Refresh() to
 * UpdateView(), which compares the level with enhCache_ to find the gains to float. Request()
 * changes nothing on the page itself, so a new level appears only when the page is next redrawn.
 */
#include "items/equipwin/EquipEnh.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemFactory.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipment/SubSysEquipment.h"
#include "items/equipwin/EquipPicture.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/QualityName.h"
#include "items/equipwin/WidgetRefs.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Inventory {

void EquipEnh::Awake() {
    BindButtons("Armed/BtnEnhance", "Armed/BtnAutoEnhance");
    Engine::GameObject* self = GetGameObject();
    const auto label = [self](const char* path) { return self->GetComponentAt<Engine::UILabel>(path); };
    equipLabel_ = label("Armed/EquipLabel");
    nameLabel_ = label("Name");
    preLevel_ = label("Armed/PreLevel");
    postLevel_ = label("Armed/PostLevel");
    prePropText_ = label("Armed/PrePropText");
    prePropValue_ = label("Armed/PrePropValue");
    postPropText_ = label("Armed/PostPropText");
    postPropValue_ = label("Armed/PostPropValue");
    currency_ = label("Armed/Currency");
    armedGroup_ = self->FindChild("Armed");
    unarmedGroup_ = self->FindChild("Unarmed");
    // Until the first UpdateView() the page stands as for an empty slot.
    if (armedGroup_) armedGroup_->SetActive(false);
    if (unarmedGroup_) unarmedGroup_->SetActive(true);
    const EquipServices* services = Services();
    // The silver held stays in this label only until a piece is drawn, when UpdateView() writes
    // the cost of the next step over it.
    SetText(currency_,
            Utils::Text(STR_OWN) + std::to_string(services && services->silver ? services->silver() : 0));
    // The cost is shown as a count of this item.
    if (ItemFactory::instance) itemShow_ = ItemFactory::instance->Make(kCostItem);
    EnhancePage::Awake();
}

void EquipEnh::Source(ItemPtr item) {
    // The same piece given again keeps the listener it has; the level note and the view below are
    // renewed either way.
    if (item != source) Follow(std::move(item), [this] { Refresh(); });
    auto* equipment = dynamic_cast<EquipmentItem*>(source.get());
    // Noting the level before drawing makes it equal to the piece's own, so a piece just opened
    // floats no gains. With no equipment piece it is -1, which UpdateView() takes as no earlier
    // level.
    enhCache_ = equipment ? equipment->Enhance() : -1;
    HideEffects();
    UpdateView();
}

void EquipEnh::UpdateData() { UpdateView(); }
void EquipEnh::Refresh() { UpdateView(); }

// Fractions are dropped once, after adding: 10.6 and 5.7 give 16, where truncating each would give
// 15. No piece gives 0.
unsigned EquipEnh::EnhanceBattlePoint(EquipmentItem* item) {
    if (!item) return 0;
    double sum = 0;
    for (const PropPtr& prop : item->EnhanceProp())
        if (prop) sum += prop->pvalue();
    return static_cast<unsigned>(sum);
}

EquipRules::PropList EquipEnh::LevelProps(const EquipmentItem& item, int level) {
    EquipRules::PropList props;
    // The slot fills the upper 16 bits and the level the lower: slot 3 at level 20 is 3 * 65536 +
    // 20 = 196628 before KeyFormula. A level of 65536 or more would run into the slot's bits.
    const std::int32_t key = Core::KeyFormula(static_cast<std::uint32_t>(level) |
                                              static_cast<std::uint32_t>(item.EquipSlot()) << 16u);
    // A missing table, a negative level or an unknown key all end in an empty list.
    const EnhanceConfig* row = item.enhConfig && level >= 0 ? (*item.enhConfig)[key] : nullptr;
    if (!row) return props;
    const double factor = item.EnhancePropFactor();
    for (const std::int32_t handle : row->property)
        if (const auto prop = Props::PropStatic::ToProp(handle)) props.push_back(*prop * factor);
    return props;
}

void EquipEnh::UpdateView() {
    auto* item = dynamic_cast<EquipmentItem*>(source.get());
    if (armedGroup_) armedGroup_->SetActive(item != nullptr);
    if (unarmedGroup_) unarmedGroup_->SetActive(item == nullptr);
    if (!item) return;
    const int level = item->Enhance();
    SetText(equipLabel_, QualityName(*item));
    Engine::GameObject* picture = GetGameObject()->FindChild("Image");
    ShowFullPicture(picture, item->FullImage());
    SignetEffect::Show(picture, item, {});
    ResetPicture();
    SetText(preLevel_, std::to_string(level));
    SetText(postLevel_, std::to_string(level + 1));
    if (const auto& now = item->EnhanceProp(); !now.empty() && now.front()) {
        SetText(prePropText_, now.front()->Name());
        SetText(prePropValue_, Props::PlusValue(now.front()->ValueStr()));
    }
    if (const auto& next = item->EnhancePropNext(); !next.empty() && next.front()) {
        SetText(postPropText_, next.front()->Name());
        SetText(postPropValue_, Props::PlusValue(next.front()->ValueStr()));
    }
    const int cost = SubSysEquipment::GetEnhanceCost(*item);
    std::vector<EquipRules::FloatText> gains;
    // The list starts at the old level, because a gain is the difference between neighbours: from
    // 3 to 5 the levels 3, 4 and 5 are collected for two steps. An unchanged or lower level leaves
    // the gains empty.
    if (enhCache_ >= 0 && enhCache_ < level) {
        std::vector<EquipRules::PropList> levels;
        for (int c = enhCache_; c <= level; ++c) levels.push_back(LevelProps(*item, c));
        gains = EquipRules::EnhanceGains(levels);
    }
    Float(gains, "EquipEnh");
    // Moved on only after the gains are built; left behind, it would float the same gains again at
    // the next redraw.
    enhCache_ = level;
    SetText(currency_, std::to_string(cost));
    if (itemShow_) {
        itemShow_->SetCount(cost);
        if (auto* icon = GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("Armed/CostIcon")) {
            // The same item shows every cost: the icon follows its count.
            icon->AutoRefresh(true);
            icon->MItem(itemShow_);
        }
    }
    SetText(nameLabel_, QualityName(*item));
    Core::Debugger::Log("EquipEnh: item " + std::to_string(item->ItemId()) + " at enhance level " +
                        std::to_string(level) + ", next costs " + std::to_string(cost));
}

// Returns true only when a request was sent. Without a piece or services it fails silently, while
// a refusal by the rules shows its message.
bool EquipEnh::Request(bool tenLevels) {
    auto* item = dynamic_cast<EquipmentItem*>(source.get());
    const EquipServices* services = Services();
    if (!item || !services) return false;
    // Both buttons are checked against the cost of a single step; tenLevels only goes along with
    // the request.
    const int cost = SubSysEquipment::GetEnhanceCost(*item);
    const std::int64_t silver = services->silver ? services->silver() : 0;
    if (const auto refusal =
            EquipRules::EnhanceRefusal(item->Enhance(), services->AccountLevel(), silver, cost)) {
        services->Message(*refusal);
        return false;
    }
    services->SendEnchant(item->UniqueId(), tenLevels);
    return true;
}

} // namespace Vek::Module::Inventory
