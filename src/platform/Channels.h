#pragma once
// Distribution channels: the account web API roots of each channel, the edition
// (classic or nostalgic) table and the process-wide proxy configuration that says
// which SDK the platform service talks to.

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "core/Hook.h"

namespace Vek::Core {

class ISimSDK;

enum class SDKType { Simulate = 0, SDK = 1 };

// One set of account web API roots; a root is a host, or a host and a port joined by
// a colon.
class PathItem {
public:
    int rootId = 0;
    bool apihttps = true;
    std::string apipath;
    bool apigfhttps = true;
    std::string apigf;
    std::string authpath;
    std::string authgf;
};

class PlatformItem {
public:
    static constexpr const char* defadapter = "Vek.Core.CommonAsdkAdapter";
    std::string channelId;
    std::string adaptType = defadapter;
    int rootId = 0;
};

class PlatformData {
public:
    std::vector<PlatformItem> platforms;
    std::vector<PathItem> pathes;

    // The roots of the loopback development server: plain HTTP on both.
    static const PathItem& pathdef();
    static PathItem MakeDefault();
    // The entry of the first row of the channel whose root id has an entry; else the
    // first entry; none when there are no entries.
    std::optional<PathItem> GetPathes(const std::string& channel) const;
};

class ChannelItem {
public:
    std::string channelId;
    std::string nostalgicChannelId;
};

class ChannelData {
public:
    std::vector<ChannelItem> channels;
    // The first row whose nostalgic channel is `channel`.
    const ChannelItem* GetNostalgicChannel(const std::string& channel) const;
};

// Fills the channel rows and the edition rows from the package's channel description,
// a JSON object {"platforms": [{"channelId", "adaptType", "rootId"}...],
// "channels": [{"channelId", "nostalgicChannelId"}...]}; a missing list leaves its
// table empty. On a text that is no such object both tables stay as they were and
// `error` says why.
bool ReadChannelTables(std::string_view text, PlatformData& data, ChannelData& editions, std::string& error);

// One per process.
class ProxyConf {
public:
    static SDKType type;
    static Core::Hook<ISimSDK*> simulate; // the scene's simulated SDK, not owned
    static std::optional<PathItem> pathes;

    static void initSDK(SDKType t, ISimSDK* sim);
    // Back to the start-up state (tests).
    static void Reset();
};

} // namespace Vek::Core
