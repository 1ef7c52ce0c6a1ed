/*
 * Names the sheet for a soul colour and puts a sprite from it on screen, loading the sheet when
 * the sprite does not have it yet. Show may finish after it returns, so the caller's wanted
 * function is asked again when the load answers.
 */
#include "items/horseview/SoulPicture.h"

#include "engine/render/AtlasFile.h"
#include "engine/scene/Object.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/AssetLoad.h"

#include <algorithm>

namespace Vek::Module::Horse::SoulPicture {

namespace {
constexpr int kSharedColour = 2, kTopColour = 8;
}

std::string TableAtlas(int colour) {
    if (colour < 1 || colour > kTopColour) return {};
    // Colour 1 is raised to 2 here, while NumberAtlas keeps 1 and also does no range check.
    return kAtlasPrefix + std::to_string(std::max(colour, kSharedColour));
}

std::string NumberAtlas(int colour) { return kAtlasPrefix + std::to_string(colour); }

void Show(Engine::UISprite* sprite, const std::string& atlas, const std::string& spriteName,
          std::function<std::string()> wanted) {
    if (!sprite) return;
    if (atlas.empty()) {
        sprite->spriteName.clear();
        return;
    }
    sprite->spriteName = spriteName;
    // With the right sheet already attached, the new name is enough and no load is started.
    if (sprite->atlas && sprite->atlas->name == atlas) return;
    CommonUI::LoadWidgetAsset(atlas, false,
                              [held = Engine::Ref<Engine::UISprite>(sprite), wanted = std::move(wanted)](
                                  const std::string& loaded, const Engine::AssetPtr& asset) {
                                  Engine::UISprite* picture = held.Get();
                                  if (!picture) return;
                                  const std::string now = wanted ? wanted() : std::string();
                                  if (now.empty()) {
                                      picture->spriteName.clear();
                                      return;
                                  }
                                  // When a row changes soul quickly, the answer for the earlier
                                  // sheet lands here and must not replace the later one.
                                  if (loaded != now) return;
                                  const auto* sheet = dynamic_cast<const Engine::AtlasAsset*>(asset.get());
                                  if (!sheet) {
                                      picture->spriteName.clear();
                                      return;
                                  }
                                  picture->atlas = sheet->atlas();
                              });
}

} // namespace Vek::Module::Horse::SoulPicture
