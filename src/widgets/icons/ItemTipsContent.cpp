/*
 * Fills one tip content with the item's icon, coloured name and title tint, and in the common kind
 * also its description and count. An item may be set before or after initialization: it is stored
 * at once, but drawn only when the parts have been looked up. Drawing comes before layout, because
 * the common kind works out its height while drawing and the layout then gives that height to the
 * back sprite.
 */
#include "widgets/icons/ItemTipsContent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIColorLabel.h"

#include <algorithm>

namespace Vek::Module::CommonUI {

using Utils::ColorUtil;

// The item, the hide flags and the inited mark are left at their defaults, so a copy must be
// initialized and given an item itself.
ItemTipsContent::ItemTipsContent(const ItemTipsContent& other)
    : CloneableComponent(other),
      titleBack(other.titleBack),
      tipback(other.tipback),
      icon(other.icon),
      nameLabel(other.nameLabel),
      width(other.width),
      height(other.height) {}

void ItemTipsContent::RemapReferences(const Engine::CloneMap& map) {
    titleBack = map.Map(titleBack);
    tipback = map.Map(tipback);
    icon = map.Map(icon);
    nameLabel = map.Map(nameLabel);
}

Core::Hook<std::shared_ptr<Item>(const std::shared_ptr<Item>&)> ItemTipsContent::tipsItem{
    "ItemTipsContent.tipsItem"};

// Runs once; later calls return at once. The parts are found before OnInit, so an override can use
// them, and an item set earlier is drawn last.
void ItemTipsContent::Initialize() {
    if (inited) return;
    inited = true;
    FindParts();
    OnInit();
    if (data) {
        UpdateView(data);
        Layout();
    }
}

void ItemTipsContent::FindParts() {
    Engine::GameObject* self = GetGameObject();
    if (!titleBack) titleBack = self->GetComponentAt<Engine::UITexture>("TitleBack");
    if (!tipback) tipback = self->GetComponentAt<Engine::UISprite>("Back");
    if (!icon) icon = self->GetComponentAt<ItemIcon>("Icon");
    if (!nameLabel) nameLabel = self->GetComponentAt<UIColorLabel>("Name");
}

void ItemTipsContent::Data(std::shared_ptr<Item> item) {
    data = std::move(item);
    if (inited) {
        UpdateView(data);
        Layout();
    }
}

void ItemTipsContent::TipsHideFlag(int flags) {
    tipHideFlag = flags;
    ApplyHideFlag();
}

void ItemTipsContent::ApplyHideFlag() {
    if (icon) icon->ItmHideFlag(tipHideFlag);
}

void ItemTipsContent::UpdateView(const std::shared_ptr<Item>& it) {
    // The icon is handed a null item too, while the name and the title keep what they last showed.
    if (icon) icon->MItem(it);
    if (!it) return;
    if (nameLabel) {
        nameLabel->SetQualityColor(it->Color());
        nameLabel->text(it->FullName());
    }
    if (titleBack) {
        Engine::Color tint = ColorUtil::GetColorByItemQuality(it->Color());
        tint.a = 0.5f;
        titleBack->color = tint;
    }
}

void ItemTipsContent::Layout() {
    if (tipback) tipback->height(height);
}

void CommonItemTipsContent::RemapReferences(const Engine::CloneMap& map) {
    ItemTipsContent::RemapReferences(map);
    labeldesc = map.Map(labeldesc);
    labelCount = map.Map(labelCount);
}

void CommonItemTipsContent::FindParts() {
    ItemTipsContent::FindParts();
    if (!labeldesc) labeldesc = GetGameObject()->GetComponentAt<Engine::UILabel>("Desc");
    if (!labelCount) labelCount = GetGameObject()->GetComponentAt<Engine::UILabel>("Count");
}

void CommonItemTipsContent::UpdateView(const std::shared_ptr<Item>& it) {
    ItemTipsContent::UpdateView(it);
    if (!it) return;
    if (labeldesc) {
        labeldesc->text(it->Description());
        // Local y is negative below the origin: a description at y -100 that is 60 high gives 60 +
        // 100 + 20 = 180. The text is set first so that the label's height is read after it.
        height = labeldesc->height() - int(labeldesc->GetGameObject()->LocalPosition().y) + 20;
    }
    if (labelCount) {
        const auto& colors = ColorUtil::ColorStrings;
        labelCount->text(
            Utils::StringUtils::AddColor(Utils::Localized::Instance().Replace(STR_COUNT), colors[5]) +
            Utils::StringUtils::AddColor(std::to_string(it->Count()), colors[2]));
    }
}

void CommonItemTipsContent::ApplyHideFlag() {
    ItemTipsContent::ApplyHideFlag();
    // A set Count bit hides the label, and clearing the bit brings it back.
    if (labelCount) labelCount->GetGameObject()->SetActive((tipHideFlag & int(ItemTipsHideFlag::Count)) == 0);
}

} // namespace Vek::Module::CommonUI
