/*
 * Carries out single loads by source kind: BundleState and ResourceState poll a request, while
 * UncompBundleState opens its file in one direct call. Unload then lets go of the object and of
 * the bundle kept with it.
 */
#include "data/AsyncState.h"

#include "data/AssetBundlePath.h"
#include "data/DataLog.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/ResourceStore.h"

namespace Vek::Core {

void AsyncState::Unload() {
    Clean();
    SetObj(nullptr);
    if (cacheBundle) {
        cacheBundle->Close(false);
        cacheBundle.reset();
        DataLog::Info("卸载资源：" + resourcePath);
    }
}

BundleState::~BundleState() = default;

bool BundleState::Done() {
    // The last answer is stored, so a load once seen finished still counts as done after Clean has
    // dropped the request.
    if (www) isDone = www->IsDone();
    return isDone;
}

std::string BundleState::Error() {
    // A request still running reports no error yet.
    if (www) return www->IsDone() ? www->Error() : std::string();
    DataLog::Error("资源被卸载导致的加载资源 " + resourcePath + " 异常");
    return "www is null";
}

void BundleState::Clean() {
    AsyncState::Clean();
    if (www) www->Dispose();
    www.reset();
}

ResourceState::~ResourceState() = default;

bool ResourceState::Done() { return request && request->IsDone(); }

Engine::AssetPtr ResourceState::Obj() {
    // Takes the asset from the request once, so a failed load is logged a single time however
    // often Obj is called.
    if (!taken_ && request && request->IsDone()) {
        asset_ = request->asset();
        taken_ = true;
        if (!asset_)
            DataLog::Error("加载资源 " + resourcePath + " : " +
                           AssetBundlePath::GetAssetDatabaseFullPath(info ? info->url : "") + " 异常");
    }
    return asset_;
}

void ResourceState::SetObj(Engine::AssetPtr object) {
    asset_ = std::move(object);
    // Marks the asset as settled so that the null set by Unload stays; otherwise the next Obj
    // could fetch it again from the finished request.
    taken_ = true;
}

UncompBundleState::~UncompBundleState() = default;

void UncompBundleState::Clean() {
    if (www) www->Dispose();
    www.reset();
}

void UncompBundleState::CompleteSync() {
    if (step == STEP_DONE) return;
    DataLog::Info("开始加载资源：" + resourcePath + " " +
                  std::string(AssetSourceName(info ? info->source : AssetSource::Resource)));
    // Set before the attempt, so a failed open is final and is not tried again.
    step = STEP_DONE;
    std::string url = info ? info->url : std::string();
    std::shared_ptr<Engine::Bundle> bundle;
    // A list url that climbs out of the streaming folder is treated as a missing file.
    if (AssetBundlePath::IsContainedUrl(url)) bundle = Engine::Bundle::FromFile(resourcePath);
    if (!bundle) {
        error = "load bundle error!!!!";
        DataLog::Error("加载资源 " + resourcePath + " 异常");
        return;
    }
    mainObj = bundle->MainAsset();
    if (!mainObj) {
        error = "load bundle asset error!!!!";
        DataLog::Error("加载资源 " + resourcePath + " : " + AssetBundlePath::GetAssetFullPath(url) + " 异常");
        bundle->Close(true);
        return;
    }
    cacheBundle = std::move(bundle);
}

} // namespace Vek::Core
