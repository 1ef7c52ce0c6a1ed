// The asset manager's load queue: single loads, group loads, unloading.
#include "data/AssetManager.h"

#include "data/AssetBundlePath.h"
#include "data/AsyncState.h"
#include "data/DataLog.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/ResourceStore.h"

#include <algorithm>

namespace Vek::Core {
namespace {

std::string ExtensionOf(const std::string& url) {
    auto slash = url.find_last_of('/');
    auto dot = url.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return url.substr(dot);
}

void CallWithCheck(const LoadCallback& cb, const std::string& name, const Engine::AssetPtr& object) {
    if (!cb) return;
    try {
        cb(name, object);
    } catch (const std::exception& error) {
        DataLog::Warning(name + "\n" + error.what());
    } catch (...) {
        DataLog::Warning(name + "\nunknown exception");
    }
}

void CallWithCheckAction(const std::function<void()>& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& error) {
        DataLog::Warning(error.what());
    } catch (...) {
        DataLog::Warning("unknown exception");
    }
}

bool IsFileBundle(AssetSource source) {
    return source == AssetSource::BundleStreaming || source == AssetSource::BundleUncompress;
}

} // namespace

std::shared_ptr<AssetInfo> AssetManager::Info(const std::string& name) const {
    auto it = assetInfoDict_.find(name);
    return it == assetInfoDict_.end() ? nullptr : it->second;
}

template <class State>
static std::shared_ptr<State> NewState(const std::string& name, const std::shared_ptr<AssetInfo>& info,
                                       std::string path) {
    auto state = std::make_shared<State>();
    state->name = name;
    state->info = info;
    state->hashCode = NameHash(name);
    state->resourcePath = std::move(path);
    state->extension = ExtensionOf(info->url);
    return state;
}

std::shared_ptr<AsyncState> AssetManager::MakeBundleState(const std::string& name,
                                                          const std::shared_ptr<AssetInfo>& info) {
    return NewState<BundleState>(name, info, GetBundleUrl(ver_, info->url, info->ver).value_or(""));
}

std::shared_ptr<AsyncState> AssetManager::MakeFileState(const std::string& name,
                                                        const std::shared_ptr<AssetInfo>& info) {
    return NewState<UncompBundleState>(name, info, AssetBundlePath::GetABBuildinPath(info->url));
}

std::shared_ptr<AsyncState> AssetManager::MakeResourceState(const std::string& name,
                                                            const std::shared_ptr<AssetInfo>& info) {
    return NewState<ResourceState>(name, info, AssetBundlePath::GetResourcesPath(info->url));
}

void AssetManager::Enqueue(const std::shared_ptr<AsyncState>& state) {
    pending_.push_back(state);
    pendingMax_ = std::max(pendingMax_, int(pending_.size()));
}

void AssetManager::AddBundle(const std::shared_ptr<AsyncState>& state) {
    bundles_[state->name] = state;
    bundlesMax_ = std::max(bundlesMax_, int(bundles_.size()));
}

void AssetManager::UnloadAssetBundleAsyn(const std::shared_ptr<AsyncState>& state,
                                         bool unloadAllLoadedObjects, double delayTime) {
    // Bundles whose entries carry no extension give up their archive once the main asset
    // was taken; only the loaded object stays in memory.
    if (state->cacheBundle && state->extension.empty())
        releases_.push_back({state, Now() + delayTime, unloadAllLoadedObjects});
}

void AssetManager::RunCallbacks(AsyncState& state, const Engine::AssetPtr& object) {
    std::vector<LoadCallback> callbacks = state.cb;
    for (const auto& cb : callbacks) CallWithCheck(cb, state.name, object);
}

