#pragma once
// The one component through which the client loads assets by list name: it prepares the
// name table from the asset lists, downloads missing bundles into the versioned cache,
// and serves loads through a bounded queue with timed unloading.
//
// Everything runs on the main thread; Update is the component's per-frame step.

#include "core/Hook.h"
#include "data/AssetInfo.h"
#include "data/AssetLoadTypes.h"
#include "data/StepRoutine.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
class IHttpClient;
class IHttpRequest;
class BundleCache;
class ResourceStore;
} // namespace Vek::Engine

namespace Vek::Core {

class AsyncState;
class IPreferences;

// What the asset manager needs from the rest of the client.
struct AssetEnvironment {
    Engine::IHttpClient* http = nullptr;
    Engine::BundleCache* cache = nullptr;
    Engine::ResourceStore* resources = nullptr;
    IPreferences* prefs = nullptr;
    // The persistent data folder ("asset_list.bytes", "base_list.bytes").
    std::filesystem::path persistentDataPath;
    // The application data folder; its "Bundle" folder stands in for the server when updates are ignored.
    std::filesystem::path dataPath;
    int deviceType = 3;
    // Engine game time in seconds at the current frame.
    Core::Hook<double()> now{"AssetEnvironment.now"};
    // Revisions owned by the platform manager: the server's full revision, the build's
    // origin revision, and the cached revision ("game_revision").
    Core::Hook<std::string()> serverRevision{"AssetEnvironment.serverRevision"};
    Core::Hook<std::string()> originRevision{"AssetEnvironment.originRevision"};
    Core::Hook<std::string()> cachedRevision{"AssetEnvironment.cachedRevision"};
    // The data manager's game-variant flags; bit value 4 switches the optional pack off.
    Core::Hook<int()> gameVariantFlags{"AssetEnvironment.gameVariantFlags"};
};

// Progress of the update download, as the update screen and the headless client show it.
struct UpdateProgress {
    int updated = 0;
    int totalUpdate = -1;
    std::int64_t updatedBytes = 0;
    std::int64_t totalBytes = 0;
    bool updating = true;
};

class AssetManager {
public:
    static constexpr const char* LIST_RES = "asset_list";
    static constexpr int MAX_ASYNC_COUNT = 2;
    static constexpr float BUNDLE_CHECK_SPAN = 5.0f;
    static constexpr float BUNDLE_LIFETIME = 15.0f;
    static constexpr int kListTries = 3;
    static constexpr double kListTrySeconds = 5.0;
    static constexpr int kDownloadAttempts = 3;
    static constexpr double kDownloadRetryPause = 0.5;

    enum Status {
        ST_None = 0,
        ST_InitList = 1,
        ST_InitListOK = 2,
        ST_InitListError = 3,
        ST_DownloadUpdate = 4,
        ST_DownloadUpdateOK = 5,
        ST_DownloadUpdateError = 6,
    };
    enum CheckResult { List_Resource = 0, List_Cache = 1, List_Remote = 2 };

    static Core::Hook<AssetManager*> instance;

    explicit AssetManager(AssetEnvironment environment);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // Component settings. ignoreUpdate: no update check and no download; remote bundles are
    // read from the application data folder's "Bundle" folder. checkCrc: the download cache
    // checks each bundle against its entry's checksum; off, it is handed 0 and checks nothing.
    bool ignoreUpdate = false;
    bool checkCrc = false;

    // Runs once per merge, when the name table is ready: the client installs Load as the
    // UI toolkit's asset-load hook here.
    Core::Hook<void(AssetManager&)> onNameTableReady{"AssetManager.onNameTableReady"};

    // Preparation and update download.
    void PrepareAssets();
    int CheckUpdate() const;
    bool ValidateAssets();
    void DownloadUpdates();
    void SkipUpdateDownload();
    bool HasOptional() const;
    bool CheckBase() const;
    int Status() const { return status_; }
    int TotalUpdate() const { return totalUpdate_; }
    int Updated() const { return updated_; }
    bool Updating() const { return totalUpdate_ < 0 || updated_ < totalUpdate_; }
    std::int64_t updatedBytes() const { return completeBytes_ + updatingBytes_; }
    std::int64_t totalBytes() const { return totalBytes_; }
    UpdateProgress Progress() const;
    const std::vector<std::pair<std::string, std::string>>& ErrorList() const { return errorList_; }
    const std::vector<std::shared_ptr<AssetInfo>>& UpdateList() const { return updateList_; }

    // URLs.
    std::optional<std::string> listurl() const;
    std::optional<std::string> ListUrl(const std::string& ver) const;
    std::optional<std::string> GetBundleUrl(const std::string& ver, const std::string& url,
                                            int assetVer) const;

