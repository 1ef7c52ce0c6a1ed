#include "platform/Channels.h"

namespace Vek::Core {

const PathItem& PlatformData::pathdef() {
    static const PathItem entry = MakeDefault();
    return entry;
}

PathItem PlatformData::MakeDefault() {
    // The loopback development server's normal and fallback account ports.
    PathItem entry;
    entry.apihttps = false;
    entry.apigfhttps = false;
    entry.apipath = entry.authpath = "127.0.0.1:18080";
    entry.apigf = entry.authgf = "127.0.0.1:18081";
    return entry;
}

std::optional<PathItem> PlatformData::GetPathes(const std::string& channel) const {
    for (const PlatformItem& row : platforms) {
        if (row.channelId != channel) continue;
        for (const PathItem& entry : pathes)
            if (entry.rootId == row.rootId) return entry;
    }
    if (pathes.empty()) return std::nullopt;
    return pathes.front();
}

const ChannelItem* ChannelData::GetNostalgicChannel(const std::string& channel) const {
    for (const ChannelItem& row : channels)
        if (row.nostalgicChannelId == channel) return &row;
    return nullptr;
}

SDKType ProxyConf::type = SDKType::Simulate;
Core::Hook<ISimSDK*> ProxyConf::simulate{"ProxyConf.simulate"};
std::optional<PathItem> ProxyConf::pathes;

void ProxyConf::initSDK(SDKType t, ISimSDK* sim) {
    type = t;
    simulate = sim;
}

void ProxyConf::Reset() {
    type = SDKType::Simulate;
    simulate = nullptr;
    pathes.reset();
}

} // namespace Vek::Core
