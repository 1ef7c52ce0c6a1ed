#pragma once
// Stand-ins for the Lua bridge tests: packed scripts built from a table of files, and
// an asset source that hands out assets when the test says so.

#include "lua/LuaAssetSource.h"
#include "lua/LuaFileSources.h"

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace Vek::Module::Testing {

inline std::string Pack(const std::map<std::string, std::string>& files) {
    LuaFileSources sources;
    for (const auto& [key, content] : files) sources.Sources[key] = FileSourcesInfo{key + ".lua", content};
    return sources.Encode();
}

class HeldAssets : public ILuaAssetSource {
public:
    std::map<std::string, std::string> assets;
    std::map<std::string, std::string> unverified;
    // Assets of other kinds than text, answered before `assets`.
    std::map<std::string, Engine::AssetPtr> objects;
    std::deque<std::pair<std::string, Core::LoadCallback>> pending;

    void Load(const std::string& name, Core::LoadCallback callback) override {
        pending.emplace_back(name, std::move(callback));
    }
    std::optional<std::string> Unverified(const std::string& name) const override {
        const auto it = unverified.find(name);
        return it == unverified.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // Listed assets by name, then resources by path; `objects` before texts.
    std::map<std::string, std::string> now;
    Engine::AssetPtr LoadNow(const std::string& name, const std::string& path) override {
        for (const std::string& key : {name, path}) {
            if (const auto object = objects.find(key); object != objects.end()) return object->second;
            if (const auto it = now.find(key); it != now.end())
                return std::make_shared<Engine::TextAsset>(key, it->second);
        }
        return nullptr;
    }
    // Answers the oldest load; false when none is pending.
    bool DeliverNext() {
        if (pending.empty()) return false;
        auto [name, callback] = std::move(pending.front());
        pending.pop_front();
        if (const auto object = objects.find(name); object != objects.end()) {
            callback(name, object->second);
            return true;
        }
        const auto it = assets.find(name);
        callback(name, it == assets.end() ? nullptr : std::make_shared<Engine::TextAsset>(name, it->second));
        return true;
    }
    void DeliverAll() {
        while (DeliverNext()) {}
    }
};

} // namespace Vek::Module::Testing
