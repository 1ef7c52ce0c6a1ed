/*
 * Prepares the table of assets and brings the bundle cache up to date. Preparation picks an update
 * list (built in, cached or downloaded) and a base list, merges both into the table and collects
 * the entries whose bundles the cache lacks; the download then fetches those one after another.
 * Both are coroutines held in the same routine_, so starting one replaces the other, and callers
 * follow them through status_ and the progress counters. The download relies on ver_, updateList_
 * and totalUpdate_ left by a finished preparation.
 */
#include "data/AssetManager.h"

#include "data/AssetBundlePath.h"
#include "data/AsyncState.h"
#include "data/DataLog.h"
#include "data/PathUtil.h"
#include "data/Preferences.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/Checksum.h"
#include "engine/bundle/ResourceStore.h"
#include "engine/http/HttpClient.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Vek::Core {
namespace {

constexpr const char* kUpdateListFile = "asset_list.bytes";
constexpr const char* kBaseListFile = "base_list.bytes";
constexpr const char* kBaseUrlKey = "base_url";
constexpr const char* kOptionStateKey = "option_state";

// Every downloaded list must come with the server's checksum of its body and match it:
// a list damaged on the way, or one that cannot be checked, is never installed.
std::string ListReplyError(Engine::IHttpRequest& request) {
    if (!request.Error().empty()) return request.Error();
    std::string header = request.ResponseHeader("X-Checksum-CRC32");
    if (header.empty()) return "missing checksum";
    try {
        // stoull throws on a header that is not a number; the empty catch lets that end as a
        // mismatch too.
        if (std::stoull(header) == Engine::Crc32(request.Text())) return {};
    } catch (...) {}
    return "checksum mismatch";
}

// Used both for the byte total and for the download loop, so that the two count the same entries.
bool IsDownloadSource(AssetSource source) {
    return source == AssetSource::BundleRemote || source == AssetSource::BundleOption;
}

} // namespace

Core::Hook<AssetManager*> AssetManager::instance{"AssetManager.instance"};

AssetManager::AssetManager(AssetEnvironment environment) : env_(std::move(environment)) {
    DataLog::Info("AssetManager Awake ===> " + std::to_string(Now()));
    instance = this;
    DataLog::Info("AssetManager Awake ===> " + std::to_string(Now()));
}

AssetManager::~AssetManager() {
    // Dropped before the members are destroyed, because the coroutine's frame refers to this
    // object and may hold a request.
    routine_.Reset();
    // The hook is cleared only if it still points here, so a manager created later stays
    // registered.
    if (instance == this) instance = nullptr;
}

// Without a clock function time stands still at 0; the list timeouts and the retry pause need
// env_.now to advance.
double AssetManager::Now() const { return env_.now ? env_.now() : 0.0; }

// An unset source gives an empty revision, so two unset sources compare as equal in CheckUpdate.
std::string AssetManager::Revision(const std::function<std::string()>& source) const {
    return source ? source() : std::string();
}

// ---------------------------------------------------------------- URLs

std::optional<std::string> AssetManager::listurl() const { return AssetBundlePath::listPath(); }

std::optional<std::string> AssetManager::ListUrl(const std::string& ver) const {
    auto pattern = listurl();
    if (!pattern) return std::nullopt;
    return AssetBundlePath::UriFormatter.FormatPattern(*pattern,
                                                       {ver, std::string(DeviceName(env_.deviceType))});
}

std::optional<std::string> AssetManager::GetBundleUrl(const std::string& ver, const std::string& url,
                                                      int assetVer) const {
    // With updates ignored the bundle is taken from the local data folder, and neither version
    // plays a part in the path.
    if (ignoreUpdate)
        return PathUtil::Combine(env_.dataPath.string() + "/Bundle",
                                 url + std::string(AssetBundlePath::ABExtension));
    return AssetBundlePath::GetServerPathFullPath(ver, DeviceName(env_.deviceType), url, assetVer);
}

// ---------------------------------------------------------------- preparation

