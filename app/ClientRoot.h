#pragma once
// The client's scene root as the scene data would hold it: the "MainRoot" object
// with the root component, the game flow and the single-instance managers that
// the application context binds, and the user-interface root below it.

#include <filesystem>
#include <memory>
#include <string>

namespace Vek::Engine {
class GameObject;
class IHttpClient;
class TypeRegistry;
} // namespace Vek::Engine

namespace Vek::App {

struct ClientRootOptions {
    std::filesystem::path dataFolder;       // the shipped content
    std::filesystem::path persistentFolder; // preferences, cached lists and bundles
    std::string injectUrl;
};

class ClientRoot {
public:
    // Builds the root inactive and activates it once every component is in place,
    // as the engine wakes a loaded scene.
    ClientRoot(const Engine::TypeRegistry& registry, const ClientRootOptions& options);
    ~ClientRoot();
    ClientRoot(const ClientRoot&) = delete;
    ClientRoot& operator=(const ClientRoot&) = delete;

    // Every library's registry table, for the binding description's class names.
    static void RegisterInjectables(Engine::TypeRegistry& registry);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace Vek::App
