#include "pve/bossesview/EquipBossPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "pve/bosses/EquipBossService.h"
#include "pve/bossesview/BossViewKit.h"
#include "pve/bossesview/EquipBossRules.h"
#include "ui/template/TemplateComponents.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Vek::Module::EquipBoss {
namespace {

constexpr Widgets::Color32 kDarkened{0, 0, 0, 153}; // black at alpha 0.6

using GemBoss::DestroyChildren;
using GemBoss::LordLevel;
using GemBoss::OnClick;
using GemBoss::SetLabel;
using GemBoss::SetShown;
using GemBoss::ShowSysmsg;
using GemBoss::Text;

std::string HeroName(int heroId) {
    const auto& name = GemBoss::BossViewPorts::Current().heroName;
    return name ? name(heroId) : std::string();
}

// A text of the table named by a key rather than a number.
std::string Named(std::string_view key) { return Utils::Localized::Instance().Replace(key); }

Engine::Vector2 SizeOf(Engine::GameObject* object) {
    auto* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? Engine::Vector2{static_cast<float>(widget->width()), static_cast<float>(widget->height())}
                  : Engine::Vector2{};
}

} // namespace

void EquipBossPanel::Awake() {
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "grid", false);
    SetShown(self, "hintLabel", false);
    OnClick(
        self, "grid/fightButton", [this] { OnFightButtonClick(); }, this, "OnFightButtonClick");
    OnClick(
        self, "grid/fightButton2", [this] { OnFightMoreButtonClick(); }, this, "OnFightMoreButtonClick");
    OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] {
        for (Engine::Subscription& listener : listeners_) listener.Remove();
        listeners_.clear();
        listeners_.emplace_back(&EquipBossSignal::equipBossInitSignal,
                                EquipBossSignal::equipBossInitSignal.AddListener([this] { UpdateView(); }));
        listeners_.emplace_back(&EquipBossSignal::currentBossChange,
                                EquipBossSignal::currentBossChange.AddListener([this] { UpdateView(); }));
        InitView();
        UpdateView();
    });
    OnDeferHide.Add([this] {
        for (Engine::Subscription& listener : listeners_) listener.Remove();
        listeners_.clear();
    });
    Window::Awake();
}

void EquipBossPanel::Hide() {
    Window::Hide();
    // Results of a closed window's level are not applied.
    if (EquipBossService* service = EquipBossService::instance) service->Model().currentSelectLevelId = 0;
}

