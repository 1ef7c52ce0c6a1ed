/*
 * On start the view clears its panel and clones the template cell once per row of the service's
 * reward table, handing each clone a pointer to its row. The cell then writes its labels from the
 * row and asks the item factory for an item to fill picture and icon.
 */
#include "guild/clash/view/GPRewardView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::GuildPlunder {
namespace {

using Utils::Text;

// Wraps the text in the label's inline colour markup: "e88d21" and "x" give "[e88d21]x[-]", where
// "[-]" ends the colour.
std::string Coloured(const std::string& colour, const std::string& text) {
    return "[" + colour + "]" + text + "[-]";
}

} // namespace

// The pointer is kept and the row is not copied, so the row must live as long as the cell may
// redraw.
void GPRewardCell::config(const GPRewardConfig* row) {
    config_ = row;
    UpdateCell();
}

void GPRewardCell::UpdateCell() {
    if (!config_) return;
    Engine::GameObject* self = GetGameObject();
    // A row without an item counts as id 0 and count 0, and its labels are still written.
    const int id = config_->item ? config_->item->id() : 0;
    const int count = config_->item ? config_->item->num() : 0;
    Guild::SetLabel(self, "hurtLabel",
                    Coloured("d7bd70", Text(kDamageText)) + Coloured("e88d21", config_->desc()));
    Guild::SetLabel(
        self, "rewardLabel",
        Coloured("d7bd70", Utils::StringUtils::NumToString(count)) + Coloured("e88d21", Text(kCountText)));
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    // With no factory or no item made, picture and icon keep what they showed before.
    const auto item = factory ? factory->MakeItem(id, count) : nullptr;
    if (auto* image = self->GetComponentAt<CommonUI::UIImage>("itemImage"); image && item)
        image->AssetName(item->AssetName());
    if (auto* icon = self->GetComponentAt<CommonUI::ItemIcon>("itemIcon"); icon && item) {
        icon->ItmHideFlag(CommonUI::ItemHideFlag::ItemCount);
        icon->MItem(item);
    }
}

void GPRewardView::Awake() {
    if (!views) views = GuildPldViews::current;
    Guild::BindClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    Window::Awake();
}

void GPRewardView::Start() {
    CreateCell();
    Window::Start();
}

void GPRewardView::CreateCell() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* cell = self->FindChild("cell");
    Engine::GameObject* panel = self->FindChild("cells");
    if (!cell || !panel) return;
    // Old rows go first, so calling this again replaces the list; without a table the panel is
    // left empty.
    for (Engine::GameObject* child : panel->Children()) Engine::Object::Destroy(child);
    const auto table = views && views->service ? views->service->GetGPRewardConfig() : nullptr;
    if (!table) return;
    int b = 0;
    for (const GPRewardConfig& row : table->Values()) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cell, panel);
        copy->SetName("Cell" + std::to_string(b));
        copy->SetActive(true);
        // Rows stack downwards by kRowGap: row 0 lies at y -121, row 1 at -235, row 2 at -349.
        copy->SetLocalPosition({kRowX, kFirstRowY - kRowGap * static_cast<float>(b), 0.f});
        if (auto* filled = copy->GetComponent<GPRewardCell>()) filled->config(&row);
        ++b;
    }
}

} // namespace Vek::Module::GuildPlunder
