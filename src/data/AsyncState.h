/*
 * Gives the different ways of loading an asset one interface. Done only says that the load has
 * ended, so Error and Obj must be read to tell success from failure, and cb holds the callbacks
 * that wait for the result. Unload runs Clean first, then drops the object and closes the kept
 * bundle.
 */
#pragma once
// One load of the asset manager's queue, by source kind.

#include "data/AssetInfo.h"
#include "data/AssetLoadTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
// Only declared here, so the states that own requests define their destructors in the source file,
// where the request types are complete.
class Bundle;
class BundleRequest;
class ResourceRequest;
class ResourceStore;
} // namespace Vek::Engine

namespace Vek::Core {

class AsyncState {
public:
    virtual ~AsyncState() = default;
    std::string name;
    std::shared_ptr<AssetInfo> info;
    std::vector<LoadCallback> cb;
    std::int32_t hashCode = 0;
    // When set, the bundle stays held until Unload closes it.
    std::shared_ptr<Engine::Bundle> cacheBundle;
    std::string resourcePath;
    std::string extension;
    double LastVisit = 0;

    virtual bool Done() = 0;
    virtual std::string Error() = 0;
    virtual Engine::AssetPtr Obj() = 0;
    virtual void SetObj(Engine::AssetPtr object) = 0;
    virtual void Update() {}
    virtual void Clean() { cb.clear(); }
    virtual void Unload();
};

class BundleState final : public AsyncState {
public:
    std::unique_ptr<Engine::BundleRequest> www;
    Engine::AssetPtr mainObj;
    bool isDone = false;
    ~BundleState() override;

    bool Done() override;
    std::string Error() override;
    Engine::AssetPtr Obj() override { return mainObj; }
    void SetObj(Engine::AssetPtr object) override { mainObj = std::move(object); }
    void Clean() override;
};

class ResourceState final : public AsyncState {
public:
    std::unique_ptr<Engine::ResourceRequest> request;
    ~ResourceState() override;

    bool Done() override;
    // This kind has no error text: a failed load ends with Done true and a null Obj.
    std::string Error() override { return {}; }
    Engine::AssetPtr Obj() override;
    void SetObj(Engine::AssetPtr object) override;

private:
    Engine::AssetPtr asset_;
    // True once asset_ is settled by the request or by SetObj; it may then still be null.
    bool taken_ = false;
};

class UncompBundleState final : public AsyncState {
public:
    static constexpr int STEP_PREPARE = 0;
    static constexpr int STEP_DONE = 1;
    std::string error;
    Engine::AssetPtr mainObj;
    std::unique_ptr<Engine::BundleRequest> www;
    int step = STEP_PREPARE;
    ~UncompBundleState() override;

    bool Done() override { return step == STEP_DONE; }
    std::string Error() override { return error; }
    Engine::AssetPtr Obj() override { return mainObj; }
    void SetObj(Engine::AssetPtr object) override { mainObj = std::move(object); }
    void Clean() override;
    // Opens the bundle file now, once: the main asset is taken and the bundle kept, or the
    // error is set.
    void CompleteSync();
    // CompleteSync; true when the main asset was taken.
    bool TryLoad() {
        // The file is opened only once, so a repeated call just reports whether the object is
        // still held; after a load and an Unload it gives false.
        CompleteSync();
        return mainObj != nullptr;
    }
    void Load() { CompleteSync(); }
};

} // namespace Vek::Core
