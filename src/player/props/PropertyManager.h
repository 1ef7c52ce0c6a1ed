#pragma once
// Installs the attribute table at start-up: takes the "property" table from the
// configuration manager and makes it PropConfig's. The table stays for the run.

#include "core/IModel.h"

namespace Vek::Engine {
class Injector;
class TypeRegistry;
} // namespace Vek::Engine

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::Props {

class PropertyManager : public Core::IModel {
public:
    // Collaborator; Inject fills it from the application context, tests set it.
    Core::ConfigManager* configManager = nullptr;

    void Inject(Engine::Injector& injector);

    void Initialize() override;
    void Cleanup() override { status = Core::InitState::None; }
    void Logout() override {}
    Core::InitState Status() const override { return status; }

private:
    Core::InitState status = Core::InitState::None;
};

// The attribute model's entries: the property manager in the type registry and the
// catalog of start-up services, and the "property" table in the configuration.
void RegisterPropsInjectables(Engine::TypeRegistry& registry);
void RegisterPropsConfigs(Core::ConfigManager& manager);

} // namespace Vek::Module::Props
