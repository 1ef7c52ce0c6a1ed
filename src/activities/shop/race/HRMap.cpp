/*
 * Keeps texture memory to the tiles near the visible part of the map. Awake collects the tiles,
 * UpdateTiles turns the map's offset into a tile index and shows or releases tiles, and
 * LoadTexture fills a shown tile once its picture arrives. Awake has to run first, since
 * UpdateTiles remembers the index even when the list is empty.
 */
#include "activities/shop/race/HRMap.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/AssetLoad.h"

#include <cstdlib>

namespace Vek::Module::HorseRacing {

void HRMap::Awake() {
    if (Engine::GameObject* tiles = GetGameObject()->FindChild("Tiles"))
        for (Engine::GameObject* tile : tiles->Children()) mapList.emplace_back(tile);
}

void HRMap::UpdateTiles(int x) {
    // The sign of x is dropped: -2000 gives 2000 / 865 = 2, so tiles 1 to 4 show. At index 0 there
    // is no tile before it, and 0 to 2 show.
    index = std::abs(x) / kTileWidth;
    if (index == lastIndex) return;
    lastIndex = index;
    for (int i = 0; i < static_cast<int>(mapList.size()); ++i) {
        Engine::GameObject* tile = mapList[static_cast<std::size_t>(i)].Get();
        if (!tile) continue;
        const bool near = i >= index - 1 && i <= index + 2;
        tile->SetActive(near);
        if (near) {
            // The tile is activated before this call, because the load's answer skips inactive
            // tiles.
            LoadTexture(tile);
        } else if (auto* texture = tile->GetComponent<Engine::UITexture>()) {
            texture->mainTexture = nullptr;
        }
    }
}

void HRMap::LoadTexture(Engine::GameObject* tile) {
    CommonUI::LoadWidgetAsset(
        kTexture, true,
        [target = Engine::Ref<Engine::GameObject>(tile)](const std::string&, Engine::AssetPtr asset) {
            Engine::GameObject* alive = target.Get();
            const auto* picture = dynamic_cast<const Engine::TextureAsset*>(asset.get());
            // A load that answers without a picture leaves the tile as it is; one that
            // answers after the tile was released keeps it released.
            if (!alive || !picture || !alive->ActiveSelf()) return;
            if (auto* texture = alive->GetComponent<Engine::UITexture>())
                texture->mainTexture = picture->texture();
        });
}

} // namespace Vek::Module::HorseRacing