int AssetManager::CheckUpdate() const {
    if (ignoreUpdate) return List_Resource;
    std::string server = Revision(env_.serverRevision);
    if (env_.deviceType != kDeviceIosLow && server == Revision(env_.originRevision)) return List_Resource;
    std::error_code ec;
    if (server == Revision(env_.cachedRevision) &&
        std::filesystem::exists(env_.persistentDataPath / kUpdateListFile, ec))
        return List_Cache;
    return List_Remote;
}

bool AssetManager::CheckBase() const { return env_.deviceType == kDeviceIosLow && !ignoreUpdate; }

// The option state is above 0 once the pack is wanted and becomes 2 in SetOptionInstalled; only 2
// counts here.
bool AssetManager::HasOptional() const {
    if (env_.gameVariantFlags && (env_.gameVariantFlags() & 4)) return false;
    return env_.prefs && env_.prefs->GetInt(kOptionStateKey, 0) == 2;
}

void AssetManager::PrepareAssets() {
    status_ = ST_InitList;
    bool optionWanted = env_.prefs && env_.prefs->GetInt(kOptionStateKey, 0) > 0;
    routine_ = LoadAssetInfo(optionWanted);
    routine_.Step();
}

void AssetManager::DownloadUpdates() {
    routine_ = CoDownloadUpdates();
    routine_.Step();
}

// Reports the download as finished without fetching anything; updateList_ keeps its entries, so
// ValidateAssets can still find them missing.
void AssetManager::SkipUpdateDownload() {
    totalUpdate_ = 0;
    updated_ = 0;
    status_ = ST_DownloadUpdateOK;
}

// Returns true when at least one listed bundle is missing, not when all are valid. Entries found
// in the cache are marked as Cached on the way; an entry without a URL, or a missing cache, counts
// as missing.
bool AssetManager::ValidateAssets() {
    if (ignoreUpdate) return false;
    bool missing = false;
    for (auto& info : updateList_) {
        auto url = GetBundleUrl(ver_, info->url, info->ver);
        if (url && env_.cache && env_.cache->IsCached(*url, info->ver, CacheCrc(*info)))
            info->status = AssetStatus::Cached;
        else
            missing = true;
    }
    return missing;
}

UpdateProgress AssetManager::Progress() const {
    return UpdateProgress{updated_, totalUpdate_, updatedBytes(), totalBytes_, Updating()};
}

