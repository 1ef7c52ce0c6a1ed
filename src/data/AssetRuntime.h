#pragma once
// Everything the asset manager runs on, made from the client's folders: the HTTP client,
// the download cache, the built-in resources and the asset decoders. The application
// keeps one and hands its environment to the asset manager (or its component).

#include "core/Hook.h"
#include "data/AssetBundlePath.h"
#include "data/AssetManager.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Vek::Core {

struct AssetRuntimeOptions {
    // The client data folder: Resources/ (built-in resources, the built-in list) and
    // StreamingAssets/ (bundles shipped with the application).
    std::filesystem::path contentFolder;
    // The persistent data folder: the cached lists and the download cache ("Cache").
    std::filesystem::path persistentFolder;
    int deviceType = 3;
    ContentServerSettings servers;
    IPreferences* prefs = nullptr;
    Core::Hook<double()> now{"AssetRuntimeOptions.now"};
    Core::Hook<std::string()> serverRevision{"AssetRuntimeOptions.serverRevision"};
    Core::Hook<std::string()> originRevision{"AssetRuntimeOptions.originRevision"};
    Core::Hook<std::string()> cachedRevision{"AssetRuntimeOptions.cachedRevision"};
    Core::Hook<int()> gameVariantFlags{"AssetRuntimeOptions.gameVariantFlags"};
    // The transport of the lists and the bundle downloads; null: a client of its own.
    std::shared_ptr<Engine::IHttpClient> http;
};

class AssetRuntime {
public:
    explicit AssetRuntime(AssetRuntimeOptions options);
    ~AssetRuntime();
    AssetRuntime(const AssetRuntime&) = delete;
    AssetRuntime& operator=(const AssetRuntime&) = delete;

    AssetEnvironment Environment() const;
    Engine::IHttpClient& Http() { return *http_; }
    Engine::BundleCache& Cache() { return *cache_; }
    Engine::ResourceStore& Resources() { return *resources_; }

private:
    AssetRuntimeOptions options_;
    std::shared_ptr<Engine::IHttpClient> http_;
    std::unique_ptr<Engine::BundleCache> cache_;
    std::unique_ptr<Engine::ResourceStore> resources_;
};

} // namespace Vek::Core
