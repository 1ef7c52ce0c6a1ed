/*
 * Gives the siege windows one shared set of application hooks, access to the siege service and a
 * few scene and text helpers. The helpers tolerate an unset hook or an absent child by doing
 * nothing.
 */
#include "pvp/siege/view/SiegeViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "pvp/siege/model/SiegeManager.h"
#include "ui/text/Localized.h"

namespace Vek::Module::NationWar {

SiegeViewPorts& SiegeViewPorts::Current() {
    // Built at the first call and then shared, so a hook set once is seen by all the windows.
    static SiegeViewPorts ports;
    return ports;
}

SiegeManager* Service() { return SiegeManager::instance; }

void ShowSysmsg(int id) {
    if (const auto& show = SiegeViewPorts::Current().showSysmsg) show(id);
}

void SetSprite(Engine::GameObject* root, std::string_view path, std::string name) {
    Engine::GameObject* child = root ? root->FindChild(path) : nullptr;
    if (auto* sprite = child ? child->GetComponent<Engine::UISprite>() : nullptr)
        sprite->spriteName = std::move(name);
}

void ShiftOnNotch(Engine::GameObject* root, std::initializer_list<std::string_view> paths, float dx) {
    const auto& notched = SiegeViewPorts::Current().notchedScreen;
    if (!root || !notched || !notched()) return;
    for (const std::string_view path : paths) {
        Engine::GameObject* child = root->FindChild(path);
        if (!child) continue;
        auto position = child->LocalPosition();
        // The shift is relative to the present position: two calls with 30 move a child by 60, so
        // call it once per layout.
        position.x += dx;
        child->SetLocalPosition(position);
    }
}

std::string Colored(std::string_view text, std::string_view colour) {
    return "[" + std::string(colour) + "]" + std::string(text) + "[-]";
}

std::string CityTitle(const std::string& name, int type, std::uint32_t cityNumber) {
    // Type 1 with number 12 turns "Fort" into "Fort12"; type 3 leaves "Fort".
    return type == 3 ? name : name + std::to_string(cityNumber);
}

} // namespace Vek::Module::NationWar
