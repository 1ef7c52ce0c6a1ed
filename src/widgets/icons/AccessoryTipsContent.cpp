/*
 * Fills the tip of an accessory from its item data. FindParts looks up the labels and rows below
 * the game object, OnInit takes the shared services, and UpdateView then writes the item into what
 * they found, so both belong before the first update. Each override that extends a base step runs
 * the base version first.
 */
#include "widgets/icons/AccessoryTipsContent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/text/Localized.h"

namespace Vek::Module::CommonUI {

namespace {
using Utils::Text;
// A layout may lack some of the labels; a null one is skipped.
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label) label->text(text);
}
} // namespace

void AccessoryTipsContent::RemapReferences(const Engine::CloneMap& map) {
    ItemTipsContent::RemapReferences(map);
    // Loops over the addresses of the members, so that the assignment changes the members
    // themselves and not copies of the pointers.
    for (Engine::UILabel** l : {&battlePoint, &battlePointText, &gradeText, &enhLevel, &nullLabel})
        *l = map.Map(*l);
    for (auto*& row : propItems) row = map.Map(row);
    propObj = map.Map(propObj);
    slotTemplate = map.Map(slotTemplate);
}

void AccessoryTipsContent::OnInit() {
    // A value injected earlier is kept. The hook is read here, so one installed later does not
    // reach this content by itself.
    if (!services) services = IEquipTipsServices::installed;
    if (!accessoryModel) accessoryModel = IAccessoryModel::installed;
}

void AccessoryTipsContent::FindParts() {
    ItemTipsContent::FindParts();
    Engine::GameObject* self = GetGameObject();
    const std::pair<Engine::UILabel**, const char*> labels[] = {{&battlePoint, "BattlePoint"},
                                                                {&battlePointText, "BattlePointText"},
                                                                {&gradeText, "Grade"},
                                                                {&enhLevel, "EnhLevel"},
                                                                {&nullLabel, "Null"}};
    // Fills just the parts that are still null, so references set beforehand survive.
    for (const auto& [label, name] : labels)
        if (!*label) *label = self->GetComponentAt<Engine::UILabel>(name);
    if (propItems.empty())
        while (auto* row = self->GetComponentAt<Engine::UILabel>("Prop" + std::to_string(propItems.size())))
            propItems.push_back(row);
    if (!propObj) propObj = self->FindChild("PropObj");
    if (propObj && temperPropItems.empty())
        for (int key = 0; key < kRefineSlots; ++key)
            temperPropItems.push_back(
                propObj->GetComponentAt<IAccessoryTemperPropItem>("Prop" + std::to_string(key)));
    FindSlotTemplate(self, slotTemplate);
}

void AccessoryTipsContent::UpdateView(const std::shared_ptr<Item>& it) {
    ItemTipsContent::UpdateView(it);
    const std::shared_ptr<AccessoryItem> accessory = TipsView<AccessoryItem>(it);
    if (accessory == nullptr) return;
    SetText(gradeText, Text(EquipmentTipsContent::STR_GRADE) + std::to_string(accessory->Grade()));
    SetText(enhLevel, std::to_string(accessory->Enhance()));

    const auto cache = accessory->PropCache();
    if (!cache.empty()) {
        // Entry 0 of the cache is the battle point, so row j shows entry j + 1; a cache of three
        // fills rows 0 and 1.
        for (std::size_t j = 0; j < propItems.size() && j + 1 < cache.size(); ++j)
            SetText(propItems[j],
                    Text(EquipmentTipsContent::STR_ENHANCE) + cache[j + 1].name + cache[j + 1].valueText);
        SetText(battlePoint, cache[0].valueText);
        SetText(battlePointText, cache[0].name);
    }

    // A negative socket count is treated as none, which also keeps the height below from dropping
    // under 248.
    const int sockets = std::max(0, accessory->EquipSocket());
    ShowSocketRows(instslots, instslotsGobj, slotTemplate, GetGameObject(), sockets,
                   accessory->JewelDetails(), services, kFirstRow);
    height = EquipmentTipsContent::kRowStep * sockets + 248;
    width = kDefaultWidth;

    const auto refines = accessory->Refines();
    if (nullLabel) nullLabel->GetGameObject()->SetActive(refines.empty());
    if (propObj) propObj->SetActive(!refines.empty());
    if (refines.empty()) return;
    IAccessoryTemperPropItem::ColorRule rule;
    // Captures the model pointer by value and not this content. Without a model the rule stays an
    // empty function.
    if (accessoryModel)
        rule = [model = accessoryModel](const Prop& p) { return model->FindTemperPropColor(p); };
    for (int key = 0; key < kRefineSlots && key < int(temperPropItems.size()); ++key) {
        IAccessoryTemperPropItem* row = temperPropItems[std::size_t(key)];
        if (row == nullptr) continue;
        auto found = refines.find(key);
        if (found != refines.end())
            row->UpdateView(&found->second, rule, false);
        else
            row->UpdateView(nullptr, nullptr, false);
    }
}

} // namespace Vek::Module::CommonUI
