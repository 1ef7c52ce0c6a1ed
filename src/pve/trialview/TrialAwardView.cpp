/*
 * Lists the special rewards of the trial levels, one row per rewarded level with an icon for each
 * reward. The window builds the list once, in Awake: it collects the config rows, sorts them by
 * level, and copies a row template for each that has a reward. Each copied row then fills itself,
 * cloning its own icon template.
 */
#include "pve/trialview/TrialAwardView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "pve/trial/TrialModel.h"
#include "pve/trialview/TrialViewKit.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Trial {
namespace {

constexpr float kFirstRowY = 160.f, kRowHeight = 127.f, kFirstIconX = -142.f, kIconStep = 80.f;

} // namespace

// Rows run downwards from 160: rows 0, 1 and 2 stand at 160, 33 and -94.
float AwardRowY(int n) { return kFirstRowY - kRowHeight * static_cast<float>(n); }
// Icons 0, 1 and 2 stand at -142, -62 and 18, measured from their row.
float AwardIconX(int i) { return kIconStep * static_cast<float>(i) + kFirstIconX; }

void TrialAwardItem::InitView(int level, const std::vector<Reward>& items) {
    Engine::GameObject* self = GetGameObject();
    // If the text cannot be formatted, the label shows the bare level number.
    SetLabel(self, "label_level",
             Utils::StringUtils::Format(Text(kLevelText), {level}).value_or(std::to_string(level)));
    Engine::GameObject* prefab = self->FindChild("iconPrefab");
    if (!prefab) return;
    auto* factory = Inventory::ItemFactory::instance.get();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, self);
        copy->SetName("icon" + std::to_string(i));
        copy->SetLocalPosition({AwardIconX(static_cast<int>(i)), 0.f, 0.f});
        copy->SetActive(true);
        // Lets a drag that starts on an icon scroll the list; added only where the template does
        // not bring the component itself.
        if (!copy->GetComponent<Engine::UIDragScrollView>()) copy->AddComponent<Engine::UIDragScrollView>();
        auto* icon = copy->GetComponent<CommonUI::ItemIcon>();
        if (!icon) continue;
        icon->Resize(kIconSize, kIconSize);
        icon->ToolTipsEnable(true);
        // Without a factory the icons keep their size and tooltip setting but are given no item.
        if (factory) icon->MItem(factory->MakeItem(items[i].id, items[i].num));
    }
}

void TrialAwardView::Awake() {
    OnClick(
        GetGameObject(), "btnClose", [this] { OnClickClose(); }, this, "OnClickClose");
    Window::Awake();
    BuildList();
}

void TrialAwardView::BuildList() {
    TrialModel* model = Model();
    const TrialConfigSet* table = model ? model->Config() : nullptr;
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* scroll = self->FindChild("scroll");
    Engine::GameObject* prefab = self->FindChild("prefab");
    if (!table || !scroll || !prefab) return;
    // The template itself stays hidden; its copies are switched on one by one below.
    prefab->SetActive(false);
    std::vector<const TrialConfig*> rows;
    table->Each([&rows](const TrialConfig& row) { rows.push_back(&row); });
    // Rows are shown by level, whatever order the table yields; rows of equal level keep the
    // table's order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TrialConfig* a, const TrialConfig* b) { return a->level() < b->level(); });
    for (const TrialConfig* row : rows) {
        // Skipped before `rows_` is counted, so a level without rewards leaves no gap: if only
        // levels 5 and 15 have rewards, they stand at 160 and 33.
        if (row->specialreward.empty()) continue;
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, scroll);
        copy->SetName(std::to_string(rows_));
        copy->SetLocalPosition({0.f, AwardRowY(rows_), 0.f});
        copy->SetActive(true);
        std::vector<TrialAwardItem::Reward> rewards;
        for (const auto& reward : row->specialreward) rewards.push_back({reward.id(), reward.num()});
        auto* item = copy->GetComponent<TrialAwardItem>();
        if (item) item->InitView(row->level(), rewards);
        // Serves as both the row's name and its place. It is not reset here, so a second build
        // would continue below the existing rows.
        ++rows_;
    }
}

void TrialAwardView::OnClickClose() {
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Trial
