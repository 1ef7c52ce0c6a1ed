#include "pve/bossesview/EquipBossPanel.h"

#include "core/ModuleContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "player/account/UserSignals.h"
#include "pve/bosses/EquipBossService.h"
#include "pve/bossesview/BossViewKit.h"
#include "pve/bossesview/EquipBossCells.h"
#include "pve/bossesview/EquipBossRules.h"
#include "ui/template/TemplateComponents.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Vek::Module::EquipBoss {
namespace {

using GemBoss::DestroyChildren;
using GemBoss::LordLevel;
using GemBoss::OnClick;
using GemBoss::ScrollBy;
using GemBoss::ScrollToRest;
using GemBoss::SetLabel;
using GemBoss::SetShown;
using GemBoss::ShowSysmsg;
using GemBoss::Text;

constexpr float kNameDrop = 30.f;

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
    for (const char* part : {"grid", "hintLabel"}) SetShown(self, part, false);
    if (Engine::GameObject* name = self->FindChild("bossNameLabel")) {
        Engine::Vector3 at = name->LocalPosition();
        at.y -= kNameDrop;
        name->SetLocalPosition(at);
    }
    OnClick(
        self, "grid/fightButton", [this] { OnFightButtonClick(); }, this, "OnFightButtonClick");
    OnClick(
        self, "grid/fightButton2", [this] { OnFightMoreButtonClick(); }, this, "OnFightMoreButtonClick");
    OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    if (!accountUserVipChangeSignal)
        accountUserVipChangeSignal = Core::ModuleContext::GetInstance<Core::UserVipChangeSignal>();
    if (!accountUserLevelChangeSignal)
        accountUserLevelChangeSignal = Core::ModuleContext::GetInstance<Core::UserLevelChangeSignal>();
    OnDeferShow.Add([this] {
        InitView();
        UpdateView();
    });
    Window::Awake();
}

void EquipBossPanel::AddListener() {
    RemoveListener();
    const auto redraw = [this] { UpdateView(); };
    listeners_.emplace_back(&EquipBossSignal::equipBossInitSignal,
                            EquipBossSignal::equipBossInitSignal.AddListener(redraw));
    listeners_.emplace_back(&EquipBossSignal::currentBossChange,
                            EquipBossSignal::currentBossChange.AddListener(redraw));
    if (accountUserVipChangeSignal)
        listeners_.emplace_back(accountUserVipChangeSignal.get(),
                                accountUserVipChangeSignal->AddListener(redraw));
    if (accountUserLevelChangeSignal)
        listeners_.emplace_back(accountUserLevelChangeSignal.get(),
                                accountUserLevelChangeSignal->AddListener(
                                    [this](int old, int now) { OnUserLevelChange(old, now); }));
}

void EquipBossPanel::RemoveListener() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
}

void EquipBossPanel::OnUserLevelChange(int, int) { UpdateView(); }

void EquipBossPanel::Hide() {
    Window::Hide();
    // Results of a closed window's level are not applied.
    if (EquipBossService* service = EquipBossService::instance) service->Model().currentSelectLevelId = 0;
}

int EquipBossPanel::IndexOf(int levelId) const {
    const auto found = std::find_if(equipBossConfigList.begin(), equipBossConfigList.end(),
                                    [levelId](const EquipBossConfig* row) { return row->id() == levelId; });
    return found == equipBossConfigList.end() ? -1 : static_cast<int>(found - equipBossConfigList.begin());
}

void EquipBossPanel::InitView() {
    chapterCells.clear();
    EquipBossService* service = EquipBossService::instance;
    Engine::GameObject* scroll = GetGameObject()->FindChild("scrollView");
    DestroyChildren(scroll);
    if (!service) return;
    equipBossConfigList = service->EquipBossConfigList();
    std::map<int, std::vector<const EquipBossConfig*>> chapters;
    for (const EquipBossConfig* row : equipBossConfigList) chapters[row->id() / 1000].push_back(row);
    int& selected = service->Model().currentSelectLevelId;
    selected = service->Model().maxPassLevelId;
    if (selected < service->FirstLevelId() || selected > service->LastLevelId())
        selected = service->FirstLevelId();
    float offset = 0.f;
    for (auto& [chapter, rows] : chapters) {
        if (chapter < 1 || std::all_of(rows.begin(), rows.end(), [](const EquipBossConfig* row) {
                return row->openLevel() == EquipBossLevelCell::kNotOffered;
            }))
            continue;
        if (EquipBossChapterCell* cell = PlaceChapter(chapter, rows, offset)) {
            offset += cell->Height();
            chapterCells.emplace_back(cell);
        }
    }
    float content = 0.f, selectedTop = 0.f;
    for (const Engine::Ref<EquipBossChapterCell>& ref : chapterCells) {
        EquipBossChapterCell* cell = ref.Get();
        if (!cell) continue;
        cell->UpdateView();
        if (cell->ChapterId() == selected / 1000) selectedTop = content;
        content += cell->Height();
    }
    ScrollToChapter(selectedTop, content);
}

