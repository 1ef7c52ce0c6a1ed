/*
 * Builds the local paths and server URLs of bundles and asset lists. The folders and the server
 * settings are process-wide state, so they have to be set before a path is built from them. The
 * server patterns are chosen by code language and filled in by the URI formatter, and a language
 * outside 0 to 2 gives no URL at all.
 */
#include "data/AssetBundlePath.h"

#include "data/DataLog.h"

namespace Vek::Core {

std::string AssetBundlePath::ABBuildinPath = "StreamingAssets";
std::string AssetBundlePath::ABHotUpdatePath = "PersistentData/Bundle";
UriFormatter AssetBundlePath::UriFormatter;

std::string_view DeviceName(int deviceType) {
    switch (deviceType) {
        case 1:
            return "ios";
        case 2:
            return "ios_low";
        case 3:
            return "android";
        default:
            return "undefine";
    }
}

// Only the persistent folder gets "/Bundle" appended; the streaming folder is used as given.
void AssetBundlePath::SetFolders(std::string streamingFolder, std::string persistentDataFolder) {
    ABBuildinPath = std::move(streamingFolder);
    ABHotUpdatePath = std::move(persistentDataFolder) + "/Bundle";
}

ContentServerSettings& AssetBundlePath::Servers() {
    static ContentServerSettings settings;
    return settings;
}

std::string AssetBundlePath::GetResourcesPath(const std::string& url) {
    if (url.empty()) {
        DataLog::Error("url is empty");
        return url;
    }
    // Cuts the extension from the last dot on: "ui/main.prefab" becomes "ui/main", and a url
    // without a dot is returned unchanged.
    auto dot = url.find_last_of('.');
    return dot == std::string::npos ? url : url.substr(0, dot);
}

std::string AssetBundlePath::GetABBuildinPath(const std::string& url) {
    return ABBuildinPath + "/" + url + std::string(ABExtension);
}

std::string AssetBundlePath::GetABHotUpdatePath(const std::string& url) {
    return ABHotUpdatePath + "/" + url + std::string(ABExtension);
}

std::string AssetBundlePath::GetAssetFullPath(const std::string& url) { return "Assets/" + url; }

std::string AssetBundlePath::GetAssetDatabaseFullPath(const std::string& url) {
    return "Assets/Resources/" + url;
}

// The placeholders are positions in the argument list of GetServerPathFullPath: 0 version, 1
// device, 2 url, 3 asset version. The mainland pattern uses the asset version where the regional
// ones use the list version.
std::optional<std::string> AssetBundlePath::serverPath() {
    const auto& s = Servers();
    switch (s.codeLang) {
        case 0:
            return s.mainlandRoot + "/cdnroot/{3}/{1}/Bundle/{2}.abpack";
        case 1:
            return s.regionalRoot + "/pnq/load/tw_{0}/tw/{1}/Bundle/{2}.abpack";
        case 2:
            return s.regionalRoot + "/pnq/load/yn_{0}/yn/{1}/Bundle/{2}.abpack";
        default:
            return std::nullopt;
    }
}

std::optional<std::string> AssetBundlePath::listPath() {
    const auto& s = Servers();
    switch (s.codeLang) {
        case 0:
            return s.mainlandRoot + "/cdnroot/{0:IVER}/{1}/asset_list.bytes";
        case 1:
            return s.regionalRoot + "/pnq/load/tw_{0}/tw/{1}/asset_list.bytes";
        case 2:
            return s.regionalRoot + "/pnq/load/yn_{0}/yn/{1}/asset_list.bytes";
        default:
            return std::nullopt;
    }
}

std::optional<std::string> AssetBundlePath::GetServerPathFullPath(const std::string& ver,
                                                                  std::string_view device,
                                                                  const std::string& url, int assetVer) {
    auto pattern = serverPath();
    if (!pattern) return std::nullopt;
    // The order of these arguments must match the numbers in every serverPath pattern.
    return UriFormatter.FormatPattern(*pattern, {ver, std::string(device), url, std::to_string(assetVer)});
}

void AssetBundlePath::PrintAllPathInfo() {
    DataLog::Info("ABBuildinPath : " + ABBuildinPath);
    DataLog::Info("ABHotUpdatePath : " + ABHotUpdatePath);
}

bool AssetBundlePath::IsContainedUrl(std::string_view url) {
    // The colon test turns away drive letters and schemes such as "C:" or "http:".
    if (url.empty() || url.front() == '/' || url.front() == '\\' || url.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // Walks the segments between slashes of either kind. "a/../b" fails at its second segment,
    // while "a..b/c" passes because only a whole segment equal to ".." counts. The last segment
    // sets start to size + 1, which ends the loop.
    while (start <= url.size()) {
        std::size_t end = url.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = url.size();
        if (url.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

} // namespace Vek::Core