void AssetManager::Load(const std::string& name, bool isResourceAsync, LoadCallback cb) {
    auto info = Info(name);
    if (!info || info->status == AssetStatus::Errored) {
        if (cb) cb(name, nullptr);
        return;
    }
    if (info->source == AssetSource::Resource) {
        if (isResourceAsync) {
            auto state = MakeResourceState(name, info);
            state->cb.push_back(std::move(cb));
            Enqueue(state);
            return;
        }
        std::string path = AssetBundlePath::GetResourcesPath(info->url);
        DataLog::Info("开始加载资源：" + path + " " + std::string(AssetSourceName(info->source)));
        Engine::AssetPtr object = env_.resources ? env_.resources->Load(path) : nullptr;
        if (!object)
            DataLog::Error("加载资源 " + path + " : " + AssetBundlePath::GetAssetDatabaseFullPath(info->url) +
                           " 异常");
        if (cb) cb(name, object);
        return;
    }
    if (info->source != AssetSource::BundleRemote && !IsFileBundle(info->source)) {
        if (cb) cb(name, nullptr);
        return;
    }
    if (auto it = bundles_.find(name); it != bundles_.end()) {
        auto state = it->second;
        if (state->Done()) {
            state->LastVisit = Now();
            if (cb) cb(name, state->Obj());
        } else {
            state->cb.push_back(std::move(cb));
        }
        return;
    }
    if (info->source == AssetSource::BundleRemote) {
        auto state = MakeBundleState(name, info);
        state->cb.push_back(std::move(cb));
        Enqueue(state);
        AddBundle(state);
        return;
    }
    auto state = std::static_pointer_cast<UncompBundleState>(MakeFileState(name, info));
    state->cb.push_back(std::move(cb));
    AddBundle(state);
    if (state->TryLoad()) {
        state->LastVisit = Now();
        UnloadAssetBundleAsyn(state, false, kBundleReleaseDelay);
        RunCallbacks(*state, state->Obj());
        state->Clean();
    } else {
        Enqueue(state);
    }
}

bool AssetManager::PushListItem(AssetCell& cell, Engine::AssetPtr& object, std::string& error) {
    auto info = Info(cell.name);
    if (!info) {
        DataLog::Warning("asset_list missing :" + cell.name);
        error = "missing in asset list";
        return true;
    }
    if (info->status == AssetStatus::Errored) {
        error = info->error;
        return true;
    }
    if (info->source == AssetSource::Resource) {
        Enqueue(MakeResourceState(cell.name, info));
        return false;
    }
    if (info->source != AssetSource::BundleRemote && !IsFileBundle(info->source)) {
        DataLog::Error("unknow load source :" + cell.name);
        error = "unknow load source";
        return true;
    }
    if (auto it = bundles_.find(cell.name); it != bundles_.end()) {
        if (!it->second->Done()) return false;
        object = it->second->Obj();
        return true;
    }
    if (info->source == AssetSource::BundleRemote) {
        auto state = MakeBundleState(cell.name, info);
        Enqueue(state);
        AddBundle(state);
        return false;
    }
    auto state = std::static_pointer_cast<UncompBundleState>(MakeFileState(cell.name, info));
    AddBundle(state);
    if (!state->TryLoad()) {
        Enqueue(state);
        return false;
    }
    state->LastVisit = Now();
    UnloadAssetBundleAsyn(state, false, kBundleReleaseDelay);
    state->Clean();
    object = state->Obj();
    return true;
}

std::shared_ptr<AssetList> AssetManager::LoadList(const std::string& tag, AssetCells ls, bool resAsync,
                                                  std::function<void()> cb, bool saveMode) {
    if (!ls || ls->empty()) {
        if (cb) cb();
        return nullptr;
    }
    auto group = std::make_shared<AssetList>();
    group->tagText = tag;
    group->cells = ls;
    group->cb = std::move(cb);
    group->isAsync = resAsync;
    for (std::size_t i = 0; i < ls->size(); ++i) {
        AssetCell& cell = (*ls)[i];
        cell.hashCode = NameHash(cell.name);
        Engine::AssetPtr object;
        std::string error;
        if (PushListItem(cell, object, error)) {
            LoadCallback callback = cell.cb;
            CallWithCheck(callback, cell.name, object);
            (*ls)[i].isDone = true;
            (*ls)[i].error = error;
        } else {
            cell.isDone = false;
            ++group->remainCount;
        }
    }
    if (saveMode) {
        ++saving_;
        group->isSaving = true;
        UnloadAssets(true, false);
    }
    if (group->remainCount > 0) {
        allLists_.push_back(group);
        return group;
    }
    CallWithCheckAction(group->cb);
    if (group->isSaving) --saving_;
    return nullptr;
}

