/*
 * Loads assets by path and turns template bytes into objects cached by path. LoadAndGet builds on
 * Load, which builds on LoadObject. The cache owns its templates, and the destructor destroys
 * those still alive.
 */
#include "lua/LuaToolAssets.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "lua/HostNumbers.h"
#include "lua/LuaAssetSource.h"
#include "ui/template/WindowTemplateBuilder.h"

namespace Vek::Module {

LuaToolAssets::~LuaToolAssets() {
    for (auto& [path, ref] : built_)
        if (Engine::GameObject* object = ref.Get()) Engine::Object::DestroyImmediate(object);
}

Engine::AssetPtr LuaToolAssets::LoadObject(const std::string& url) {
    return source_ ? source_->LoadNow(HostNumbers::GetName(url), url) : nullptr;
}

Engine::GameObject* LuaToolAssets::Load(const std::string& url) {
    // A template destroyed elsewhere leaves an empty Ref, so it is built again and its entry
    // replaced.
    if (const auto it = built_.find(url); it != built_.end() && it->second.Get()) return it->second.Get();
    const Engine::AssetPtr asset = LoadObject(url);
    const auto* bytes = dynamic_cast<const Engine::TextAsset*>(asset.get());
    // Failures are not cached, so the next call tries again.
    if (!bytes) return nullptr;
    std::string error;
    Engine::GameObject* made = UI::BuildWindowTemplate(bytes->bytes(), &error);
    if (!made) {
        Core::Debugger::LogError("LuaTool.Load " + url + ": " + error);
        return nullptr;
    }
    built_[url] = made;
    return made;
}

Engine::Object* LuaToolAssets::LoadAndGet(const std::string& url, const std::string& fullName) {
    Engine::GameObject* made = Load(url);
    // "UI.UILabel" gives "UILabel"; without a dot, npos + 1 wraps to 0 and the whole name is kept.
    const std::string typeName = fullName.substr(fullName.rfind('.') + 1);
    if (typeName == "GameObject") return made;
    for (std::size_t i = 0; made && i < made->ComponentCount(); ++i)
        if (made->ComponentAt(i)->TypeName() == typeName) return made->ComponentAt(i);
    Core::Debugger::LogWarning("t = null in LoadAndGet where url = " + url + " fullName = " + fullName);
    return nullptr;
}

} // namespace Vek::Module