void EquipBossPanel::ScrollToChapter(float chapterTop, float contentHeight) {
    Engine::GameObject* scroll = GetGameObject()->FindChild("scrollView");
    if (!scroll) return;
    auto* panel = scroll->GetComponent<Engine::UIPanel>();
    if (!panel) return;
    // The window is reused: each show scrolls from the list's resting place, undoing the
    // last show's scroll and the player's drags since.
    ScrollToRest(scroll);
    ScrollBy(scroll, {0.f, ChapterScroll(chapterTop, contentHeight, panel->baseClipRegion.w)});
}

EquipBossChapterCell* EquipBossPanel::PlaceChapter(int chapter, std::vector<const EquipBossConfig*> rows,
                                                   float offset) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* scroll = self->FindChild("scrollView");
    Engine::GameObject* prefab = self->FindChild("chapterTemplate");
    if (!scroll || !prefab) return nullptr;
    auto* panel = scroll->GetComponent<Engine::UIPanel>();
    const float panelWidth = panel ? panel->baseClipRegion.z : 0.f,
                panelHeight = panel ? panel->baseClipRegion.w : 0.f;
    Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, scroll);
    copy->SetName("chapter" + std::to_string(chapter));
    copy->SetActive(true);
    auto* cell = copy->GetComponent<EquipBossChapterCell>();
    if (!cell) return nullptr;
    cell->ChapterConfigs(std::move(rows));
    cell->ChapterId(chapter);
    cell->InitView(equipBossConfigList);
    copy->SetLocalPosition({-panelWidth / 2.f, panelHeight / 2.f - offset, 0.f});
    copy->SetLocalScale(Engine::Vector3::One());
    return cell;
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
    if (!service || equipBossConfigList.empty()) return;
    EquipBossModel& model = service->Model();
    Engine::GameObject* self = GetGameObject();
    const int left = service->LeftFightCount();
    SetLabel(self, "countLabel", Text(kTriesText) + std::to_string(left));
    if (model.currentSelectLevelId < service->FirstLevelId() ||
        model.currentSelectLevelId > service->LastLevelId())
        model.currentSelectLevelId = service->FirstLevelId();
    const int selected = IndexOf(model.currentSelectLevelId);
    if (selected < 0) return;
    currentConfig = equipBossConfigList[static_cast<std::size_t>(selected)];
    const EquipBossConfig& row = *currentConfig;
    currentHero = Hero::HeroManager::createHero(row.bossId());
    ShowBossHead(self->FindChild("currentBossHead"), currentHero);
    SetLabel(self, "bossNameLabel", currentHero ? currentHero->config.name() : std::string());
    SetLabel(self, "bossDescriptionLabel", row.description());
    ShowDrops(row);
    const int lord = LordLevel();
    const bool passed = model.maxPassLevelId >= model.currentSelectLevelId;
    const EquipBossConfig* maxPass = service->MaxPassConfig();
    const EquipBossArea area =
        AreaFor(lord, row.openLevel(), left, selected, maxPass ? IndexOf(maxPass->id()) : -1, passed);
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
    SetLabel(self, "grid/fightButton/fightButtonLabel", Text(area.fight ? kFightText : kSweepText));
    SetShown(self, "grid/fightButton2", area.sweepAll);
    if (area.sweepAll)
        SetLabel(self, "grid/fightButton2/fightButtonLabel2",
                 Utils::StringUtils::Format(Named("EqBoss1"), {left}).value_or(Named("EqBoss1")));
    if (auto* grid = self->GetComponentAt<Engine::UIGrid>("grid")) grid->Reposition();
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
    UI::RegisterTemplateComponent<EquipBossChapterCell>("Vek.Module.EquipBoss.EquipBossChapterCell");
    UI::RegisterTemplateComponent<EquipBossLevelCell>("Vek.Module.EquipBoss.EquipBossLevelCell");
}

} // namespace Vek::Module::EquipBoss
