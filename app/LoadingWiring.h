#pragma once
// Plugs the loading screens into the client: the hint table's model, which the main
// loading window and the nation war's loading panels draw from, and the main loading
// window's edition and analytics report. The model is one of the data initialisation's
// services: its clean-up drops the hint table before the assets are fetched again.

#include <memory>

namespace Vek::Core {
class ConfigManager;
class PlatformManager;
} // namespace Vek::Core
namespace Vek::Engine {
class TypeRegistry;
}
namespace Vek::Module::Loading {
class MainLoadingModel;
}

namespace Vek::App {

// The hint model by its class name, answering the instance PlugMainLoadingWindow made.
void RegisterLoadingInjectables(Engine::TypeRegistry& registry);

// Makes the hint model over the configuration's hint table, read on its first draw.
void PlugMainLoadingWindow(Core::ConfigManager* config, Core::PlatformManager* platform);

// The hint model PlugMainLoadingWindow made (null before).
std::shared_ptr<Module::Loading::MainLoadingModel> LoadingHints();

} // namespace Vek::App
