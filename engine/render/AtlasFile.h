#pragma once
// Sprite sheets as the content stores them: JSON {"png": <PNG in base64>, "sprites":
// [{"name", "x", "y", "w", "h", "border"}...]} ("border", when given, the pixels of a sliced
// sprite's left, right, top and bottom edges). Files ending ".uiatlas" hold one and decode to an
// AtlasAsset (the atlases that window sprites name); figure files carry one as their
// sheet. Sprites outside the picture are skipped with a warning; a sheet without a
// readable picture gives nothing.

#include "engine/bundle/Asset.h"
#include "engine/ui/UIAtlas.h"

#include <string>

namespace Vek::Engine {

class AtlasAsset final : public Asset {
public:
    AtlasAsset(std::string name, AtlasPtr atlas) : Asset(std::move(name)), atlas_(std::move(atlas)) {}
    std::string_view TypeName() const override { return "UIAtlas"; }
    const AtlasPtr& atlas() const { return atlas_; }

private:
    AtlasPtr atlas_;
};

class AtlasFile {
public:
    // The atlas of the sheet in `json` (its text), named `name`; null when unreadable.
    static AtlasPtr Read(const std::string& name, const std::string& json);
    static void RegisterDecoder();
};

} // namespace Vek::Engine
