#pragma once
// Plugs the loading screens into the client: the hint table's model, which the main
// loading window and the nation war's loading panels draw from, and the main loading
// window's edition and analytics report.

#include <memory>

namespace Vek::Core {
class ConfigManager;
class PlatformManager;
} // namespace Vek::Core
namespace Vek::Module::Loading {
class MainLoadingModel;
}

namespace Vek::App {

// A hint model over the configuration's hint table, read on its first draw.
std::shared_ptr<Module::Loading::MainLoadingModel> MakeLoadingHints(Core::ConfigManager* config);

void PlugMainLoadingWindow(Core::ConfigManager* config, Core::PlatformManager* platform);

} // namespace Vek::App