int EquipBossPanel::IndexOf(int levelId) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [levelId](const EquipBossConfig* row) { return row->id() == levelId; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void EquipBossPanel::InitView() {
    EquipBossService* service = EquipBossService::instance;
    Engine::GameObject* scroll = GetGameObject()->FindChild("scrollView");
    DestroyChildren(scroll);
    if (!service) return;
    rows_ = service->EquipBossConfigList();
    int& selected = service->Model().currentSelectLevelId;
    selected = service->Model().maxPassLevelId;
    if (selected < service->FirstLevelId() || selected > service->LastLevelId())
        selected = service->FirstLevelId();
    std::map<int, std::vector<const EquipBossConfig*>> chapters;
    for (const EquipBossConfig* row : rows_) chapters[row->id() / 1000].push_back(row);
    float offset = 0.f, selectedTop = 0.f;
    for (const auto& entry : chapters) {
        const auto& chapterRows = entry.second;
        if (std::all_of(chapterRows.begin(), chapterRows.end(),
                        [](const EquipBossConfig* row) { return row->openLevel() == kNotOffered; }))
            continue;
        if (entry.first == selected / 1000) selectedTop = offset;
        PlaceChapter(chapterRows, offset);
    }
    ScrollToChapter(selectedTop, offset);
}

void EquipBossPanel::ScrollToChapter(float chapterTop, float contentHeight) {
    Engine::GameObject* scroll = GetGameObject()->FindChild("scrollView");
    if (!scroll) return;
    auto* panel = scroll->GetComponent<Engine::UIPanel>();
    if (!panel) return;
    // The window is reused: each show scrolls from the list's resting place, where the
    // last show's scroll is undone.
    Engine::Vector3 position = scroll->LocalPosition();
    position.y -= scrolled_;
    scrolled_ = ChapterScroll(chapterTop, contentHeight, panel->baseClipRegion.w);
    position.y += scrolled_;
    scroll->SetLocalPosition(position);
    panel->clipOffset({0.f, -scrolled_});
}

void EquipBossPanel::PlaceChapter(const std::vector<const EquipBossConfig*>& rows, float& offset) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* scroll = self->FindChild("scrollView");
    Engine::GameObject* prefab = self->FindChild("chapterTemplate");
    if (!scroll || !prefab) return;
    auto* panel = scroll->GetComponent<Engine::UIPanel>();
    const float panelWidth = panel ? panel->baseClipRegion.z : 0.f,
                panelHeight = panel ? panel->baseClipRegion.w : 0.f;
    Engine::GameObject* chapter = Engine::Object::Instantiate(*prefab, scroll);
    chapter->SetName("chapter" + std::to_string(rows.front()->id() / 1000));
    chapter->SetActive(true);
    chapter->SetLocalPosition({-panelWidth / 2.f, panelHeight / 2.f - offset, 0.f});
    SetLabel(chapter, "chapterNameLabel", rows.front()->chapterName());
    Engine::GameObject* container = chapter->FindChild("levelCellContainer");
    Engine::GameObject* cell = chapter->FindChild("levelTemplate");
    const Engine::Vector2 size = SizeOf(cell);
    int placed = 0;
    for (const EquipBossConfig* row : rows) {
        if (row->openLevel() == kNotOffered || !container || !cell) continue;
        Engine::GameObject* copy = Engine::Object::Instantiate(*cell, container);
        copy->SetName("level" + std::to_string(row->id()));
        copy->SetActive(true);
        const CellPlace place = LevelCellPlace(placed++, size.x, size.y);
        copy->SetLocalPosition({place.x, place.y, 0.f});
        SetLabel(copy, "name", HeroName(row->bossId()));
        OnClick(
            copy, "", [this, id = row->id()] { SelectLevel(id); }, this, "OnClick");
    }
    const float containerY = container ? std::fabs(container->LocalPosition().y) : 0.f;
    offset += containerY + LevelContainerHeight(static_cast<int>(rows.size()), size.y);
}

void EquipBossPanel::SelectLevel(int levelId) {
    EquipBossService* service = EquipBossService::instance;
    if (!service) return;
    service->Model().currentSelectLevelId = levelId;
    EquipBossSignal::currentBossChange.Dispatch();
}

void EquipBossPanel::ShowLevelCells() {
    EquipBossService* service = EquipBossService::instance;
    Engine::GameObject* scroll = GetGameObject()->FindChild("scrollView");
    if (!service || !scroll) return;
    const int lord = LordLevel();
    const int maxPass = IndexOf(service->Model().maxPassLevelId);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const EquipBossConfig& row = *rows_[i];
        Engine::GameObject* cell = scroll->FindChild("chapter" + std::to_string(row.id() / 1000) +
                                                     "/levelCellContainer/level" + std::to_string(row.id()));
        if (!cell) continue;
        const bool locked = lord < row.openLevel();
        SetShown(cell, "lockIcon", locked);
        // Passed levels and the next level to fight look normal; the rest are darkened.
        if (auto* effect = cell->GetComponent<Widgets::ColorEffect>()) {
            if (locked || static_cast<int>(i) > std::max(maxPass, -1) + 1)
                effect->ToAddtive(true, kDarkened);
            else
                effect->ToNormal(true);
        }
        SetShown(cell, "selectIcon", row.id() == service->Model().currentSelectLevelId);
    }
}

