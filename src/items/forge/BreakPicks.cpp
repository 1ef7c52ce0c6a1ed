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
    const auto picked = std::find(picked_.begin(), picked_.end(), item);
    if (picked == picked_.end()) {
        picked_.push_back(item);
        shown_ = item;
        return true;
    }
    picked_.erase(picked);
    shown_ = picked_.empty() ? nullptr : picked_.back();
    return false;
}

void BreakPicks::AddPass(const std::vector<ItemPtr>& pass) {
    shown_ = pass.empty() ? nullptr : pass.back();
    picked_ = BreakRules::MergePicks(std::move(picked_), pass);
}

void BreakPicks::Follow(const std::vector<ItemPtr>& list) {
    if (!picked_.empty() && std::find(list.begin(), list.end(), picked_.front()) == list.end()) Clear();
}

void BreakPicks::Clear() {
    picked_.clear();
    shown_ = nullptr;
}

void BreakPicks::Mark(Inventory::ItemGrid* grid) const {
    if (grid)
        grid->SelectItemPred([this](const Inventory::Item& listed) {
            return std::any_of(picked_.begin(), picked_.end(),
                               [&listed](const ItemPtr& picked) { return picked.get() == &listed; });
        });
}

void BreakPicks::DrawLeft(Engine::GameObject* root, const std::string& hint) const {
    if (!root) return;
    if (auto* icon = root->GetComponentAt<CommonUI::ItemIcon>(kIcon)) {
        icon->GetGameObject()->SetActive(shown_ != nullptr);
        icon->MItem(shown_);
    }
    SetShown(root, "Left/IconBorder", shown_ == nullptr);
    SetShown(root, "Left/CountBg", picked_.size() > 1);
    SetLabel(root, "Left/CountBg/Label", std::to_string(picked_.size()));
    SetShown(root, "Left/Hint", true);
    SetLabel(root, "Left/Hint", hint);
}

void BreakPicks::PopIn(Engine::GameObject* root) const {
    if (auto* icon = root ? root->GetComponentAt<CommonUI::ItemIcon>(kIcon) : nullptr)
        Forge::PopIn(icon->GetGameObject());
}

} // namespace Vek::Module::Forge
