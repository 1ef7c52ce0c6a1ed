#pragma once
// Serialisable references from feature data to assets of the asset list, their data
// twins for the battle data serializer, the wrapper components and the instance pool.

#include "data/AssetInfo.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class AudioClip;
class GameObject;
} // namespace Vek::Engine

class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    virtual void Unload() = 0;
};

// The class a reference expects of its object.
enum class AssetClass { Object, SceneObject, AudioClip, Sprite };

class AssetLoader : public IAssetLoader {
public:
    std::string assetGUID;
    bool alwaysLoad = false;
    Vek::Engine::AssetPtr alwaysAsset;
    Vek::Core::AssetSource assetSource = Vek::Core::AssetSource::BundleStreaming;

    Vek::Engine::AssetPtr asset() const { return alwaysLoad && alwaysAsset ? alwaysAsset : _asset; }
    void set_asset(Vek::Engine::AssetPtr value) { _asset = std::move(value); }
    bool isLoaded() const { return _isLoaded; }
    void Unload() override {
        _isLoaded = false;
        _asset.reset();
    }
    AssetClass assetType() {
        if (!typeKnown_) {
            type_ = AssetType();
            typeKnown_ = true;
        }
        return type_;
    }

protected:
    virtual AssetClass AssetType() const { return AssetClass::Object; }

private:
    bool _isLoaded = false;
    Vek::Engine::AssetPtr _asset;
    AssetClass type_ = AssetClass::Object;
    bool typeKnown_ = false;
};

class SceneObjectLoader : public AssetLoader {
protected:
    AssetClass AssetType() const override { return AssetClass::SceneObject; }
};
class AudioClipLoader : public AssetLoader {
protected:
    AssetClass AssetType() const override { return AssetClass::AudioClip; }
};
class SpriteLoader : public AssetLoader {
protected:
    AssetClass AssetType() const override { return AssetClass::Sprite; }
};

// Data twins stored by the battle data serializer: (1) assetGUID, (2) alwaysLoad, (3) assetSource.
template <class Live>
class AssetLoaderTwin {
public:
    std::string assetGUID;
    bool alwaysLoad = false;
    Vek::Core::AssetSource assetSource = Vek::Core::AssetSource::Resource;

    virtual ~AssetLoaderTwin() = default;
    virtual void WriteToObject(Live& live) const {
        live.assetGUID = assetGUID;
        live.alwaysLoad = alwaysLoad;
        live.assetSource = assetSource;
    }
    virtual void ReadFromObject(const Live& live) {
        assetGUID = live.assetGUID;
        alwaysLoad = live.alwaysLoad;
        assetSource = live.assetSource;
    }
    // References are stored by value inside their owner, never as shared objects.
    virtual int GetID() const { return 0; }
};

class SceneObjectLoader_ final : public AssetLoaderTwin<SceneObjectLoader> {};
class AudioClipLoader_ final : public AssetLoaderTwin<AudioClipLoader> {};

// A bundle's main object that stands for another template.
class SceneObjectWrapper final : public Vek::Engine::Component {
public:
    Vek::Engine::GameObject* template_ = nullptr;
};

// A bundle's main object that stands for a clip.
class AudioWrapper final : public Vek::Engine::Component {
public:
    std::shared_ptr<Vek::Engine::AudioClip> clip;
};

// Reuses instances of one template; the last returned is handed out first.
class GoPool {
public:
    using Action = std::function<void(Vek::Engine::GameObject*)>;
    GoPool(Vek::Engine::GameObject* templateObject, Action OnInstantiate = {}, Action OnDispose = {});

    Vek::Engine::GameObject* GetGO();
    void DisposeGO(Vek::Engine::GameObject* go);
    std::size_t Count() const { return goPool.size(); }

    Vek::Engine::GameObject* template_;
    Action OnInstantiate;
    Action OnDispose;

private:
    std::vector<Vek::Engine::GameObject*> goPool;
};
