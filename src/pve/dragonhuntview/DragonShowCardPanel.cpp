/*
 * Fills a card showcase with reward lines copied from a template child. Awake hides the template
 * and wires the touch; UpdateView then keeps the card, swaps its face and rebuilds the lines, and
 * OnClick sends the kept card out on a signal. The copies are tracked in lines_, so that each
 * refill and the panel's destruction can remove them.
 */
#include "pve/dragonhuntview/DragonShowCardPanel.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Renderer.h"
#include "items/core/Item.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"

namespace Vek::Module::DragonHunt {

// A null item still sets the background but leaves the icon and name as they were.
void DragonPopText::ShowItem(const Inventory::ItemPtr& item, bool withBackground) {
    Engine::GameObject* self = GetGameObject();
    Dungeon::SetShown(self, "bgPop", withBackground);
    if (!item) return;
    if (auto* icon = self->GetComponentAt<CommonUI::ItemIcon>("itemIcon")) {
        icon->ItmHideFlag(CommonUI::ItemHideFlag::ItemCount | CommonUI::ItemHideFlag::BackGround);
        icon->MItem(item);
    }
    Dungeon::SetLabel(self, "labelItemName", item->ColorNumName());
}

void DragonShowCardPanel::Awake() {
    Dungeon::SetShown(GetGameObject(), "propItem", false);
    Dungeon::OnClick(
        GetGameObject(), "", [this] { OnClick(); }, this, "OnClick");
    MView::Awake();
}

void DragonShowCardPanel::OnDestroy() {
    ClearLines();
    MView::OnDestroy();
}

void DragonShowCardPanel::ClearLines() {
    for (const auto& line : lines_) Engine::Object::Destroy(line.Get());
    lines_.clear();
}

// A null card or one without rewards is logged and leaves the former display and cardVO in place.
// Past this check, lines_[0] below can rely on at least one reward. The card is held by bare
// pointer, so its owner must keep it alive while it is shown.
void DragonShowCardPanel::UpdateView(DragonHuntCardVO* card) {
    if (!card || card->itemlist.empty()) {
        Core::Debugger::LogError("cardVO  or ItemList  = null");
        return;
    }
    cardVO = card;
    Engine::GameObject* self = GetGameObject();
    // Found on the first fill, which may come while the panel is hidden and not yet awake.
    if (Engine::GameObject* shown = self->FindChild("card"); shown && !skMeshR)
        skMeshR = CardMeshes(*shown).front();
    // When no face matches the configured material name, the card keeps its present materials.
    if (skMeshR && card->config)
        if (auto faces = FacesOf(materialList, card->config->materialName()); !faces.empty())
            skMeshR->materials = std::move(faces);
    ClearLines();
    Engine::GameObject* prefab = self->FindChild("propItem");
    if (!prefab) return;
    for (const Inventory::ItemPtr& item : card->itemlist) {
        Engine::GameObject* line = Engine::Object::Instantiate(*prefab, self);
        line->SetName("reward" + std::to_string(lines_.size()));
        line->SetLocalScale(Engine::Vector3::One());
        // The copy is switched on here because Awake hides the template it comes from.
        line->SetActive(true);
        if (auto* text = line->GetComponent<DragonPopText>()) text->ShowItem(item, false);
        lines_.push_back(line);
    }
    if (lines_.size() == 1) {
        lines_[0]->SetLocalPosition(kSinglePlace);
    } else {
        lines_[0]->SetLocalPosition(kFirstPlace);
        lines_[1]->SetLocalPosition(kSecondPlace);
    }
}

void DragonShowCardPanel::OnClick() { DragonHuntSignal::DHCardPanelCloseSigan.Dispatch(cardVO); }

} // namespace Vek::Module::DragonHunt
