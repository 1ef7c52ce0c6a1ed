#pragma once
// The social library's entries for the client: its services in the type registry (and
// the catalog the data initialisation starts them from), its tables for the
// configuration manager, and its row classes for the content compiler.

#include <span>

namespace Vek::Engine {
class TypeRegistry;
}
namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Chat {

void RegisterSocialInjectables(Engine::TypeRegistry& registry);
// A configuration-manager registrar: the mail templates and the word table.
void RegisterSocialConfigs(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> SocialConfigRowClasses();

} // namespace Vek::Module::Chat
