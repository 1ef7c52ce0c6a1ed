#pragma once
// A picture as the asset manager hands it out: the texture of one image asset.

#include "engine/bundle/Asset.h"
#include "engine/ui/Texture2D.h"

namespace Vek::Engine {

class TextureAsset final : public Asset {
public:
    TextureAsset(std::string name, TexturePtr texture)
        : Asset(std::move(name)), texture_(std::move(texture)) {}
    std::string_view TypeName() const override { return "Texture2D"; }
    const TexturePtr& texture() const { return texture_; }

    // Pictures of the demo content: ".picture" entries hold "width height rrggbbaa", a
    // picture of one colour.
    static void RegisterDecoder();

private:
    TexturePtr texture_;
};

} // namespace Vek::Engine
