/*
 * Each fixed step moves the parent, and with it both tiles, then compares the tiles' own positions
 * with the distance travelled. Enabling the component puts everything back to the start.
 */
#include "guild/clash/view/GuildCartMapAI.h"

#include "engine/scene/GameObject.h"
#include "guild/clash/view/GuildPldViews.h"

namespace Vek::Module::GuildPlunder {

void GuildCartMapAI::Awake() {
    if (!views) views = GuildPldViews::current;
    for (std::size_t k = 0; k < terrainList.size(); ++k)
        terrainList[k] = GetGameObject()->FindChild("Tparent/terrain" + std::to_string(k));
}

Engine::GameObject* GuildCartMapAI::Tparent() const { return GetGameObject()->FindChild("Tparent"); }

// Parent, tiles, posX and isSet belong together; resetting only some of them would leave the tiles
// out of step with the distance travelled.
void GuildCartMapAI::Reset() {
    if (Engine::GameObject* camera = GetGameObject()->FindChild("came")) camera->SetLocalPosition(kCameraAt);
    if (Engine::GameObject* parent = Tparent()) parent->SetLocalPosition({0, 0, 0});
    for (std::size_t k = 0; k < terrainList.size(); ++k)
        if (Engine::GameObject* ground = terrainList[k]) ground->SetLocalPosition({initPos[k], 0, 0});
    posX = 0;
    isSet = true;
}

void GuildCartMapAI::OnEnable() { Reset(); }

void GuildCartMapAI::FixedUpdate() {
    Engine::GameObject* parent = Tparent();
    Engine::GameObject* first = terrainList[0];
    Engine::GameObject* second = terrainList[1];
    if (!parent || !first || !second) return;
    Engine::Vector3 at = parent->LocalPosition();
    at.x += speed;
    parent->SetLocalPosition(at);
    // The fraction is cut off: a parent at -45.3 gives 45, which matches the second tile's start
    // at 45. The first tile then moves to 45 + 50 = 95.
    posX = -static_cast<int>(at.x);
    // The tile under the carts sends the other one ahead of it, once per arrival.
    Engine::GameObject* under = static_cast<int>(first->LocalPosition().x) == posX    ? first
                                : static_cast<int>(second->LocalPosition().x) == posX ? second
                                                                                      : nullptr;
    if (!under) {
        isSet = true;
        return;
    }
    // At the default speed posX keeps one value for about a hundred steps; isSet lets only the
    // first of them move a tile.
    if (!isSet) return;
    isSet = false;
    Engine::GameObject* ahead = under == first ? second : first;
    ahead->SetLocalPosition({under->LocalPosition().x + kTileLength, 0, 0});
}

} // namespace Vek::Module::GuildPlunder