void AssetManager::CancelList(const AssetCells& ls) {
    for (auto& group : allLists_)
        if (group->cells == ls) group->cb = nullptr;
}

Engine::AssetPtr AssetManager::TryLoad(const std::string& name) {
    auto info = Info(name);
    if (info && info->status == AssetStatus::Errored) return nullptr;
    if (!info || info->source != AssetSource::Resource || !env_.resources) {
        DataLog::Warning("asset_list missing :" + name);
        return nullptr;
    }
    return env_.resources->Load(AssetBundlePath::GetResourcesPath(info->url));
}

Engine::AssetPtr AssetManager::LoadBuiltIn(const std::string& path) const {
    return env_.resources ? env_.resources->Load(path) : nullptr;
}

void AssetManager::Persist(const std::vector<std::string>& names) {
    retains_.clear();
    for (const auto& name : names) retains_.push_back(NameHash(name));
}

void AssetManager::AddPersist(const std::string& name) {
    if (!name.empty()) retains_.push_back(NameHash(name));
}

void AssetManager::ResetPersist() { retains_.clear(); }

bool AssetManager::IsRetained(std::int32_t hash) const {
    return std::find(retains_.begin(), retains_.end(), hash) != retains_.end();
}

void AssetManager::UnloadIdle(bool onlyExpired) {
    double now = Now();
    removeBundle_.clear();
    for (auto& [name, state] : bundles_) {
        if (!state->Done() || IsRetained(state->hashCode)) continue;
        if (onlyExpired && now - state->LastVisit <= BUNDLE_LIFETIME) continue;
        state->Unload();
        removeBundle_.push_back(name);
    }
    for (const auto& name : removeBundle_) bundles_.erase(name);
    removeBundle_.clear();
    bundle_check_ = now;
}

void AssetManager::UnloadAssets(bool incBundle, bool gc) {
    if (incBundle) UnloadIdle(false);
    if (gc && env_.resources) env_.resources->UnloadUnusedAssets();
    DataLog::Info("UnloadAssets bundles: " + std::to_string(bundles_.size()) + (gc ? " gc" : ""));
}

void AssetManager::CleanUp() {
    assetInfoDict_.clear();
    for (auto& [name, state] : bundles_) state->Unload();
    bundles_.clear();
    allLists_.clear();
    pending_.clear();
    // Loads in flight stay listed so the next step finishes each of them as failed.
    for (auto& state : loading_) state->Unload();
    retains_.clear();
    removeBundle_.clear();
    releases_.clear();
    totalUpdate_ = -1;
    updated_ = 0;
    bundle_check_ = -1;
    saving_ = 0;
}

// ---------------------------------------------------------------- the per-frame step

void AssetManager::LoadBegin(AsyncState& state) {
    auto source = state.info->source;
    if (source == AssetSource::Resource || source == AssetSource::BundleRemote)
        DataLog::Info("开始加载资源：" + state.resourcePath + " " + std::string(AssetSourceName(source)));
    if (auto* resource = dynamic_cast<ResourceState*>(&state)) {
        if (env_.resources) resource->request = env_.resources->LoadAsync(state.resourcePath);
    } else if (auto* remote = dynamic_cast<BundleState*>(&state)) {
        if (ignoreUpdate)
            remote->www = Engine::BundleCache::RequestFile(state.resourcePath);
        else if (env_.cache)
            remote->www = env_.cache->Request(state.resourcePath, state.info->ver, CacheCrc(*state.info));
    } else if (auto* file = dynamic_cast<UncompBundleState*>(&state)) {
        file->Load();
    }
}

