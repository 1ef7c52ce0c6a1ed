/*
 * Answers the legend boss windows' questions about account, items and menus through one set of
 * ports, built on first use and shared by later callers. Where a port is unset the helpers fall
 * back: level 0, nothing owned, no window opened. A cost check runs from OwnsAll through Material
 * to OwnedCount. The two widget steps at the end do nothing when given no node.
 */
#include "items/legendeqview/LegendBossViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeq/LegendEqService.h"
#include "platform/ScreenManager.h"
#include "widgets/icons/ItemModel.h"

namespace Vek::Module::LegendEquip {

LegendBossViewPorts& LegendBossViewPorts::Current() {
    static LegendBossViewPorts ports;
    return ports;
}

int AccountLevel() {
    const auto& level = LegendBossViewPorts::Current().accountLevel;
    return level ? level() : 0;
}

LegendEqConfigManager* Config() { return LegendEqConfigManager::instance; }
LegendEqService* Service() { return LegendEqService::instance; }

void OpenMenu(int menuId, std::vector<std::any> parameters) {
    const auto& open = LegendBossViewPorts::Current().openMenu;
    if (open) open(menuId, std::move(parameters));
}

// Without a port `ok` is called right here, so it must hold a callable.
void Confirm(int id, std::function<void()> ok) {
    const auto& confirm = LegendBossViewPorts::Current().confirm;
    if (confirm)
        confirm(id, std::move(ok));
    else
        ok();
}

std::string HeroName(const Hero::HeroInfo* hero) { return hero ? hero->config.name() : std::string(); }

Inventory::ItemNum Material(const std::string& entry) {
    Inventory::ItemNum material;
    material.ParseField(entry);
    return material;
}

std::int64_t OwnedCount(int id) {
    const auto& owned = LegendBossViewPorts::Current().ownedItem;
    const auto item = owned ? owned(id) : nullptr;
    return item ? item->Count() : 0;
}

// An empty list counts as owned. With 2 of item 7 in the bag, "7,3" makes the answer false, while
// "7,2" passes.
bool OwnsAll(const std::vector<std::string>& materials) {
    for (const std::string& entry : materials) {
        const Inventory::ItemNum material = Material(entry);
        if (material.id != 0 && OwnedCount(material.id) < material.num) return false;
    }
    return true;
}

// Both anchors move by the same amount, which keeps the width. The shift adds to what is there, so
// a second call on the same widget moves it again.
void ShiftForNotch(Engine::GameObject* root, std::string_view path, int by) {
    if (!root || !Core::ScreenManager::IsIPhoneX()) return;
    Engine::GameObject* node = path.empty() ? root : root->FindChild(path);
    auto* widget = node ? node->GetComponent<Engine::UIWidget>() : nullptr;
    if (!widget) return;
    widget->leftAnchor.absolute += by;
    widget->rightAnchor.absolute += by;
}

void RunParticlesOnce(Engine::GameObject* holder, bool play) {
    if (!holder) return;
    holder->SetActive(play);
    for (Engine::ParticleSystem* particles : holder->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        particles->loop = false;
        if (play)
            particles->Play();
        else
            particles->Stop();
    }
}

} // namespace Vek::Module::LegendEquip
