/*
 * Passes jewel reads and writes on to the window's content part, and keeps the widget references
 * right when the window is cloned.
 */
#include "items/jewels/JewelInfoWrapper.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"

#include <utility>

namespace Vek::Module::Inventory {

// A copy takes the authored parts; the content is the copy's own choice.
JewelInfoWrapper::JewelInfoWrapper(const JewelInfoWrapper& other)
    : CloneableComponent(other),
      jewelName(other.jewelName),
      texture(other.texture),
      border(other.border),
      expSlider(other.expSlider),
      expLabel(other.expLabel),
      description(other.description) {}

void JewelInfoWrapper::RemapReferences(const Engine::CloneMap& map) {
    // The copied pointers still name the source window's widgets; mapping moves them to the
    // clone's own.
    UI::Window::RemapReferences(map);
    jewelName = map.Map(jewelName);
    texture = map.Map(texture);
    border = map.Map(border);
    expSlider = map.Map(expSlider);
    expLabel = map.Map(expLabel);
    description = map.Map(description);
}

// The content is kept as a plain component, so its jewel interface is found by cast; a null
// content casts to null, which Source relies on.
IJewelInfo* JewelInfoWrapper::Content() const { return dynamic_cast<IJewelInfo*>(content_); }

std::shared_ptr<JewelItem> JewelInfoWrapper::Source() const {
    const IJewelInfo* content = Content();
    return content ? content->Source() : nullptr;
}

void JewelInfoWrapper::Source(std::shared_ptr<JewelItem> jewel) {
    if (IJewelInfo* content = Content()) content->Source(std::move(jewel));
}

} // namespace Vek::Module::Inventory
