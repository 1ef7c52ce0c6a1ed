#pragma once
// Folders, fixed names and content-server URL patterns of bundles and asset lists.

#include "data/UriFormatter.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vek::Core {

// Device names of the URL paths, by the scene root's device type.
std::string_view DeviceName(int deviceType);
constexpr int kDeviceIosLow = 2;

// Where the two content servers are. The roots carry their scheme: the mainland server
// is reached over https and the regional one over http; the development peers replace
// both roots with their loopback address.
struct ContentServerSettings {
    int codeLang = 0;
    std::string mainlandRoot = "https://cdn.vek-game.com";
    std::string regionalRoot = "http://res.vek-game.com";
};

class AssetBundlePath {
public:
    static std::string ABBuildinPath;
    static std::string ABHotUpdatePath;
    static constexpr std::string_view ABExtension = ".abpack";
    static Core::UriFormatter UriFormatter;

    // Sets the streaming folder and the persistent data folder.
    static void SetFolders(std::string streamingFolder, std::string persistentDataFolder);
    static ContentServerSettings& Servers();

    static std::string GetResourcesPath(const std::string& url);
    static std::string GetABBuildinPath(const std::string& url);
    static std::string GetABHotUpdatePath(const std::string& url);
    static std::string GetAssetFullPath(const std::string& url);
    static std::string GetAssetDatabaseFullPath(const std::string& url);
    // Nothing for a code language without a content server.
    static std::optional<std::string> serverPath();
    static std::optional<std::string> listPath();
    static std::optional<std::string> GetServerPathFullPath(const std::string& ver, std::string_view device,
                                                            const std::string& url, int assetVer);
    static void PrintAllPathInfo();

    // Whether a list url stays inside the folder it is joined to (no "..", not absolute).
    static bool IsContainedUrl(std::string_view url);
};

} // namespace Vek::Core
