/*
 * Loads window templates by name, builds them from the asset's bytes and keeps them for reuse.
 * Load answers from the built map when it can; otherwise it queues the callback and starts one
 * load per name, and OnLoaded builds the template and answers the whole queue. Built objects are
 * held through refs that can go empty, so a lookup checks the object as well as the entry.
 */
#include "ui/template/AssetWindowTemplateSource.h"

#include "engine/bundle/Asset.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "ui/template/WindowTemplateBuilder.h"

#include <algorithm>

namespace Vek::Module::UI {

AssetWindowTemplateSource::AssetWindowTemplateSource(AssetLoader loader) : loader_(std::move(loader)) {}

// The flag falls before the objects go, so an answer arriving during the destruction is already
// ignored.
AssetWindowTemplateSource::~AssetWindowTemplateSource() {
    *alive_ = false;
    for (auto& [name, ref] : built_)
        if (Engine::GameObject* object = ref.Get()) Engine::Object::DestroyImmediate(object);
}

Engine::GameObject* AssetWindowTemplateSource::Cached(const std::string& prefabName) const {
    auto it = built_.find(prefabName);
    return it == built_.end() ? nullptr : it->second.Get();
}

Engine::GameObject* AssetWindowTemplateSource::TryLoad(const std::string& prefabName) {
    if (Engine::GameObject* ready = Cached(prefabName)) return ready;
    // The empty callback still takes a place in the queue, which is what marks the load as
    // running.
    Load(prefabName, {});
    return Cached(prefabName);
}

std::vector<std::string> AssetWindowTemplateSource::BuiltNames() const {
    std::vector<std::string> names;
    for (const auto& [name, ref] : built_)
        if (ref.Get()) names.push_back(name);
    return names;
}

int AssetWindowTemplateSource::DestroyTemplates(const std::vector<std::string>& keep) {
    int destroyed = 0;
    std::erase_if(built_, [&](const auto& entry) {
        if (std::find(keep.begin(), keep.end(), entry.first) != keep.end()) return false;
        if (Engine::GameObject* object = entry.second.Get()) {
            Engine::Object::Destroy(object);
            ++destroyed;
        }
        // An entry whose object is already gone is dropped without being counted.
        return true;
    });
    return destroyed;
}

void AssetWindowTemplateSource::Load(const std::string& prefabName, Callback callback) {
    if (Engine::GameObject* ready = Cached(prefabName)) {
        if (callback) callback(prefabName, ready);
        return;
    }
    // A loader that answers at once erases this entry, so the reference must not be used after the
    // loader call.
    auto& queue = waiting_[prefabName];
    queue.push_back(std::move(callback));
    if (queue.size() > 1) return; // the load in flight answers every request
    if (!loader_) {
        OnLoaded(prefabName, nullptr);
        return;
    }
    // The weak pointer lets the answer test the flag without touching `this`, which may be gone by
    // then.
    std::weak_ptr<bool> alive = alive_;
    loader_(prefabName, [this, alive, prefabName](const std::string&, std::shared_ptr<Engine::Asset> asset) {
        if (auto token = alive.lock(); token && *token) OnLoaded(prefabName, asset);
    });
}

void AssetWindowTemplateSource::OnLoaded(const std::string& prefabName,
                                         const std::shared_ptr<Engine::Asset>& asset) {
    Engine::GameObject* windowTemplate = nullptr;
    if (const auto* bytes = dynamic_cast<const Engine::TextAsset*>(asset.get())) {
        std::string error;
        windowTemplate = BuildWindowTemplate(bytes->bytes(), &error);
        if (windowTemplate)
            built_[prefabName] = windowTemplate;
        else
            Engine::EngineLog::Write(Engine::LogType::Error, "window template " + prefabName + ": " + error);
    } else {
        Engine::EngineLog::Write(Engine::LogType::Error,
                                 "window template " + prefabName +
                                     (asset ? ": the asset holds no template bytes" : ": no such asset"));
    }
    // The queue is taken out and its entry erased before the callbacks run, so after a failure a
    // callback may request the same name again and start a fresh load.
    std::vector<Callback> callbacks = std::move(waiting_[prefabName]);
    waiting_.erase(prefabName);
    for (auto& callback : callbacks)
        if (callback) callback(prefabName, windowTemplate);
}

} // namespace Vek::Module::UI