    // Loading.
    void Load(const std::string& name, bool isResourceAsync, LoadCallback cb);
    std::shared_ptr<AssetList> LoadList(const std::string& tag, AssetCells ls, bool resAsync,
                                        std::function<void()> cb, bool saveMode = false);
    void CancelList(const AssetCells& ls);
    Engine::AssetPtr TryLoad(const std::string& name);
    template <class T>
    std::shared_ptr<T> TryLoadAs(const std::string& name) {
        return std::dynamic_pointer_cast<T>(TryLoad(name));
    }
    bool InAssetsList(const std::string& name) const { return assetInfoDict_.count(name) > 0; }
    // The built-in resource at `path` (below the resource folder), loaded at once; null
    // when there is none.
    Engine::AssetPtr LoadBuiltIn(const std::string& path) const;
    std::shared_ptr<AssetInfo> Info(const std::string& name) const;
    void Persist(const std::vector<std::string>& names);
    void AddPersist(const std::string& name);
    void ResetPersist();
    void UnloadAssets(bool incBundle, bool gc);
    void CleanUp();
    int BundlesCount() const { return int(bundles_.size()); }
    int BundleMax() const { return bundlesMax_; }
    int PendingMax() const { return pendingMax_; }
    int LoadingCount() const { return int(loading_.size()); }
    // Loads asked for and not yet begun (the queue beyond the MAX_ASYNC_COUNT running).
    int QueuedCount() const { return int(pending_.size()); }
    int saving() const { return saving_; }

    // The per-frame step: resumes the running routine, the delayed bundle releases and,
    // from status 5 on, the load queue.
    void Update();

    // The list merge: base list first (first entry of a name wins), then the update list
    // (a strictly greater version replaces). `onUpdateEntry` sees each surviving entry of
    // the second pass before a BundleOption source turns into BundleRemote. False when
    // either list fails to decode; nothing happens when either is missing.
    bool ParseInfo(const std::string* baseBytes, const std::string* updateBytes,
                   const std::function<void(const std::shared_ptr<AssetInfo>&)>& onUpdateEntry,
                   std::string* error);

private:
    StepRoutine LoadAssetInfo(bool optionWanted);
    StepRoutine CoDownloadUpdates();
    std::optional<std::string> FetchList(const std::string& url, int tries, bool failLate, bool& failed);
    std::optional<std::string> ReadCachedList(const std::filesystem::path& path);

    double Now() const;
    // The checksum handed to the download cache for an entry: its crc while checkCrc is on.
    std::uint32_t CacheCrc(const AssetInfo& info) const { return checkCrc ? info.crc : 0; }
    std::string Revision(const std::function<std::string()>& source) const;
    std::shared_ptr<AsyncState> MakeBundleState(const std::string& name,
                                                const std::shared_ptr<AssetInfo>& info);
    std::shared_ptr<AsyncState> MakeFileState(const std::string& name,
                                              const std::shared_ptr<AssetInfo>& info);
    std::shared_ptr<AsyncState> MakeResourceState(const std::string& name,
                                                  const std::shared_ptr<AssetInfo>& info);
    void Enqueue(const std::shared_ptr<AsyncState>& state);
    void AddBundle(const std::shared_ptr<AsyncState>& state);
    void LoadBegin(AsyncState& state);
    bool LoadCheck(const std::shared_ptr<AsyncState>& state);
    void ListCheck(const std::shared_ptr<AsyncState>& state);
    // Closes the kept bundle of an entry without an extension in its url delayTime seconds
    // from now; the objects already taken from it stay unless unloadAllLoadedObjects.
    void UnloadAssetBundleAsyn(const std::shared_ptr<AsyncState>& state, bool unloadAllLoadedObjects,
                               double delayTime);
    void RunCallbacks(AsyncState& state, const Engine::AssetPtr& object);
    bool PushListItem(AssetCell& cell, Engine::AssetPtr& object, std::string& error);
    bool IsRetained(std::int32_t hash) const;
    void UnloadIdle(bool onlyExpired);
    void FinishGroup(const std::shared_ptr<AssetList>& group);
    void SetOptionInstalled();

    AssetEnvironment env_;
    int status_ = ST_None;
    StepRoutine routine_;

    std::map<std::string, std::shared_ptr<AssetInfo>> assetInfoDict_;
    std::map<std::string, std::shared_ptr<AsyncState>> bundles_;
    std::deque<std::shared_ptr<AsyncState>> pending_;
    std::vector<std::shared_ptr<AsyncState>> loading_;
    std::vector<std::shared_ptr<AssetList>> allLists_;
    std::vector<std::int32_t> retains_;
    std::vector<std::string> removeBundle_;
    double bundle_check_ = -1;
    int saving_ = 0;
    int bundlesMax_ = 0;
    int pendingMax_ = 0;

    static constexpr double kBundleReleaseDelay = 1.0;
    struct DelayedRelease {
        std::weak_ptr<AsyncState> state;
        double at;
        bool unloadAllLoadedObjects;
    };
    std::list<DelayedRelease> releases_;

    std::string ver_;
    std::vector<std::shared_ptr<AssetInfo>> updateList_;
    int totalUpdate_ = -1;
    int updated_ = 0;
    std::int64_t totalBytes_ = 0;
    std::int64_t completeBytes_ = 0;
    std::int64_t updatingBytes_ = 0;
    std::vector<std::pair<std::string, std::string>> errorList_;
};

// "[#####-----] 3/8 120/300 KB": the update progress as one line for a terminal.
std::string FormatProgressBar(const UpdateProgress& progress, int width = 30);

} // namespace Vek::Core
