#pragma once
// Window templates for the window manager, loaded by asset name (the menu row's
// template name) through the asset manager, built once and kept: a second request
// answers the same template, loads in flight are shared. A missing asset or a damaged
// template answers null, with a log line, and is tried again on the next request.

#include "ui/framework/MenuServices.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Vek::Engine {
class Asset;
}

namespace Vek::Module::UI {

class AssetWindowTemplateSource final : public IWindowTemplateSource {
public:
    // Loads an asset by name and calls back with the name and the asset, or nothing on
    // failure (the asset manager's Load), at once or on a later frame.
    using AssetLoader =
        std::function<void(const std::string& name,
                           std::function<void(const std::string&, std::shared_ptr<Engine::Asset>)> done)>;

    explicit AssetWindowTemplateSource(AssetLoader loader);
    // Destroys the templates it built; answers still in flight are dropped.
    ~AssetWindowTemplateSource() override;
    AssetWindowTemplateSource(const AssetWindowTemplateSource&) = delete;
    AssetWindowTemplateSource& operator=(const AssetWindowTemplateSource&) = delete;

    void Load(const std::string& prefabName, Callback callback) override;

    // The template built for the name, or null (not loaded, failed, or destroyed since).
    Engine::GameObject* Cached(const std::string& prefabName) const;
    // The template built before, or built now when its asset answers at once (built-in
    // resources do); null otherwise, the load then left running for a later request.
    Engine::GameObject* TryLoad(const std::string& prefabName);
    // The names of the templates built so far and still there.
    std::vector<std::string> BuiltNames() const;
    // Destroys the templates built so far (at the end of the frame, as any destroy), but
    // those named in `keep`, and answers how many went: a later request builds its template
    // again. Loads in flight go on.
    int DestroyTemplates(const std::vector<std::string>& keep = {});

private:
    void OnLoaded(const std::string& prefabName, const std::shared_ptr<Engine::Asset>& asset);

    AssetLoader loader_;
    std::map<std::string, Engine::Ref<Engine::GameObject>> built_;
    std::map<std::string, std::vector<Callback>> waiting_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Vek::Module::UI