bool AssetManager::LoadCheck(const std::shared_ptr<AsyncState>& state) {
    bool done = state->Done();
    std::string error = state->Error();
    if (error.empty() && !done) {
        state->Update();
        return false;
    }
    Engine::AssetPtr object;
    if (error.empty()) {
        if (auto* remote = dynamic_cast<BundleState*>(state.get())) {
            auto bundle = remote->www ? remote->www->OpenBundle() : nullptr;
            auto main = bundle ? bundle->MainAsset() : nullptr;
            if (!main) {
                DataLog::Error("加载资源 " + state->resourcePath + " : " +
                               AssetBundlePath::GetAssetFullPath(state->info->url) + " 异常");
                if (bundle) bundle->Close(true);
            } else {
                state->cacheBundle = bundle;
                state->SetObj(main);
                UnloadAssetBundleAsyn(state, false, kBundleReleaseDelay);
            }
        } else if (state->cacheBundle) {
            UnloadAssetBundleAsyn(state, false, kBundleReleaseDelay);
        }
        object = state->Obj();
        state->LastVisit = Now();
        RunCallbacks(*state, object);
        state->Clean();
    } else {
        RunCallbacks(*state, nullptr);
        DataLog::Error("missing asset " + state->name + ", url: " + state->info->url + ", error: " + error);
        state->Clean();
        state->info->status = AssetStatus::Errored;
    }
    ListCheck(state);
    return true;
}

void AssetManager::FinishGroup(const std::shared_ptr<AssetList>& group) {
    allLists_.erase(std::remove(allLists_.begin(), allLists_.end(), group), allLists_.end());
    if (group->isSaving) --saving_;
    CallWithCheckAction(group->cb);
}

void AssetManager::ListCheck(const std::shared_ptr<AsyncState>& state) {
    Engine::AssetPtr object = state->Obj();
    std::vector<std::shared_ptr<AssetList>> groups = allLists_;
    for (auto& group : groups) {
        if (!group->cells) continue;
        auto cells = group->cells;
        for (std::size_t i = 0; i < cells->size(); ++i) {
            AssetCell& cell = (*cells)[i];
            if (cell.isDone || cell.hashCode != state->hashCode || cell.name != state->name) continue;
            LoadCallback callback = cell.cb;
            (*cells)[i].isDone = true;
            --group->remainCount;
            CallWithCheck(callback, state->name, object);
        }
        bool allDone = std::all_of(cells->begin(), cells->end(), [](const AssetCell& c) { return c.isDone; });
        bool waiting = std::find(allLists_.begin(), allLists_.end(), group) != allLists_.end();
        if (allDone && waiting) FinishGroup(group);
    }
}

void AssetManager::Update() {
    if (routine_.Running()) routine_.Step();

    double now = Now();
    for (auto it = releases_.begin(); it != releases_.end();) {
        if (now < it->at) {
            ++it;
            continue;
        }
        if (auto state = it->state.lock(); state && state->cacheBundle) {
            state->cacheBundle->Close(it->unloadAllLoadedObjects);
            state->cacheBundle.reset();
            DataLog::Info("卸载资源：" + state->resourcePath);
        }
        it = releases_.erase(it);
    }

    if (status_ != ST_DownloadUpdateOK) return;

    std::vector<std::shared_ptr<AsyncState>> inFlight = loading_;
    for (auto& state : inFlight)
        if (LoadCheck(state))
            loading_.erase(std::remove(loading_.begin(), loading_.end(), state), loading_.end());

    while (int(loading_.size()) < MAX_ASYNC_COUNT && !pending_.empty()) {
        auto state = pending_.front();
        pending_.pop_front();
        LoadBegin(*state);
        if (!LoadCheck(state)) loading_.push_back(state);
    }

    if (saving_ > 0) {
        UnloadIdle(false);
        return;
    }
    if (bundle_check_ < 0) {
        bundle_check_ = now;
        return;
    }
    if (now - bundle_check_ < BUNDLE_CHECK_SPAN) return;
    UnloadIdle(true);
}

} // namespace Vek::Core
