#pragma once
// How the widgets of this folder ask for assets: through the widget toolkit's asset-load
// hook, which start-up fills with the asset manager's loader (a test with its own).

#include "data/AssetLoadTypes.h"
#include "engine/ui/UIAssetLoad.h"

#include <functional>
#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::CommonUI {

void LoadWidgetAsset(const std::string& name, bool isResourceAsync, Core::LoadCallback callback);
// Loads the object template `name` (a model, an effect) and, when it arrives while
// `parent` exists, builds it under `parent` at the origin, scale one and shown, and hands
// it to `made`. A missing or broken template makes nothing but a warning naming it.
void LoadWidgetObject(Engine::GameObject* parent, const std::string& name,
                      std::function<void(Engine::GameObject* made)> made);

} // namespace Vek::Module::CommonUI
