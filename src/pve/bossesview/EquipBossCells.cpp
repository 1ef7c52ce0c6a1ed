#include "pve/bossesview/EquipBossCells.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "pve/bosses/EquipBossService.h"
#include "pve/bossesview/BossViewKit.h"
#include "pve/bossesview/EquipBossRules.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/HeadIcon.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::EquipBoss {
namespace {

constexpr Widgets::Color32 kDarkened{0, 0, 0, 153}; // black at alpha 0.6

using GemBoss::DestroyChildren;
using GemBoss::LordLevel;
using GemBoss::SetLabel;
using GemBoss::SetShown;

Engine::UIWidget* WidgetOf(Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::UIWidget>() : nullptr;
}

int IndexIn(const std::vector<const EquipBossConfig*>& rows, int levelId) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [levelId](const EquipBossConfig* row) { return row->id() == levelId; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

} // namespace

void ShowBossHead(Engine::GameObject* head, const std::shared_ptr<Hero::HeroInfo>& hero) {
    auto* icon = head ? head->GetComponent<CommonUI::HeadIcon>() : nullptr;
    if (!icon) return;
    icon->source(hero);
    icon->updateArrows(false);
    icon->updatePointRed(false);
    icon->updateStar(0, 0);
    if (icon->heroName) icon->heroName->GetGameObject()->SetActive(false);
}

// ---- level cell ----

void EquipBossLevelCell::Awake() {
    SetShown(GetGameObject(), "lockIcon", false);
    SetShown(GetGameObject(), "selectIcon", false);
    GemBoss::OnClick(
        GetGameObject(), "", [this] { OnClick(); }, this, "OnClick");
    OnShow.Add([this] { UpdateView(); });
    MView::Awake();
}

void EquipBossLevelCell::UpdateView() {
    EquipBossService* service = EquipBossService::instance;
    if (!service || !config) return;
    mHeroInfo = Hero::HeroManager::createHero(config->bossId());
    Engine::GameObject* self = GetGameObject();
    auto* effect = self->GetComponent<Widgets::ColorEffect>();
    Engine::GameObject* head = self->FindChild("mHeadIcon");
    if (!mHeroInfo || !effect || !self->FindChild("lockIcon") || !head) return;
    ShowBossHead(head, mHeroInfo);
    const bool locked = LordLevel() < config->openLevel();
    SetShown(self, "lockIcon", locked);
    // Passed levels and the next level to fight look normal; the rest are darkened.
    const EquipBossConfig* maxPass = service->MaxPassConfig();
    const int reach = (maxPass ? IndexIn(equipBossConfigList, maxPass->id()) : -1) + 1;
    if (locked || IndexIn(equipBossConfigList, config->id()) > reach)
        effect->ToAddtive(true, kDarkened);
    else
        effect->ToNormal(true);
    if (config->id() == service->Model().currentSelectLevelId) OnToggleChange(true);
}

void EquipBossLevelCell::OnClick() {
    EquipBossService* service = EquipBossService::instance;
    if (!service || !config || !mHeroInfo) return;
    // The level cells of one list are one toggle group: switching one on switches the
    // others off.
    if (auto* list = GetGameObject()->GetComponentInParent<Engine::UIPanel>())
        for (EquipBossLevelCell* other : list->GetGameObject()->GetComponentsInChildren<EquipBossLevelCell>())
            if (other != this && other->IsToggled()) other->OnToggleChange(false);
    OnToggleChange(true);
    service->Model().currentSelectLevelId = config->id();
    EquipBossSignal::currentBossChange.Dispatch();
}

void EquipBossLevelCell::OnToggleChange(bool on) {
    toggled_ = on;
    SetShown(GetGameObject(), "selectIcon", on);
}

// ---- chapter cell ----

void EquipBossChapterCell::InitView(const std::vector<const EquipBossConfig*>& sortedRows) {
    if (chapterConfigs.empty()) return;
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "chapterNameLabel", chapterConfigs.front()->chapterName());
    levelCells.clear();
    Engine::GameObject* container = self->FindChild("levelCellContainer");
    Engine::GameObject* prefab = self->FindChild("levelTemplate");
    DestroyChildren(container);
    if (!container || !prefab) return;
    const Engine::UIWidget* size = WidgetOf(prefab);
    const float width = size ? static_cast<float>(size->width()) : 0.f;
    const float height = size ? static_cast<float>(size->height()) : 0.f;
    int placed = 0;
    for (const EquipBossConfig* row : chapterConfigs) {
        if (row->openLevel() == EquipBossLevelCell::kNotOffered) continue;
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, container);
        copy->SetName("level" + std::to_string(row->id()));
        copy->SetActive(true);
        const CellPlace place = LevelCellPlace(placed++, width, height);
        copy->SetLocalPosition({place.x, place.y, 0.f});
        copy->SetLocalScale(Engine::Vector3::One());
        auto* cell = copy->GetComponent<EquipBossLevelCell>();
        if (!cell) continue;
        cell->equipBossConfigList = sortedRows;
        cell->Config(row);
        cell->UpdateView();
        levelCells.emplace_back(cell);
    }
    const float containerHeight = LevelContainerHeight(static_cast<int>(chapterConfigs.size()), height);
    if (Engine::UIWidget* box = WidgetOf(container)) box->height(static_cast<int>(containerHeight));
    if (Engine::UIWidget* own = WidgetOf(self))
        own->height(static_cast<int>(std::fabs(container->LocalPosition().y) + containerHeight));
}

void EquipBossChapterCell::UpdateView() {
    if (chapterConfigs.empty()) return;
    for (const Engine::Ref<EquipBossLevelCell>& ref : levelCells)
        if (EquipBossLevelCell* cell = ref.Get()) cell->UpdateView();
}

float EquipBossChapterCell::Height() const {
    const Engine::UIWidget* own = WidgetOf(GetGameObject());
    return own ? static_cast<float>(own->height()) : 0.f;
}

} // namespace Vek::Module::EquipBoss
