#include "pve/bossesview/GemBossInfoView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "pve/bosses/GemBossService.h"
#include "pve/bossesview/BossViewKit.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"

#include <algorithm>
#include <any>

namespace Vek::Module::GemBoss {
namespace {

constexpr const char* kItemTemplate = "itemIcon";
constexpr const char* kButtonTemplate = "buttonCell";
constexpr const char* kItemContainer = "itemIconContainer";
constexpr const char* kScrollView = "scrollView";

const GemBossVO* BossOf(int id) {
    GemBossService* service = GemBossService::instance;
    return service && id != 0 ? service->GetGemBossVO(id) : nullptr;
}

} // namespace

// ---- difficulty button ----

void GemBossButtonCell::Awake() {
    GemBoss::OnClick(
        GetGameObject(), "buttonSprite", [this] { OnButtonClick(); }, this, "OnButtonClick");
    OnShow.Add([this] { UpdateView(); });
    MView::Awake();
}

const GemBossVO* GemBossButtonCell::Vo() const { return BossOf(bossId_); }

const GemBossConfig* GemBossButtonCell::Row() const {
    const GemBossVO* vo = Vo();
    if (idx_ < 0 || !vo || !vo->config) return nullptr;
    const GemBossConfig& row = *vo->config;
    const auto idx = static_cast<std::size_t>(idx_);
    return idx < row.openLevels.size() && idx < row.difficultyName.size() ? &row : nullptr;
}

void GemBossButtonCell::UpdateView() {
    const GemBossConfig* row = Row();
    if (!row) return;
    Engine::GameObject* self = GetGameObject();
    const auto idx = static_cast<std::size_t>(idx_);
    Engine::GameObject* button = self->FindChild("buttonSprite");
    if (auto* sprite = button ? button->GetComponent<Engine::UISprite>() : nullptr)
        sprite->spriteName = kSpritePrefix + std::to_string(idx_);
    SetLabel(self, "nameLabel", row->difficultyName[idx]);
    SetLabel(self, "hintLabel", Text(kOpenText) + std::to_string(row->openLevels[idx]) + Text(kOpenTextEnd));
    const bool open = LordLevel() >= row->openLevels[idx];
    SetShown(self, "hintLabel", !open);
    if (auto* effect = button ? button->GetComponent<Widgets::ColorEffect>() : nullptr) {
        if (open)
            effect->ToNormal(false);
        else
            effect->ToGray(false, 0.f, 0.f);
    }
    if (auto* collider = button ? button->GetComponent<Engine::UICollider>() : nullptr)
        collider->SetEnabled(open);
    SetShown(self, "wipeIcon", open && idx_ < Vo()->maxDifficulty);
}

void GemBossButtonCell::OnButtonClick() {
    const GemBossConfig* row = Row();
    if (!row || LordLevel() < row->openLevels[static_cast<std::size_t>(idx_)]) return;
    const GemBossVO& vo = *Vo();
    if (idx_ > vo.maxDifficulty) return ShowSysmsg(kNotReachedMessage);
    if (!lastClickTime.Accept(Now())) return;
    if (GemBossService* service = GemBossService::instance)
        service->SendGemBossFight(vo.id, idx_,
                                  idx_ < vo.maxDifficulty ? GemBossModel::WIPE : GemBossModel::FIGHT);
}

// ---- info window ----

const GemBossVO* GemBossInfoView::Vo() const { return BossOf(bossId_); }

void GemBossInfoView::Awake() {
    GemBoss::OnClick(
        GetGameObject(), "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { ShowInfoView(); });
    Window::Awake();
}

void GemBossInfoView::ShowInfoView() {
    bossId_ = 0;
    if (parameters && !parameters->empty())
        if (GemBossVO* const* vo = std::any_cast<GemBossVO*>(&parameters->front()); vo && *vo)
            bossId_ = (*vo)->id;
    const GemBossVO* vo = Vo();
    if (!vo || !vo->config) {
        bossId_ = 0;
        Core::Debugger::LogWarning("GemBossInfoView ShowInfoView vo is null");
        return;
    }
    const GemBossConfig& row = *vo->config;
    SetLabel(
        GetGameObject(), "targetInfoLabel",
        Text(kTitleText) + Utils::StringUtils::ArabicToChinese(vo->id, 1) + Text(kTitleTextEnd) + row.name());
    ShowLoot(row);
    ShowButtons(row);
}

void GemBossInfoView::ShowLoot(const GemBossConfig& row) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* container = self->FindChild(kItemContainer);
    Engine::GameObject* prefab = self->FindChild(kItemTemplate);
    DestroyChildren(container);
    if (!container || !prefab) return;
    auto* factory = Inventory::ItemFactory::instance.get();
    float offset = 0.f;
    for (const int id : row.lootItemIds) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, container);
        copy->SetName("item" + std::to_string(id));
        copy->SetLayer(container->Layer());
        copy->SetActive(true);
        auto* icon = copy->GetComponent<CommonUI::ItemIcon>();
        const float width = icon ? static_cast<float>(icon->Width()) : 0.f;
        if (icon) {
            icon->ItmHideFlag(CommonUI::ItemHideFlag::ItemCount);
            if (factory) icon->MItem(factory->MakeItem(id, 1));
        }
        copy->SetLocalPosition({offset + width / 2.f, 0.f, 0.f});
        offset += width + kIconGap;
    }
}

