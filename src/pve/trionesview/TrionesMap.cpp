/*
 * Lays out a tier's bosses and keeps them in step with the model. InitTier keeps a copy of the
 * tier and fills in figures and names; UpdateLevel later reads the model's current progress and
 * changes only the bosses' states. A tier handed over before InitView is kept and placed once the
 * units are linked. A click goes from a unit through its `map` pointer to OnClickUnit, which asks
 * the model before it opens the boss window.
 */
#include "pve/trionesview/TrionesMap.h"

#include "battle/view/UIAvatar.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/triones/TrionesModel.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <any>
#include <cmath>

namespace Vek::Module::Triones {
namespace {

constexpr std::size_t kUnits = TrionesTier::kBosses;

} // namespace

// ---- a boss ----

void TrionesUnit::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (!hero) hero = self->GetComponentAt<CommonUI::UIAvatar>("hero");
    if (soldiers.empty())
        if (Engine::GameObject* troop = self->FindChild("soldiers"))
            soldiers = troop->GetComponentsInChildren<CommonUI::UIAvatar>(true);
    Dungeon::OnClick(
        GetGameObject(), "",
        [this] {
            // `map` stays null until InitView links the unit, and clicks before that are dropped.
            if (map) map->OnClickUnit(*this);
        },
        this, "OnClickUnit");
    MView::Awake();
}

// With a null `config` the figures keep their look and the name part of the label is empty, but
// step and state are still set, so the boss keeps its place in the order.
void TrionesUnit::InitUnit(const Core::PB::HeroConfig* config, int state, int step,
                           const std::string& prefix) {
    const std::string name = config ? config->name() : std::string();
    if (config) {
        if (hero) hero->UpdateView(config->id(), true, false);
        for (CommonUI::UIAvatar* soldier : soldiers)
            if (soldier) soldier->UpdateView(config->id(), false, false);
    }
    Dungeon::SetLabel(GetGameObject(), "nameLabel",
                      prefix.empty() ? name : prefix + Dungeon::Text(kPrefixJoinText) + name);
    step_ = step;
    UpdateState(state);
}

// At tier level 2, boss 0 has state 2 and shows "stateLabel" and "titleBack"; boss 2 has state 0
// and shows "titleBack", its name and the selection; boss 3 has state -1 and shows none of them.
void TrionesUnit::UpdateState(int state) {
    Engine::GameObject* self = GetGameObject();
    Dungeon::SetShown(self, "stateLabel", state >= 1);
    Dungeon::SetShown(self, "titleBack", state >= 0);
    Dungeon::SetShown(self, "nameLabel", state == 0);
    Select(state == 0);
}

void TrionesUnit::Select(bool flag) {
    isel_ = flag;
    Dungeon::SetShown(GetGameObject(), "select", flag);
}

// ---- the map ----

void TrionesMap::Awake() {
    MView::Awake();
    InitView();
}

void TrionesMap::InitView() {
    if (inited_) return;
    units_.clear();
    for (std::size_t s = 0; s < kUnits; ++s) {
        Engine::GameObject* node = GetGameObject()->FindChild("mapwidget/unit" + std::to_string(s));
        auto* unit = node ? node->GetComponent<TrionesUnit>() : nullptr;
        if (unit) unit->map = this;
        // A missing node still takes a slot, so that an index in `units_` stays the boss number
        // used for `heroes` and `levels`.
        units_.emplace_back(unit);
    }
    inited_ = true;
    if (auto* back = GetGameObject()->GetComponentAt<CommonUI::UIImage>("mapwidget/backImage"))
        back->LoadImage(backName, false, false, nullptr);
    if (tier_) InitTier(*tier_);
}

// Callers must have checked `tier_`, since the fallback dereferences it.
const TrionesTier& TrionesMap::Tier() const {
    const TrionesModel* model = TrionesModel::instance;
    if (model && mapId >= 0 && static_cast<std::size_t>(mapId) < model->Tiers().size())
        return model->Tiers()[static_cast<std::size_t>(mapId)];
    return *tier_;
}

