#include "widgets/icons/KindTipsContents.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIColorLabel.h"

namespace Vek::Module::CommonUI {

namespace {
std::string Fill(const std::string& format, const std::string& value) {
    std::string out = format;
    if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, value);
    return out;
}
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label) label->text(text);
}
template <class T>
void MapAll(std::vector<T*>& list, const Engine::CloneMap& map) {
    for (T*& entry : list) entry = map.Map(entry);
}
} // namespace

void TipsProp::RemapReferences(const Engine::CloneMap& map) {
    nameLabel = map.Map(nameLabel);
    valueLabel = map.Map(valueLabel);
}

void TipsProp::Data(const Prop& prop) {
    if (nameLabel) nameLabel->text(Fill(nameFormat, prop.name));
    if (valueLabel) valueLabel->text(Fill(valueFormat, prop.valueText));
}

// Hero card --------------------------------------------------------------------------

void HeroTipsContent::RemapReferences(const Engine::CloneMap& map) {
    ItemTipsContent::RemapReferences(map);
    for (Engine::UILabel** l : {&levelLabel, &bpLabel, &bpTextLabel, &typeLabel, &potentialLabel, &hpLabel, &atkLabel})
        *l = map.Map(*l);
}

void HeroTipsContent::UpdateView(const std::shared_ptr<Item>& it) {
    // The card draws the hero's stars on its icon.
    if (icon) icon->ItmHideFlag(icon->ItmHideFlag() & ~int(Star));
    ItemTipsContent::UpdateView(it);
    const auto* card = dynamic_cast<const HeroCardItem*>(it.get());
    if (card == nullptr) return;
    const HeroCardStats stats = card->Stats();
    SetText(levelLabel, std::to_string(userData ? userData->AccountLevel() : 0));
    SetText(bpLabel, std::to_string(stats.battlePoints));
    if (bpLabel && bpTextLabel) {
        auto p = bpTextLabel->GetGameObject()->LocalPosition();
        bpTextLabel->GetGameObject()->SetLocalPosition(
            {bpLabel->GetGameObject()->LocalPosition().x + float(bpLabel->width()) + 5.f, p.y, p.z});
    }
    SetText(typeLabel, stats.typeName);
    SetText(potentialLabel, stats.potential);
    SetText(hpLabel, stats.hp);
    SetText(atkLabel, stats.atk);
    height = kHeight;
}

// Jewels and horse souls -------------------------------------------------------------

void SoulGemTipsContent::RemapReferences(const Engine::CloneMap& map) {
    ItemTipsContent::RemapReferences(map);
    propTemplate = map.Map(propTemplate);
    PromotedPropBlock = map.Map(PromotedPropBlock);
    MapAll(promotedPropType, map);
    MapAll(promotedPropValue, map);
}

void SoulGemTipsContent::UpdateView(const std::shared_ptr<Item>& it) {
    ItemTipsContent::UpdateView(it);
    if (!it) return;
    const auto* jewel = dynamic_cast<const JewelItem*>(it.get());
    std::optional<std::vector<Prop>> props;
    if (const auto* soul = dynamic_cast<const HorseSoulItem*>(it.get())) props = soul->Props();
    else if (jewel) props = jewel->BaseProp();
    if (!props) return;

    while (propTemplate && propItems.size() < props->size()) {
        auto* copy = Engine::Object::Instantiate(*propTemplate->GetGameObject(), GetGameObject());
        copy->SetLocalPosition({0.f, -24.f * float(propItems.size()) - 105.f, 0.f});
        auto* row = copy->GetComponent<TipsProp>();
        if (row == nullptr) break;
        propItems.push_back(row);
    }
    for (std::size_t i = 0; i < propItems.size(); ++i) {
        const bool shown = i < props->size();
        propItems[i]->GetGameObject()->SetActive(shown);
        if (shown) propItems[i]->Data((*props)[i]);
    }
    height = ShowPromoted(jewel) + 24 * int(propItems.size()) + 125;
}

int SoulGemTipsContent::ShowPromoted(const JewelItem* jewel) {
    const bool promoted = jewel && jewel->Level() > JewelItem::DIAMOND_LEVEL;
    if (PromotedPropBlock) PromotedPropBlock->GetGameObject()->SetActive(promoted);
    if (!promoted) return 0;
    const auto props = jewel->TotalPromotedProps();
    const auto opened = jewel->PromotedPropOpened();
    for (std::size_t i = 0; i < std::size_t(JewelItem::DIAMOND_PROP_COUNT); ++i) {
        UIColorLabel* type = i < promotedPropType.size() ? promotedPropType[i] : nullptr;
        UIColorLabel* value = i < promotedPropValue.size() ? promotedPropValue[i] : nullptr;
        const bool open = jewel->SignPromotProp() > 1 || (i < opened.size() && opened[i]);
        if (i < props.size()) {
            if (type) type->text(props[i].name);
            if (value) value->text("+" + props[i].valueText);
        }
        if (type) {
            type->color = open ? openedName : unopenColor;
            type->effectColor = open ? openedNameOutline : unopenColorOutline;
        }
        if (value) {
            value->color = open ? openedValue : unopenColor;
            value->effectColor = open ? openedValueOutline : unopenColorOutline;
        }
    }
    return kPromotedBlockHeight;
}

} // namespace Vek::Module::CommonUI
