#include "items/jewelview/JewelDescription.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemFactory.h"
#include "items/jewels/JewelItem.h"
#include "player/props/Prop.h"

#include <cmath>

namespace Vek::Module::Inventory {

namespace {

void Set(Engine::GameObject* root, const std::string& path, const std::string& text,
         const char* colour = nullptr) {
    auto* label = root->GetComponentAt<Engine::UILabel>(path);
    if (!label) return;
    label->text(colour ? "[" + std::string(colour) + "]" + text + "[-]" : text);
}

void ShowPart(Engine::GameObject* root, const char* path, bool shown) {
    if (Engine::GameObject* child = root->FindChild(path)) child->SetActive(shown);
}

} // namespace

void JewelDescription::OnDestroy() {
    Leave();
    ItemDescription::OnDestroy();
}

void JewelDescription::Leave() {
    if (data && changeId_) data->OnItemChange.Remove(changeId_);
    changeId_ = 0;
}

ItemPtr JewelDescription::Data() const { return data; }

void JewelDescription::Data(ItemPtr item) {
    auto jewel = std::dynamic_pointer_cast<JewelItem>(std::move(item));
    if (jewel == data) return;
    Leave();
    data = std::move(jewel);
    if (data) changeId_ = data->OnItemChange.Add([this] { UpdateView(); });
    UpdateView();
}

std::string JewelDescription::CraftBonus(const JewelItem& jewel, double value) {
    if (jewel.CraftLevel() <= 0) return {};
    return "+" + std::to_string(static_cast<std::int64_t>(
                     std::nearbyint(value * static_cast<double>(jewel.CraftPowerup()))));
}

bool JewelDescription::SlotOpen(const JewelItem& jewel, int i) {
    return jewel.PromotedPropLevel() > 1 || jewel.PromotedPropOpened()[static_cast<std::size_t>(i)];
}

void JewelDescription::RowOf(const char* type, const char* value, const char* bonus,
                             const JewelItem* jewel) const {
    Engine::GameObject* self = GetGameObject();
    auto* props = jewel ? const_cast<JewelItem*>(jewel)->BaseProp() : nullptr;
    const PropPtr prop = props && !props->empty() ? props->front() : nullptr;
    Set(self, type, prop ? prop->Name() : std::string());
    Set(self, value, prop ? Props::PlusValue(prop->ValueStr()) : std::string());
    Set(self, bonus, prop && data ? CraftBonus(*data, prop->pvalue()) : std::string());
}

void JewelDescription::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    if (!data) return;
    RowOf("Type0", "Value0", "Refine0", data.get());
    const bool full = data->LevelExp() == 0;
    for (const char* path : {"Title1", "Type1", "Value1", "Refine1"}) ShowPart(self, path, !full);
    if (!full) {
        ItemFactory* factory = ItemFactory::instance;
        const auto next =
            factory ? std::dynamic_pointer_cast<JewelItem>(factory->MakeItem(data->ItemId() + 1)) : nullptr;
        RowOf("Type1", "Value1", "Refine1", next.get());
    }
    const bool promoted = data->Level() > JewelItem::DIAMOND_LEVEL;
    ShowPart(self, "Promotion", promoted);
    if (!promoted) return;
    // Always three slots: a jewel whose promotion list is shorter shows the rest closed and empty.
    const std::vector<PropPtr> slots = data->TotalPromotedProps();
    for (int i = 0; i < JewelItem::DIAMOND_PROP_COUNT; ++i) {
        const PropPtr prop =
            i < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(i)] : nullptr;
        const bool open = prop && SlotOpen(*data, i);
        const std::string base = "Promotion/Slot" + std::to_string(i);
        Set(self, base + "/Type", prop ? prop->Name() : std::string(), open ? openedName : unopenColor);
        Set(self, base + "/Value", prop ? Props::PlusValue(prop->ValueStr()) : std::string(),
            open ? openedValue : unopenColor);
    }
}

} // namespace Vek::Module::Inventory
