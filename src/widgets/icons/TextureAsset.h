#pragma once
// A picture as the asset manager hands it out: the texture of one image asset.

#include "engine/bundle/Asset.h"
#include "engine/ui/Texture2D.h"

namespace Vek::Module::CommonUI {

class TextureAsset final : public Engine::Asset {
public:
    TextureAsset(std::string name, Engine::TexturePtr texture) : Asset(std::move(name)), texture_(std::move(texture)) {}
    std::string_view TypeName() const override { return "Texture2D"; }
    const Engine::TexturePtr& texture() const { return texture_; }

private:
    Engine::TexturePtr texture_;
};

} // namespace Vek::Module::CommonUI
