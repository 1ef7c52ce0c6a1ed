#pragma once
// Serialisable references from feature data (above all the battle data bundle) to assets
// of the asset list. A reference names its asset by list name and receives the loaded
// object once a loader has fetched it; a typed reference tells which class of object it
// takes. References travel inside their owner's data twin, never as units of their own.

#include "data/AssetInfo.h"
#include "data/serial/Record.h"
#include "engine/bundle/Asset.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core {

class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    virtual void Unload() = 0;
};

class AssetLoader : public Tools::Obj2Bin::IRecord, public IAssetLoader {
public:
    static constexpr std::string_view kTypeName = "Vek.Core.AssetLoader";

    std::string assetGUID; // the asset's list name
    bool alwaysLoad = false;
    // An object the authoring tools assigned, used instead of the loaded one while alwaysLoad is set.
    Engine::AssetPtr alwaysAsset;
    AssetSource assetSource = AssetSource::BundleStreaming;

    Engine::AssetPtr asset() const { return alwaysLoad && alwaysAsset ? alwaysAsset : _asset; }
    void SetAsset(Engine::AssetPtr loaded) { _asset = std::move(loaded); }
    // Loaders never mark a reference loaded, so every load asks for its asset afresh and
    // a reference never keeps an object from an earlier load; only Unload touches it.
    bool isLoaded() const { return _isLoaded; }
    void Unload() override {
        _isLoaded = false;
        _asset.reset();
    }
    // The engine class name of the objects the reference takes; empty: any object.
    virtual std::string_view AssetType() const { return {}; }
    bool IsOfAssetType(const Engine::Asset& object) const {
        const std::string_view type = AssetType();
        return type.empty() || object.TypeName() == type;
    }

    std::string_view TypeName() const override { return kTypeName; }
    void Members(std::vector<Tools::Obj2Bin::Member>& out) const override {
        using Tools::Obj2Bin::NativeValue;
        out.push_back({"assetGUID", NativeValue(assetGUID)});
        out.push_back({"alwaysLoad", NativeValue(alwaysLoad)});
        out.push_back({"assetSource", NativeValue(static_cast<std::int64_t>(assetSource))});
    }

private:
    bool _isLoaded = false;
    Engine::AssetPtr _asset;
};

// A scene-object template: in this client the avatar record (sprite-sheet actions) that
// a visual effect's scene object plays.
class SceneObjectLoader : public AssetLoader {
public:
    static constexpr std::string_view kTypeName = "Vek.Core.SceneObjectLoader";
    std::string_view TypeName() const override { return kTypeName; }
    std::string_view AssetType() const override { return "AvatarData"; }
};

class AudioClipLoader : public AssetLoader {
public:
    static constexpr std::string_view kTypeName = "Vek.Core.AudioClipLoader";
    std::string_view TypeName() const override { return kTypeName; }
    std::string_view AssetType() const override { return "AudioClip"; }
};

} // namespace Vek::Core
