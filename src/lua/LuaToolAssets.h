#pragma once
// The scripts' synchronous asset tools: templates and other assets by path, loaded at
// once through the asset source (a listed built-in resource by its name, else the
// built-in resource at the path). Templates are built once per path and kept until the
// tools go; a path that names nothing, or an asset that is no template, gives null.

#include "engine/bundle/Asset.h"
#include "engine/scene/Object.h"

#include <map>
#include <memory>
#include <string>

namespace Vek::Engine {
class Component;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module {

class ILuaAssetSource;

class LuaToolAssets {
public:
    explicit LuaToolAssets(std::shared_ptr<ILuaAssetSource> source) : source_(std::move(source)) {}
    ~LuaToolAssets();
    LuaToolAssets(const LuaToolAssets&) = delete;
    LuaToolAssets& operator=(const LuaToolAssets&) = delete;

    Engine::AssetPtr LoadObject(const std::string& url);
    // A template object by path; a failed build is logged.
    Engine::GameObject* Load(const std::string& url);
    // The component of the template at `url` whose type is named `fullName` (its last
    // part after "."); "GameObject" answers the template itself. Nothing found is logged.
    Engine::Object* LoadAndGet(const std::string& url, const std::string& fullName);

private:
    std::shared_ptr<ILuaAssetSource> source_;
    std::map<std::string, Engine::Ref<Engine::GameObject>> built_;
};

} // namespace Vek::Module
