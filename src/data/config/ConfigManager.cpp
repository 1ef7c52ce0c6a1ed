/*
 * Registers tables, loads the bundle that holds their blobs, and parses a blob when its table is
 * first requested. Initialize runs CollectConfigs and then LoadConfig, whose callback parseBinary
 * decodes the asset into infoList_. Later requests reach Fill or FillCustom, which look up the
 * blob, let the table parse it, release it and stamp the table with the load counter. configs_
 * shares ownership of the tables with the features holding them, while infoList_ alone owns the
 * unread blobs, so a first parse needs both a loaded bundle and a blob still in it.
 */
#include "data/config/ConfigManager.h"

#include "core/Debugger.h"
#include "data/config/DataConfigRows.h"
#include "engine/log/EngineLog.h"
#include "engine/time/Time.h"
#include "proto/Codec.h"
#include "proto/ConfigInfoList.h"

#include <algorithm>
#include <cmath>

namespace Vek::Core {

using Engine::EngineLog;
using Engine::LogType;

Core::Hook<ConfigManager*> ConfigManager::instance{"ConfigManager.instance"};

namespace {
std::vector<ConfigManager::Registrar>& Registrars() {
    static std::vector<ConfigManager::Registrar> registrars;
    return registrars;
}
} // namespace

ConfigManager::ConfigManager() { instance = this; }

ConfigManager::~ConfigManager() {
    // A manager constructed later may have taken the slot already; its pointer must survive this
    // one's end.
    if (instance == this) instance = nullptr;
}

void ConfigManager::Awake() {
    std::string line = "ConfigManager Awake ===> " + std::to_string(Engine::Time::RealtimeSinceStartup());
    Debugger::Log(line);
    Debugger::Log(line);
}

void ConfigManager::AddRegistrar(Registrar registrar) {
    auto& all = Registrars();
    if (std::find(all.begin(), all.end(), registrar) == all.end()) all.push_back(registrar);
}

void ConfigManager::Initialize() {
    status_ = InitState::Init;
    CollectConfigs();
    LoadConfig();
}

void ConfigManager::CollectConfigs() {
    // Features holding old tables keep them alive; the registry starts over with empty ones.
    // Registrars run last, so a registration under a name already present replaces it.
    configs_.clear();
    RegisterDataConfigs(*this);
    for (Registrar registrar : Registrars()) registrar(*this);
}

void ConfigManager::LoadConfig() {
    status_ = InitState::Init;
    bool nostalgic = isNostalgic && isNostalgic();
    EngineLog::Write(LogType::Info, std::string("加载") + (nostalgic ? "怀旧服" : "经典服") + "配置");
    std::string assetName = nostalgic ? "config_nostalgic" : "config";
    // The callback captures this, so the manager must outlive a pending load.
    auto callback = [this](const std::string& name, Engine::AssetPtr asset) { parseBinary(name, asset); };
    if (!assetLoader) {
        // Without a loader the callback still runs, with no asset, so the status reaches Inited.
        callback(assetName, nullptr);
        return;
    }
    assetLoader(assetName, false, callback);
}

void ConfigManager::parseBinary(const std::string& assetName, const Engine::AssetPtr& asset) {
    auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
    // Null for a missing asset and for one of another type. In both cases infoList_ keeps what it
    // held.
    if (!text) {
        EngineLog::Write(LogType::Error, "config is null");
    } else {
        const std::string& bytes = text->bytes();
        PB::ConfigInfoList list;
        auto result = PB::Decode(list, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        if (!result) {
            // A damaged bundle counts as a missing one: no tables, start-up goes on.
            EngineLog::Write(LogType::Error, "config is null: the bundle " + assetName +
                                                 " does not decode (" +
                                                 std::string(PB::DecodeErrorText(result.error)) + ")");
        } else {
            infoList_ = std::make_unique<ConfigBundle>(std::move(list));
            if (propsPool) propsPool(infoList_->TakeProps());
        }
    }
    ++ConfigTableBase::currentLoad_;
    status_ = InitState::Inited;
}

void ConfigManager::Cleanup() {
    configs_.clear();
    infoList_.reset();
    if (propsPool) propsPool({});
    status_ = InitState::None;
}

std::vector<ConfigManager::RegisteredTable> ConfigManager::RegisteredTables() const {
    std::vector<RegisteredTable> tables;
    tables.reserve(configs_.size());
    // The fullName views point at the map's own keys and hold only while the entries stay
    // registered.
    for (const auto& [name, entry] : configs_) {
        const auto* table = dynamic_cast<const ConfigTableBase*>(entry.get());
        const auto* custom = dynamic_cast<const IConfig*>(entry.get());
        tables.push_back({name, table    ? table->assetName()
                                : custom ? custom->assetName()
                                         : std::string_view()});
    }
    std::sort(tables.begin(), tables.end(),
              [](const RegisteredTable& a, const RegisteredTable& b) { return a.fullName < b.fullName; });
    return tables;
}

bool ConfigManager::RequestRegistered(std::string_view fullName) {
    const auto it = configs_.find(fullName);
    if (!infoList_ || it == configs_.end()) return false;
    if (auto* table = dynamic_cast<ConfigTableBase*>(it->second.get())) {
        if (!table->Done() && !table->Failed()) Fill(*table);
    } else if (auto* custom = dynamic_cast<IConfig*>(it->second.get())) {
        if (!custom->Done()) FillCustom(*custom);
    }
    return true;
}

void ConfigManager::Fill(ConfigTableBase& table) {
    const PB::ConfigInfo* info = infoList_->findInfo(table.assetName());
    // Without a blob the table is neither parsed nor marked failed, so the next request looks
    // again.
    if (info == nullptr) return;
    ParseResult result = table.ParseBinary(info);
    if (result == ParseResult::DuplicateKey || result == ParseResult::Undecodable) {
        // Logged once: the table answers empty from now on instead of failing at
        // every request.
        table.MarkFailed();
        EngineLog::Write(LogType::Error,
                         std::string("config table ") + std::string(table.FullName()) + " (blob " +
                             std::string(table.assetName()) + ") " +
                             (result == ParseResult::DuplicateKey ? "repeats a key" : "does not decode") +
                             "; the table stays empty");
    }
    // Only after the parse, because info points into the bundle and Release may erase it. A failed
    // table gives up its blob too.
    Release(table, table.assetName());
    table.confVer = confVer();
}

void ConfigManager::FillCustom(IConfig& table) {
    const PB::ConfigInfo* info = infoList_->findInfo(table.assetName());
    if (info == nullptr) return;
    // A custom table returns no result to judge; its own Done decides whether a later request
    // parses again.
    table.ParseBinary(*info);
    Release(table, table.assetName());
    table.ConfVer(confVer());
}

namespace {
// Whether a registered table is still to be parsed from the blob `assetName`.
bool Awaits(const ISustain& entry, std::string_view assetName) {
    // A failed table no longer waits, or a blob it shares would never be released.
    if (const auto* table = dynamic_cast<const ConfigTableBase*>(&entry))
        return table->assetName() == assetName && !table->Done() && !table->Failed();
    const auto* custom = dynamic_cast<const IConfig*>(&entry);
    return custom && custom->assetName() == assetName && !custom->Done();
}
} // namespace

void ConfigManager::Release(const ISustain& parsed, std::string_view assetName) {
    // With two tables on one blob, the first parse finds the other waiting and keeps the bytes;
    // the second finds none and erases them. The parsed table is skipped by address, so it never
    // holds back its own blob.
    for (const auto& [name, entry] : configs_)
        if (entry.get() != &parsed && Awaits(*entry, assetName)) return;
    infoList_->deleteInfo(assetName);
}

void ConfigManager::ReportWrongKind(std::string_view fullName) {
    EngineLog::Write(LogType::Error, "Specified cast is not valid: " + std::string(fullName) +
                                         " is registered as another kind of table");
}

} // namespace Vek::Core
