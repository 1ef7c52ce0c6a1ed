#pragma once
// Keeps a table-styled image at its picture's own pixel size, whatever picture it loads.

#include "engine/scene/Component.h"

namespace Vek::Module::CommonUI {

class UIImage;

class ImageAutoSnap : public Engine::CloneableComponent<ImageAutoSnap> {
public:
    std::string_view TypeName() const override { return "ImageAutoSnap"; }
    UIImage* image = nullptr;

protected:
    void Start() override;
    void Update() override;
};

} // namespace Vek::Module::CommonUI