void TrionesMap::InitTier(const TrionesTier& tier) {
    // The new copy is complete before the old one is released, so InitView can pass `*tier_`
    // itself.
    tier_ = std::make_shared<TrionesTier>(tier);
    if (!inited_) return;
    TrionesModel* model = TrionesModel::instance;
    for (std::size_t s = 0; s < units_.size(); ++s) {
        TrionesUnit* unit = units_[s].Get();
        if (!unit) continue;
        unit->GetGameObject()->SetActive(true);
        // A boss the tables do not know stands there without a name.
        const TrionesArmyConfig* army =
            model && model->armyTable ? (*model->armyTable)[tier.heroes[s]] : nullptr;
        const auto hero = army ? Hero::HeroInfo::CreateInstance(army->heroId()) : nullptr;
        if (!army || !hero)
            Core::Debugger::LogWarning("TrionesMap: no army or hero row for boss " + std::to_string(s) +
                                       " of tier " + std::to_string(mapId));
        const int state = tier.level - static_cast<int>(s);
        unit->InitUnit(hero ? &hero->config : nullptr, state, static_cast<int>(s), tier.levels[s]);
        unit->Select(static_cast<int>(s) == tier.level);
    }
    TrionesLookAt(tier.level);
}

void TrionesMap::UpdateLevel(bool checkpass) {
    if (!tier_) return;
    const TrionesTier& tier = Tier();
    for (std::size_t s = 0; s < units_.size(); ++s)
        if (TrionesUnit* unit = units_[s].Get()) {
            unit->GetGameObject()->SetActive(true);
            unit->UpdateState(tier.level - static_cast<int>(s));
            unit->Select(static_cast<int>(s) == tier.level);
        }
    // At level 5 all five bosses are beaten, and the callback replaces the scroll.
    if (checkpass && tier.level >= static_cast<int>(units_.size()) && OnTierPass) return OnTierPass();
    TrionesLookAt(tier.level);
}

void TrionesMap::TrionesLookAt(int focus) {
    if (units_.empty()) return;
    // A level past the last boss, such as 5 on a finished tier, falls back to the first boss.
    TrionesUnit* unit =
        (focus >= 0 && static_cast<std::size_t>(focus) < units_.size() ? units_[focus] : units_[0]).Get();
    Engine::GameObject* widget = GetGameObject()->FindChild("mapwidget");
    auto* area = widget ? widget->GetComponent<Engine::UIWidget>() : nullptr;
    auto* view = panel ? panel->GetComponent<Engine::UIWidget>() : nullptr;
    if (!unit || !area || !view) return;
    const Engine::Vector3 at = unit->GetGameObject()->LocalPosition();
    const float W = static_cast<float>(view->width()), H = static_cast<float>(view->height());
    const float w = static_cast<float>(area->width()), h = static_cast<float>(area->height());
    // Clamped so that the panel never shows past the map's edges.
    const auto clamp = [](float target, float visible, float size) {
        // For a map 2000 wide in a panel 800 wide the offset stays within -600 to 600, so a boss
        // at x = 900 asks for -900 and gets -600.
        return std::min(std::max(target, (visible - size) / 2), (size - visible) / 2);
    };
    widget->SetLocalPosition({clamp(-at.x, W, w), clamp(-at.y, H, h), -at.z});
}

void TrionesMap::OnClickUnit(const TrionesUnit& unit) {
    TrionesModel* model = TrionesModel::instance;
    if (!model || !tier_) return;
    const auto refuse = [model](int id) {
        if (model->ports.showSysmsg) model->ports.showSysmsg(id);
    };
    // The first failing check decides the message, so with no tries left even a beaten boss
    // answers with the tries message.
    if (!model->Available()) return refuse(TrionesModel::kNotAvailableMessage);
    if (model->LeftTimes() <= 0) return refuse(TrionesModel::kNoTriesMessage);
    const TrionesTier& tier = Tier();
    if (unit.Index() > tier.level) return refuse(kNotAheadMessage);
    // A beaten boss does nothing.
    if (unit.Index() < tier.level || static_cast<std::size_t>(tier.level) >= units_.size()) return;
    const TrionesArmyConfig* army =
        model->armyTable ? (*model->armyTable)[tier.heroes[static_cast<std::size_t>(tier.level)]] : nullptr;
    const TrionesTierConfig* row = model->GetConfig(mapId);
    // The window's arguments are an army pointer, a tier row pointer and an int, in that order;
    // std::any_cast needs exactly these types, const included. Without either row nothing opens.
    if (UI::MenuManager* menus = UI::MenuManager::instance; menus && army && row)
        menus->OpenMenu(
            kBossMenu, std::make_shared<std::vector<std::any>>(std::vector<std::any>{army, row, tier.level}));
}

} // namespace Vek::Module::Triones
