/*
 * Fits a selection mark to its icon: the whole mark is scaled, a frame takes its sprite from the
 * item's icon style, and a check mark is moved toward a corner. The marked widget is looked up by
 * child name only while it is unset, and code that needs it does nothing when it is missing.
 */
#include "widgets/icons/ItemSelect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/ItemModel.h"

namespace Vek::Module::CommonUI {

// The scale is relative to the 90 by 90 default, so a 45 by 90 icon gives 0.5 and 1.
void BaseItemSelect::Resize(int width, int height) {
    GetGameObject()->SetLocalScale(
        {float(width) / float(defaultWidth), float(height) / float(defaultHeight), 1.f});
}

void NormalItemSelect::RemapReferences(const Engine::CloneMap& map) { widget = map.Map(widget); }

void NormalItemSelect::FindParts() {
    if (!widget) widget = GetGameObject()->GetComponentAt<Engine::UISprite>("Frame");
}

void NormalItemSelect::UpdateItem(const std::shared_ptr<Item>& item) {
    if (!item || !widget) return;
    auto style = item->IconStyle();
    // Styles past the list (or below it) keep the frame the template has.
    if (!style || *style < 0 || *style >= int(spriteNames.size())) return;
    widget->spriteName = spriteNames[std::size_t(*style)];
}

void NormalItemSelect::SetBaseDepth(int baseDepth) {
    if (widget) widget->depth(baseDepth + depthOffset);
}

void CheckItemSelect::RemapReferences(const Engine::CloneMap& map) { widget = map.Map(widget); }

void CheckItemSelect::FindParts() {
    if (!widget) widget = GetGameObject()->GetComponentAt<Engine::UIWidget>("Check");
}

void CheckItemSelect::Resize(int width, int height) {
    BaseItemSelect::Resize(width, height);
    cachedWidth = width;
    cachedHeight = height;
    // With a 90 wide icon and a 30 wide mark, x is 45 - 30 + 5 = 20.
    if (widget)
        widget->GetGameObject()->SetLocalPosition(
            {float(width / 2 - widget->width() + 5), float(widget->height() - height / 2 - 4), 0.f});
}

void CheckItemSelect::SetBaseDepth(int baseDepth) {
    if (widget) widget->depth(baseDepth + depthOffset);
}

} // namespace Vek::Module::CommonUI
