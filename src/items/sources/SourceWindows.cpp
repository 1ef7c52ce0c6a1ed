/*
 * Makes the source window's classes creatable by name: the panel and its row as template
 * components, the signal and its command as injectable types. The names are plain strings, so
 * renaming a class does not update them.
 */
#include "items/sources/SourceWindows.h"

#include "engine/inject/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "items/core/ItemSignals.h"
#include "items/sources/ItemSourceCommand.h"
#include "items/sources/ItemSourceItem.h"
#include "items/sources/ItemSourcePanel.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Inventory {

// The panel looks for the row component on each clone of its template, so both need an entry here.
void RegisterSourceTemplateComponents() {
    UI::RegisterTemplateComponent<ItemSourcePanel>("Vek.Module.Inventory.ItemSourcePanel");
    UI::RegisterTemplateComponent<ItemSourceItem>("Vek.Module.Inventory.ItemSourceItem");
}

void RegisterItemSourceInjectables(Engine::TypeRegistry& registry) {
    registry.Add<ItemSourceSignal>("Vek.Module.Inventory.ItemSourceSignal");
    registry.Add<ItemSourceCommand>("Vek.Module.Inventory.ItemSourceCommand");
}

} // namespace Vek::Module::Inventory