GemBossButtonCell* GemBossInfoView::PlaceButton(int idx, float x) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* scroll = self->FindChild(kScrollView);
    Engine::GameObject* prefab = self->FindChild(kButtonTemplate);
    if (!scroll || !prefab) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, scroll);
    copy->SetName("button" + std::to_string(idx));
    copy->SetLayer(scroll->Layer());
    copy->SetActive(true);
    copy->SetLocalPosition({x, 0.f, 0.f});
    auto* cell = copy->GetComponent<GemBossButtonCell>();
    if (!cell) return nullptr;
    cell->Idx(idx);
    cell->Vo(Vo());
    cell->UpdateView();
    return cell;
}

void GemBossInfoView::ShowButtons(const GemBossConfig& row) {
    Engine::GameObject* scroll = GetGameObject()->FindChild(kScrollView);
    DestroyChildren(scroll);
    // The window is reused: each show lays its buttons out from the row's start, whatever
    // the last show scrolled or the player dragged.
    ScrollToRest(scroll);
    const auto& levels = row.openLevels;
    if (!scroll || levels.size() < static_cast<std::size_t>(GemBossModel::FIRST_DIFFICULTY_COUNT)) return;
    Engine::GameObject* prefab = GetGameObject()->FindChild(kButtonTemplate);
    auto* templateCell = prefab ? prefab->GetComponent<GemBossButtonCell>() : nullptr;
    const float w = templateCell ? static_cast<float>(templateCell->MWidth()) : 0.f;
    const int lord = LordLevel();
    if (levels.size() < 4 || lord < levels[2]) {
        for (int i = 0; i < GemBossModel::FIRST_DIFFICULTY_COUNT; ++i)
            PlaceButton(i, static_cast<float>(i) * w - w);
        return;
    }
    auto* panel = scroll->GetComponent<Engine::UIPanel>();
    const float panelWidth = panel ? panel->baseClipRegion.z : 0.f;
    float content = 0.f, beaten = 0.f;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] == kNotOffered) continue;
        const int idx = static_cast<int>(i);
        if (!PlaceButton(idx, w / 2.f - panelWidth / 2.f + w * static_cast<float>(i))) continue;
        content += w;
        if (lord >= levels[i] && idx < Vo()->maxDifficulty) beaten += w;
    }
    if (!panel || content <= panelWidth) return;
    ScrollBy(scroll, {-std::min(beaten, content - panelWidth), 0.f});
}

} // namespace Vek::Module::GemBoss
