/*
 * Looks up web roots and editions by channel, reads the channel and edition tables from JSON, and
 * holds the process-wide SDK choice. ReadChannelTables takes its rows through Rows, whose
 * exceptions it turns into an error text. It fills platforms and channels but not pathes, which
 * GetPathes joins to the platform rows by rootId.
 */
#include "platform/Channels.h"

#include "platform/JsonRead.h"

namespace Vek::Core {

const PathItem& PlatformData::pathdef() {
    // Built on the first call and then shared, so the returned reference stays valid.
    static const PathItem entry = MakeDefault();
    return entry;
}

PathItem PlatformData::MakeDefault() {
    // The loopback development server's normal and fallback account ports.
    PathItem entry;
    // Both flags default to true in PathItem, so plain HTTP has to be set explicitly.
    entry.apihttps = false;
    entry.apigfhttps = false;
    entry.apipath = entry.authpath = "127.0.0.1:18080";
    entry.apigf = entry.authgf = "127.0.0.1:18081";
    return entry;
}

std::optional<PathItem> PlatformData::GetPathes(const std::string& channel) const {
    for (const PlatformItem& row : platforms) {
        // A matching row whose rootId has no entry does not end the search; a later row of the
        // same channel may still supply one.
        if (row.channelId != channel) continue;
        for (const PathItem& entry : pathes)
            if (entry.rootId == row.rootId) return entry;
    }
    if (pathes.empty()) return std::nullopt;
    return pathes.front();
}

// The pointer refers into channels, so it must not be kept across a change to that list, such as
// another ReadChannelTables.
const ChannelItem* ChannelData::GetNostalgicChannel(const std::string& channel) const {
    for (const ChannelItem& row : channels)
        if (row.nostalgicChannelId == channel) return &row;
    return nullptr;
}

namespace {

// The rows of a list of the channel description: none when the key is absent.
const PlatformJson::Json& Rows(const PlatformJson::Json& json, std::string_view key) {
    // Static because a reference to it is returned.
    static const PlatformJson::Json none = PlatformJson::Json::array();
    const PlatformJson::Json* rows = PlatformJson::Valid(json, key);
    if (!rows) return none;
    if (!rows->is_array()) throw std::invalid_argument("\"" + std::string(key) + "\" is not a list");
    for (const PlatformJson::Json& row : *rows)
        if (!row.is_object())
            throw std::invalid_argument("a row of \"" + std::string(key) + "\" is not an object");
    return *rows;
}

} // namespace

bool ReadChannelTables(std::string_view text, PlatformData& data, ChannelData& editions, std::string& error) {
    using PlatformJson::Json;
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next check.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "the channel description is not a JSON object";
        return false;
    }
    try {
        // Rows are collected in local lists, so a bad row in either list leaves both tables as
        // they were.
        std::vector<PlatformItem> platforms;
        for (const Json& row : Rows(json, "platforms")) {
            PlatformItem& item = platforms.emplace_back();
            PlatformJson::Read(row, "channelId", item.channelId);
            if (!PlatformJson::Read(row, "adaptType", item.adaptType))
                item.adaptType = PlatformItem::defadapter;
            PlatformJson::Read(row, "rootId", item.rootId);
        }
        std::vector<ChannelItem> channels;
        for (const Json& row : Rows(json, "channels")) {
            ChannelItem& item = channels.emplace_back();
            PlatformJson::Read(row, "channelId", item.channelId);
            PlatformJson::Read(row, "nostalgicChannelId", item.nostalgicChannelId);
        }
        // Both lists have been read by now, so the two tables change together. The old rows are
        // replaced, not added to.
        data.platforms = std::move(platforms);
        editions.channels = std::move(channels);
    } catch (const std::exception& e) {
        error = std::string("the channel description is unreadable: ") + e.what();
        return false;
    }
    return true;
}

SDKType ProxyConf::type = SDKType::Simulate;
Core::Hook<ISimSDK*> ProxyConf::simulate{"ProxyConf.simulate"};
std::optional<PathItem> ProxyConf::pathes;

void ProxyConf::initSDK(SDKType t, ISimSDK* sim) {
    type = t;
    simulate = sim;
}

// Restores the same values as the definitions above; a new static member needs its reset here too.
void ProxyConf::Reset() {
    type = SDKType::Simulate;
    simulate = nullptr;
    pathes.reset();
}

} // namespace Vek::Core
