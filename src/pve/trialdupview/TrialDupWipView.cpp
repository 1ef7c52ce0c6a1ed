#include "pve/trialdupview/TrialDupWipView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "pve/trialdup/TrialDupService.h"
#include "pve/trialview/TrialViewKit.h"
#include "ui/framework/MenuManager.h"

#include <any>

namespace Vek::Module::TrialDup {
namespace {

constexpr int kRoundText = 116, kRoundEndText = 138;
constexpr int kTitleTexts[] = {133, 134, 135};
constexpr int kStepNamesConst = 824;

Engine::UIWidget* WidgetOf(Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::UIWidget>() : nullptr;
}

} // namespace

IconPlace IconPlaceOf(std::size_t i, int iconWidth, int iconHeight) {
    const auto column = static_cast<int>(i % TrialDupWipView::kRowIcons);
    const auto row = static_cast<int>(i / TrialDupWipView::kRowIcons);
    return {static_cast<float>((iconWidth + TrialDupWipView::kIconGap) * column + iconWidth / 2 + 17),
            static_cast<float>(row * (iconHeight + TrialDupWipView::kIconGap) + iconHeight / 2 + 30)};
}

int CellExtra(std::size_t items, int iconHeight) {
    if (items == 0) return 0;
    return iconHeight * static_cast<int>((items - 1) / TrialDupWipView::kRowIcons) + 10;
}

void TrialDupWipView::Awake() {
    OnClick(
        GetGameObject(), "closeButton", [this] { Hide(); }, this, "CloseWipView");
    Trial::SetSprite(GetGameObject(), "background", kBackName);
    OnDeferShow.Add([this] { OpenPanel(); });
    Window::Awake();
}

void TrialDupWipView::OpenPanel() {
    unit_ = nullptr;
    if (parameters && !parameters->empty())
        if (auto* const* unit = std::any_cast<TrialDupUintVO*>(&parameters->front())) unit_ = *unit;
    if (!unit_) {
        Core::Debugger::LogError("TrialDupWipView unitVO = null");
        return;
    }
    Engine::GameObject* self = GetGameObject();
    if (TrialDupService* service = Service(); service && unit_->config) {
        const std::size_t step = StepIndex(*unit_);
        const auto& bosses = unit_->config->bossids;
        const auto& heroName = TrialDupViewPorts::Current().heroName;
        const auto names = service->Consts().GetStringValues(kStepNamesConst);
        const std::string boss = heroName && step < bosses.size() ? heroName(bosses[step]) : std::string();
        SetLabel(self, "levelNameLabel",
                 Text(kTitleTexts[0]) + boss + Text(kTitleTexts[1]) +
                     (step < names.size() ? names[step] : std::string()) + Text(kTitleTexts[2]));
    }
    for (Engine::GameObject* cell : cells_) Engine::Object::DestroyImmediate(cell);
    cells_.clear();
    totalHeight_ = 0;
    SetShown(self, "closeButton", false);
    for (std::size_t round = 0; round < unit_->itemList.size(); ++round) AddWipeCell(round);
    if (Engine::UIWidget* container = WidgetOf(self->FindChild("scroll/container")))
        container->height(totalHeight_);
    SetShown(self, "closeButton", true);
}

void TrialDupWipView::AddWipeCell(std::size_t round) {
    Engine::GameObject* container = GetGameObject()->FindChild("scroll/container");
    Engine::GameObject* prefab = GetGameObject()->FindChild("cell");
    if (!container || !prefab) return;
    Engine::GameObject* cell = Engine::Object::Instantiate(*prefab, container);
    cell->SetName("cell" + std::to_string(round));
    cell->SetLocalPosition({6.f, static_cast<float>(-totalHeight_), 0.f});
    cell->SetActive(true);
    const auto& items = unit_->itemList[round];
    SetShown(cell, "title", !items.empty());
    SetShown(cell, "finish", items.empty());
    Engine::GameObject* iconPrefab = cell->FindChild("icon");
    const Engine::UIWidget* iconWidget = WidgetOf(iconPrefab);
    const int width = iconWidget ? iconWidget->width() : 0, height = iconWidget ? iconWidget->height() : 0;
    if (!items.empty())
        SetLabel(cell, "title", Text(kRoundText) + std::to_string(round + 1) + Text(kRoundEndText));
    for (std::size_t i = 0; i < items.size() && iconPrefab; ++i) {
        Engine::GameObject* icon = Engine::Object::Instantiate(*iconPrefab, cell);
        icon->SetName("icon" + std::to_string(i));
        const IconPlace place = IconPlaceOf(i, width, height);
        icon->SetLocalPosition({place.x, -place.y, 0.f});
        icon->SetActive(true);
        SetLabel(icon, "Name", items[i] ? items[i]->Name() : std::string());
    }
    int cellHeight = 0;
    if (Engine::UIWidget* background = WidgetOf(cell->FindChild("bg"))) {
        const int extra = CellExtra(items.size(), height);
        background->height(background->height() + extra);
        cellHeight = background->height();
    }
    totalHeight_ += cellHeight + kGapY;
    cells_.push_back(cell);
}

} // namespace Vek::Module::TrialDup