void EquipBossPanel::ShowDrops(const EquipBossConfig& row) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* container = self->FindChild("itemIconContainer");
    Engine::GameObject* prefab = self->FindChild("itemIcon");
    DestroyChildren(container);
    if (!container || !prefab) return;
    auto* factory = Inventory::ItemFactory::instance.get();
    const float containerWidth = SizeOf(container).x;
    float offset = 0.f;
    for (const int id : row.itemIds) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, container);
        copy->SetName("item" + std::to_string(id));
        copy->SetActive(true);
        auto* icon = copy->GetComponent<CommonUI::ItemIcon>();
        const float width = icon ? static_cast<float>(icon->Width()) : 0.f;
        if (icon) {
            icon->ItmHideFlag(CommonUI::ItemHideFlag::ItemCount);
            if (factory) icon->MItem(factory->MakeItem(id, 1));
        }
        copy->SetLocalPosition({offset - containerWidth / 2.f + width / 2.f, 0.f, 0.f});
        offset += width + kIconGap;
    }
}

void EquipBossPanel::UpdateView() {
    EquipBossService* service = EquipBossService::instance;
    if (!service || rows_.empty()) return;
    EquipBossModel& model = service->Model();
    Engine::GameObject* self = GetGameObject();
    const int left = service->LeftFightCount();
    SetLabel(self, "countLabel", Text(kTriesText) + std::to_string(left));
    if (model.currentSelectLevelId < service->FirstLevelId() ||
        model.currentSelectLevelId > service->LastLevelId())
        model.currentSelectLevelId = service->FirstLevelId();
    const int selected = IndexOf(model.currentSelectLevelId);
    if (selected < 0) return;
    const EquipBossConfig& row = *rows_[static_cast<std::size_t>(selected)];
    SetLabel(self, "bossNameLabel", HeroName(row.bossId()));
    SetLabel(self, "bossDescriptionLabel", row.description());
    ShowDrops(row);
    ShowLevelCells();
    const int lord = LordLevel();
    const bool passed = model.maxPassLevelId >= model.currentSelectLevelId;
    const EquipBossArea area =
        AreaFor(lord, row.openLevel(), left, selected, IndexOf(model.maxPassLevelId), passed);
    SetShown(self, "hintLabel", area.hint != EquipBossArea::Hint::None);
    SetShown(self, "grid", area.hint == EquipBossArea::Hint::None);
    switch (area.hint) {
        case EquipBossArea::Hint::LevelTooLow:
            SetLabel(self, "hintLabel",
                     Text(kLevelText) + std::to_string(row.openLevel()) + Text(kLevelTextEnd));
            break;
        case EquipBossArea::Hint::NoTries:
            SetLabel(self, "hintLabel", Named("EqBoss2"));
            break;
        case EquipBossArea::Hint::NotReached:
            SetLabel(self, "hintLabel", Text(kNotReachedText));
            break;
        case EquipBossArea::Hint::None:
            break;
    }
    SetLabel(self, "grid/fightButton/Label", Text(area.fight ? kFightText : kSweepText));
    SetShown(self, "grid/fightButton2", area.sweepAll);
    if (area.sweepAll)
        SetLabel(self, "grid/fightButton2/Label",
                 Utils::StringUtils::Format(Named("EqBoss1"), {left}).value_or(Named("EqBoss1")));
}

void EquipBossPanel::OnFightButtonClick() {
    EquipBossService* service = EquipBossService::instance;
    if (!service) return;
    if (service->LeftFightCount() < 1) return ShowSysmsg(kNoTriesMessage);
    EquipBossModel& model = service->Model();
    const bool fight = model.maxPassLevelId < model.currentSelectLevelId;
    model.currentFightType = fight ? EquipBossModel::FIGHT : EquipBossModel::WIPE;
    service->SendEquipBossFight(model.currentSelectLevelId, fight ? 0 : 1);
}

void EquipBossPanel::OnFightMoreButtonClick() {
    EquipBossService* service = EquipBossService::instance;
    if (!service) return;
    if (service->LeftFightCount() < 1) return ShowSysmsg(kNoTriesMessage);
    EquipBossModel& model = service->Model();
    if (model.maxPassLevelId < model.currentSelectLevelId) return;
    model.currentFightType = EquipBossModel::WIPE;
    service->SendEquipBossFight(model.currentSelectLevelId, service->LeftFightCount());
}

void RegisterEquipBossTemplateComponents() {
    UI::RegisterTemplateComponent<EquipBossPanel>("Vek.Module.EquipBoss.EquipBossPanel");
}

} // namespace Vek::Module::EquipBoss
