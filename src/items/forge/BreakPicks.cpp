/*
 * Keeps the picked items together with the one on display, and draws both into the left panel and
 * the grid. Changes touch only the stored picks; nothing is redrawn until the owner calls Mark and
 * DrawLeft.
 */
#include "items/forge/BreakPicks.h"

#include "engine/scene/GameObject.h"
#include "items/core/Item.h"
#include "items/core/ItemGrid.h"
#include "items/forge/BreakRules.h"
#include "items/forge/ForgeViewKit.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>
#include <string>

namespace Vek::Module::Forge {

namespace {
constexpr const char* kIcon = "Left/ItemIcon";
}

bool BreakPicks::Toggle(const ItemPtr& item) {
    const auto picked = std::find(itemSelect_.begin(), itemSelect_.end(), item);
    if (picked == itemSelect_.end()) {
        itemSelect_.push_back(item);
        selectCache_ = item;
        return true;
    }
    // Dropping any pick moves the display to the last one left: with A, B, C picked, dropping A
    // shows C, and dropping C shows B.
    itemSelect_.erase(picked);
    selectCache_ = itemSelect_.empty() ? nullptr : itemSelect_.back();
    return false;
}

void BreakPicks::AddPass(const std::vector<ItemPtr>& pass) {
    selectCache_ = pass.empty() ? nullptr : pass.back();
    itemSelect_ = BreakRules::MergePicks(std::move(itemSelect_), pass);
}

void BreakPicks::Follow(const std::vector<ItemPtr>& list) {
    // The empty test comes first because front() on an empty vector is undefined.
    if (!itemSelect_.empty() && std::find(list.begin(), list.end(), itemSelect_.front()) == list.end())
        Clear();
}

void BreakPicks::Clear() {
    itemSelect_.clear();
    selectCache_ = nullptr;
}

void BreakPicks::Mark(Inventory::ItemGrid* grid) const {
    if (grid)
        grid->SelectItemPred([this](const Inventory::Item& listed) {
            // Compares addresses, as Toggle compares pointers, so an equal but distinct item
            // object is not marked.
            return std::any_of(itemSelect_.begin(), itemSelect_.end(),
                               [&listed](const ItemPtr& picked) { return picked.get() == &listed; });
        });
}

void BreakPicks::DrawLeft(Engine::GameObject* root, const std::string& hint) const {
    if (!root) return;
    if (auto* itemIcon = root->GetComponentAt<CommonUI::ItemIcon>(kIcon)) {
        itemIcon->GetGameObject()->SetActive(selectCache_ != nullptr);
        itemIcon->MItem(selectCache_);
    }
    // The empty frame stands in for the icon while nothing is picked.
    if (Engine::GameObject* iconBorder = root->FindChild("Left/IconBorder"))
        iconBorder->SetActive(selectCache_ == nullptr);
    // The badge appears from two picks on; its number is written even while it is hidden.
    SetShown(root, "Left/CountBg", itemSelect_.size() > 1);
    SetLabel(root, "Left/CountBg/Label", std::to_string(itemSelect_.size()));
    SetShown(root, "Left/Hint", true);
    SetLabel(root, "Left/Hint", hint);
}

void BreakPicks::PopIn(Engine::GameObject* root) const {
    // The qualifier is needed: inside this method a plain PopIn would find the member, not the
    // namespace's function.
    if (auto* icon = root ? root->GetComponentAt<CommonUI::ItemIcon>(kIcon) : nullptr)
        Forge::PopIn(icon->GetGameObject());
}

} // namespace Vek::Module::Forge
