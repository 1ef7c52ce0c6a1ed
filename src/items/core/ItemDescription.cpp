/*
 * Passes size reads and writes to the widget found at Awake.
 */
#include "items/core/ItemDescription.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace Vek::Module::Inventory {

void ItemDescription::Awake() {
    // Fetched before the base Awake, so code reached from there can already use the size.
    widget = GetComponent<Engine::UIWidget>();
    MView::Awake();
}

int ItemDescription::Width() const { return widget ? widget->width() : 0; }
void ItemDescription::Width(int value) {
    if (widget) widget->width(value);
}
int ItemDescription::Height() const { return widget ? widget->height() : 0; }
void ItemDescription::Height(int value) {
    if (widget) widget->height(value);
}

} // namespace Vek::Module::Inventory
