/*
 * Decodes the attribute table and places its rows by id, keeping a second list in decoding order.
 * Bytes arrive either from the configuration blob through ParseBinary or from the asset through
 * Load, and both end in ParseBytes. The accessors compare the version stamped through ConfVer with
 * the configuration manager's current one to notice a stale parse.
 */
#include "player/props/PropConfigLoader.h"

#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "engine/log/EngineLog.h"
#include "player/props/PropId.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"
#include "proto/PropConfig.h"
#include "proto/PropConfigLoader.h"

namespace Vek::Module::Props {

namespace {
constexpr std::string_view kStale = "this config must be cleaned up already";
}

bool PropConfigLoader::ParseBytes(std::span<const std::uint8_t> bytes) {
    // Set before decoding, so a table that fails to decode also counts as finished for whoever
    // polls Done.
    done = true;
    Core::PB::PropConfigLoader message;
    if (!Core::PB::Decode(message, bytes)) {
        Core::Debugger::LogError(
            "PropConfigLoader: the attribute table \"property\" does not decode; it stays empty");
        return false;
    }
    propsorts.clear();
    for (Core::PB::PropConfig& decoded : message.propsorts) {
        auto row = std::make_shared<Core::PB::PropConfig>(std::move(decoded));
        if (!PropId::InRange(row->id())) {
            Core::Debugger::LogError("PropConfigLoader: the attribute row " + std::to_string(row->id()) +
                                     " is outside 0 to 127; skipped");
            continue;
        }
        // With a repeated id the slot ends up holding the later row, while propsorts keeps both.
        if (_propConfigs[std::size_t(row->id())])
            Core::Debugger::LogWarning("PropConfigLoader: a second attribute row " +
                                       std::to_string(row->id()) + " replaces the first");
        // The slot takes its copy of the pointer before the move below empties it; both containers
        // then share one row object.
        _propConfigs[std::size_t(row->id())] = row;
        propsorts.push_back(std::move(row));
    }
    return true;
}

void PropConfigLoader::ParseBinary(const Core::PB::ConfigInfo& info) {
    static const Core::PB::Bytes kNone;
    // Missing content is parsed as zero bytes, so it takes the same path and still sets done.
    ParseBytes(info.content() ? *info.content() : kNone);
}

void PropConfigLoader::Load(Core::AssetManager& assets) {
    const std::weak_ptr<int> alive = alive_;
    assets.Load(std::string(assetName_), false, [this, alive](const std::string&, Engine::AssetPtr asset) {
        // The answer may come after this loader is destroyed, which ends alive_; nothing of `this`
        // may be touched before the check.
        if (alive.expired()) return;
        const auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
        // Null both when no asset came and when it is not a text asset.
        if (!text) {
            Core::Debugger::LogWarning("PropConfigLoader: no asset \"property\"");
            done = true;
            return;
        }
        const std::string& bytes = text->bytes();
        ParseBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    });
}

void PropConfigLoader::ReLoad(Core::AssetManager& assets) {
    // ParseBytes does not empty the slots itself; without this, rows dropped from the new table
    // would linger and the repeated ones be reported as duplicates.
    _propConfigs = {};
    Load(assets);
}

const PropConfig::Slots& PropConfigLoader::propConfigs() const {
    // A stale table is still handed out here, whereas PropSorted withholds its list.
    if (confVer_ != Core::ConfigManager::confVer())
        Engine::EngineLog::Write(Engine::LogType::Info, std::string(kStale));
    return _propConfigs;
}

const std::vector<PropConfig::Row>* PropConfigLoader::PropSorted() const {
    if (confVer_ != Core::ConfigManager::confVer()) {
        Core::Debugger::LogError(std::string(kStale));
        return nullptr;
    }
    return &propsorts;
}

} // namespace Vek::Module::Props