std::optional<std::string> AssetManager::ReadCachedList(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        DataLog::Exception("cannot read " + path.string());
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Runs in steps and suspends while a list is on its way. Every failure ends in ST_InitListError;
// on success the counters are set together with ST_InitListOK.
StepRoutine AssetManager::LoadAssetInfo(bool optionWanted) {
    status_ = ST_InitList;
    errorList_.clear();
    // Stays at -1 until the list is merged, which tells "not known yet" from "nothing to update".
    totalUpdate_ = -1;
    ver_ = Revision(env_.serverRevision);
    std::optional<std::string> updateBytes;
    std::optional<std::string> baseBytes;
    bool saveUpdate = false;
    bool saveBase = false;

    auto builtin = [this]() -> std::optional<std::string> {
        auto asset = env_.resources
                         ? std::dynamic_pointer_cast<Engine::TextAsset>(env_.resources->Load(LIST_RES))
                         : nullptr;
        if (!asset) {
            DataLog::Error(std::string("built-in asset list missing: ") + LIST_RES);
            return std::nullopt;
        }
        return asset->bytes();
    };

    switch (CheckUpdate()) {
        case List_Resource:
            updateBytes = builtin();
            break;
        case List_Cache:
            updateBytes = ReadCachedList(env_.persistentDataPath / kUpdateListFile);
            break;
        default: {
            auto url = ListUrl(ver_);
            // Without a URL the body never runs and the error after the loop is logged; otherwise
            // the first list that passes its checksum ends the tries.
            for (int attempt = 0; url && attempt < kListTries && !updateBytes; ++attempt) {
                std::unique_ptr<Engine::IHttpRequest> request = env_.http->Get(*url);
                double sent = Now();
                // The condition captures locals by reference, which is sound because they live in
                // the coroutine's frame across the suspension.
                WaitFor wait1{[&] { return request->IsDone() || Now() - sent >= kListTrySeconds; }};
                co_await wait1;
                std::string error = request->IsDone() ? ListReplyError(*request) : "request timeout";
                if (error.empty()) {
                    updateBytes = request->Text();
                    // Only a downloaded list is written to disk later; a built-in or cached one is
                    // not written back.
                    saveUpdate = true;
                } else {
                    DataLog::Warning("asset list " + *url + " : " + error);
                    request->Dispose();
                }
            }
            if (!url)
                DataLog::Error("no content server for code language " +
                               std::to_string(AssetBundlePath::Servers().codeLang));
            break;
        }
    }
    if (!updateBytes) {
        status_ = ST_InitListError;
        co_return;
    }

    if (!CheckBase()) {
        baseBytes = builtin();
    } else {
        auto url = ListUrl(Revision(env_.originRevision));
        std::error_code ec;
        // The stored base list is reused only if it was saved under the very same URL, so another
        // origin revision, device type or server causes a new download.
        if (url && env_.prefs && env_.prefs->GetString(kBaseUrlKey) == *url &&
            std::filesystem::exists(env_.persistentDataPath / kBaseListFile, ec)) {
            baseBytes = ReadCachedList(env_.persistentDataPath / kBaseListFile);
        } else if (url) {
            // The base list gets a single try, unlike the update list; a failure leaves baseBytes
            // empty and ends the preparation below.
            std::unique_ptr<Engine::IHttpRequest> request = env_.http->Get(*url);
            double sent = Now();
            WaitFor wait2{[&] { return request->IsDone() || Now() - sent > kListTrySeconds; }};
            co_await wait2;
            // A reply that completed cleanly counts even when the frame that sees it comes late.
            std::string error = request->IsDone() ? ListReplyError(*request) : "request timeout";
            if (error.empty()) {
                baseBytes = request->Text();
                saveBase = true;
            } else {
                DataLog::Warning("base list " + *url + " : " + error);
            }
        }
    }
    if (!baseBytes) {
        status_ = ST_InitListError;
        co_return;
    }

    try {
        std::string error;
        // Called by ParseInfo for each admitted update entry, with the merged entry. Optional
        // bundles are listed only if the player's option state asks for them and the device is not
        // the low iOS type.
        auto choose = [&](const std::shared_ptr<AssetInfo>& info) {
            bool wanted = info->source == AssetSource::BundleRemote ||
                          (info->source == AssetSource::BundleOption && optionWanted &&
                           env_.deviceType != kDeviceIosLow);
            if (!wanted) return;
            auto url = GetBundleUrl(ver_, info->url, info->ver);
            // Throwing leaves ParseInfo in the middle of the merge; the handler below then clears
            // the list and reports the error.
            if (!url) throw std::runtime_error("no bundle URL for " + info->name);
            if (!env_.cache || !env_.cache->IsCached(*url, info->ver, CacheCrc(*info)))
                updateList_.push_back(info);
        };
        updateList_.clear();
        // Parsing comes before both writes, so a list that does not decode is never saved.
        if (!ParseInfo(&*baseBytes, &*updateBytes, choose, &error)) throw std::runtime_error(error);
        if (saveUpdate &&
            !Engine::WriteFileAtomically(env_.persistentDataPath / kUpdateListFile, *updateBytes, &error))
            throw std::runtime_error(error);
        if (saveBase) {
            if (!Engine::WriteFileAtomically(env_.persistentDataPath / kBaseListFile, *baseBytes, &error))
                throw std::runtime_error(error);
            // The URL is recorded only after the file is written, so the key does not name a list
            // that failed to reach the disk.
            env_.prefs->SetString(kBaseUrlKey, ListUrl(Revision(env_.originRevision)).value_or(""));
            env_.prefs->Save();
        }
    } catch (const std::exception& error) {
        DataLog::Exception(error.what());
        std::error_code ec;
        // The update list is removed even if it was read from disk, so that the next preparation
        // downloads it instead of failing on the same file. The base list is removed only if this
        // run downloaded it.
        std::filesystem::remove(env_.persistentDataPath / kUpdateListFile, ec);
        if (saveBase) std::filesystem::remove(env_.persistentDataPath / kBaseListFile, ec);
        updateList_.clear();
        status_ = ST_InitListError;
        co_return;
    }

    NextStep nextStep;
    co_await nextStep;
    // The status may have been changed during the suspended step, for example by
    // SkipUpdateDownload; its result and counters are then left alone.
    if (status_ == ST_InitList) {
        status_ = ST_InitListOK;
        totalUpdate_ = int(updateList_.size());
        updated_ = 0;
    }
}

// Merges the two lists into assetInfoDict_. With either list absent it returns true without
// touching the table or calling onNameTableReady.
bool AssetManager::ParseInfo(const std::string* baseBytes, const std::string* updateBytes,
                             const std::function<void(const std::shared_ptr<AssetInfo>&)>& onUpdateEntry,
                             std::string* error) {
    if (!baseBytes || !updateBytes) return true;
    auto base = AssetListCodec::Decode(*baseBytes, error);
    // The update list is decoded only after the base list succeeded, so error keeps the message of
    // the first failure.
    auto update = base ? AssetListCodec::Decode(*updateBytes, error) : std::nullopt;
    if (!base || !update) return false;
    auto admit = [](AssetInfo& entry) {
        if (entry.name.size() < 3) {
            DataLog::Info(entry.url);
            return false;
        }
        std::string bare;
        entry.type = Utils::ScriptTypeUtils::SplitType(entry.name, bare);
        entry.name = std::move(bare);
        // Hashed after the type has been split off, so a lookup has to hash the bare name as well.
        entry.hashCode = NameHash(entry.name);
        return true;
    };
    for (auto& entry : *base) {
        if (!admit(entry)) continue;
        // Copied out first, because moving the entry into the shared object empties its name.
        // try_emplace keeps an entry that is already in the table, so the first of two equal names
        // wins.
        std::string name = entry.name;
        assetInfoDict_.try_emplace(std::move(name), std::make_shared<AssetInfo>(std::move(entry)));
    }
    for (auto& entry : *update) {
        if (!admit(entry)) continue;
        auto& slot = assetInfoDict_[entry.name];
        // Only a strictly higher version replaces the entry: base 5 and update 7 gives the update,
        // while 7 and 7 keeps the base entry with its source and checksum.
        if (!slot || entry.ver > slot->ver) slot = std::make_shared<AssetInfo>(std::move(entry));
        // The callback must come before the next line, since it tells optional from remote bundles
        // by the source that line overwrites.
        if (onUpdateEntry) onUpdateEntry(slot);
        if (slot->source == AssetSource::BundleOption) slot->source = AssetSource::BundleRemote;
    }
    if (onNameTableReady) onNameTableReady(*this);
    return true;
}

// ---------------------------------------------------------------- update download

void AssetManager::SetOptionInstalled() {
    // Only state 1 moves to 2; a pack that was never asked for stays at 0.
    if (env_.prefs && env_.prefs->GetInt(kOptionStateKey, 0) == 1) {
        env_.prefs->SetInt(kOptionStateKey, 2);
        env_.prefs->Save();
    }
}

StepRoutine AssetManager::CoDownloadUpdates() {
    status_ = ST_DownloadUpdate;
    if (ignoreUpdate) {
        for (auto& info : updateList_) info->status = AssetStatus::Cached;
        totalUpdate_ = 0;
        updated_ = 0;
    } else {
        // A copy of the list, so that the loop stays valid if updateList_ changes during a
        // suspension. The entries themselves are shared, so a status set here shows in updateList_
        // too.
        std::vector<std::shared_ptr<AssetInfo>> entries = updateList_;
        totalBytes_ = 0;
        // Limited by totalUpdate_, so a total of 0 left by SkipUpdateDownload, or the initial -1,
        // gives a byte total of 0.
        for (int i = 0; i < totalUpdate_ && i < int(entries.size()); ++i)
            if (IsDownloadSource(entries[std::size_t(i)]->source))
                totalBytes_ += entries[std::size_t(i)]->bytes;
        completeBytes_ = updatingBytes_ = 0;
        updated_ = 0;
        for (auto& info : entries) {
            if (!IsDownloadSource(info->source)) continue;
            auto url = GetBundleUrl(ver_, info->url, info->ver).value_or("");
            DataLog::Info("CoDownloadUpdates url = " + url);
            bool installed = false;
            for (int attempt = 0; attempt < kDownloadAttempts && !installed; ++attempt) {
                if (attempt > 0) {
                    // The end of the pause is fixed once before waiting; the first attempt starts
                    // without a pause.
                    double resumeAt = Now() + kDownloadRetryPause;
                    WaitFor wait3{[&] { return Now() >= resumeAt; }};
                    co_await wait3;
                }
                std::unique_ptr<Engine::BundleRequest> request =
                    env_.cache->Request(url, info->ver, CacheCrc(*info));
                // A request that is done at once is handled in the same step, without suspending.
                if (!request->IsDone()) {
                    WaitFor wait4{[&] { return request->IsDone(); }};
                    co_await wait4;
                }
                if (!request->Error().empty()) {
                    DataLog::Error(url + " ============ " + request->Error());
                    // Each failed attempt adds a line, so an asset can appear several times here
                    // and even be installed in the end.
                    errorList_.emplace_back(info->name, request->Error());
                    request->Dispose();
                    continue;
                }
                if (auto bundle = request->OpenBundle())
                    bundle->Close(true);
                else
                    DataLog::Error(url + " ============ load assetBundle is null");
                request->Dispose();
                info->status = AssetStatus::Cached;
                ++updated_;
                completeBytes_ += info->bytes;
                updatingBytes_ = 0;
                installed = true;
            }
            if (!installed) {
                // The first bundle that fails all its attempts stops the download; the entries
                // after it are not tried.
                status_ = ST_DownloadUpdateError;
                break;
            }
        }
    }
    // Leaves an error set in the loop as it is.
    if (status_ == ST_DownloadUpdate) status_ = ST_DownloadUpdateOK;
    // Also after a failure: the retry downloads the whole list again, and every later
    // preparation lists the pack's bundles the cache still lacks.
    SetOptionInstalled();
}

// For width 20 with 3 of 8 files and 3072 of 4096 bytes, the fraction is 0.75 and the bar shows 15
// '#' and 5 '-', then "3/8 3/4 KB".
std::string FormatProgressBar(const UpdateProgress& progress, int width) {
    int total = progress.totalUpdate > 0 ? progress.totalUpdate : 0;
    // With no files to count, the bar is empty while an update runs and full otherwise; a total of
    // -1 is treated as 0.
    double fraction = total > 0 ? double(progress.updated) / total : (progress.updating ? 0.0 : 1.0);
    // Bytes take precedence over the file count once their total is known, as bundles differ in
    // size.
    if (progress.totalBytes > 0) fraction = double(progress.updatedBytes) / double(progress.totalBytes);
    // Keeps filled between 0 and width; a larger value would make width - filled negative and turn
    // it into a huge string length.
    fraction = std::clamp(fraction, 0.0, 1.0);
    int filled = int(fraction * width + 0.5);
    std::string bar =
        "[" + std::string(std::size_t(filled), '#') + std::string(std::size_t(width - filled), '-') + "] ";
    bar += std::to_string(progress.updated) + "/" + std::to_string(total) + " ";
    bar += std::to_string(progress.updatedBytes / 1024) + "/" + std::to_string(progress.totalBytes / 1024) +
           " KB";
    return bar;
}

} // namespace Vek::Core
