/*
 * Switches a map cell between drawn and dropped. The widget's own active flag is the record of the
 * state, so a call that asks for the state already held returns early. Turning on requests the
 * picture, which arrives through a callback, while turning off clears the texture; either way the
 * cell's cities get the same flag.
 */
#include "nationwar/map/MapCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarCity.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::NationWar {

void MapCell::SetActive(bool active) {
    Engine::GameObject* object = GetGameObject();
    if (!object || object->ActiveSelf() == active) return;
    if (active)
        LoadPicture();
    else if (auto* picture = object->GetComponent<Engine::UITexture>())
        picture->mainTexture = nullptr;
    object->SetActive(active);
    for (NationWarCity* city : citiesInCell)
        if (city) city->SetChildActive(active);
}

void MapCell::LoadPicture() {
    if (cellName.empty()) return;
    CommonUI::LoadWidgetAsset(cellName, true,
                              [cell = Engine::Ref<Engine::GameObject>(GetGameObject()), wanted = cellName](
                                  const std::string&, Engine::AssetPtr asset) {
                                  // The callback keeps a reference to the widget and its own copy
                                  // of the name instead of this, so both can be tested when the
                                  // answer comes.
                                  Engine::GameObject* alive = cell.Get();
                                  const auto* picture =
                                      dynamic_cast<const Engine::TextureAsset*>(asset.get());
                                  // Only a picture under the asked name is shown; one that arrives after the
                                  // cell was dropped again still goes onto the hidden widget.
                                  if (!alive || !picture || picture->Name() != wanted) return;
                                  if (auto* texture = alive->GetComponent<Engine::UITexture>())
                                      texture->mainTexture = picture->texture();
                              });
}

} // namespace Vek::Module::NationWar
