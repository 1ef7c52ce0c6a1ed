#pragma once
// Loads the configuration bundle once, keeps every table's blob as bytes, and turns
// a blob into a keyed table only when a feature first asks for it by row class.
//
//   auto consts = ConfigManager::instance->GetConfig<std::int32_t, PB::ConstVarsConfig>();
//   if (consts) if (const auto* row = (*consts)[602]) ...
//
// Features keep the tables they obtain; a table outlives a renewed registry for as
// long as someone holds it (and then reports itself stale on lookups).
//
// Tables are registered under their row class's full name ("Vek.Core.Exp"). Each
// subsystem adds its tables through a registrar (AddRegistrar) that CollectConfigs
// runs after this subsystem's own. A blob that repeats a key or does not decode is
// logged once; its table is marked failed and answers empty from then on.

#include "core/Hook.h"
#include "core/InitState.h"
#include "data/config/ConfigBundle.h"
#include "data/config/ConfigSet.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Vek::Core {

class ConfigManager : public Engine::Component {
public:
    // Loads an asset by list name and calls back with the name and the asset, or
    // nothing on failure (the asset manager's Load).
    using AssetLoader =
        std::function<void(const std::string& name, bool isResourceAsync,
                           std::function<void(const std::string&, Engine::AssetPtr)> callback)>;
    using Registrar = void (*)(ConfigManager& manager);

    static Core::Hook<ConfigManager*> instance;
    // The load counter: raised by one whenever a bundle load completes, found or not.
    static std::int32_t confVer() { return ConfigTableBase::CurrentLoad(); }

    ConfigManager();
    ~ConfigManager() override;

    std::string_view TypeName() const override { return "ConfigManager"; }

    // Wiring, set by the start-up code (or by tests).
    AssetLoader assetLoader;
    Core::Hook<bool()> isNostalgic{"ConfigManager.isNostalgic"};
    // Receives the attribute-value pool's blobs when a bundle arrives, and an empty
    // list on Cleanup.
    Core::Hook<void(std::vector<PB::Bytes>)> propsPool{"ConfigManager.propsPool"};

    // Tables of later subsystems; run by every CollectConfigs in the order added.
    static void AddRegistrar(Registrar registrar);

    void Initialize();
    void CollectConfigs();
    void LoadConfig();
    // The bundle's load callback.
    void parseBinary(const std::string& assetName, const Engine::AssetPtr& asset);

    InitState Status() const { return status_; }
    void Cleanup();
    void Logout() {}

    // Registers an empty keyed table of row class T; parsed on its first request.
    template <class T>
    void Register() {
        configs_.insert_or_assign(std::string(ConfigRow<T>::fullName),
                                  std::make_shared<ConfigSet<typename ConfigRow<T>::Key, T>>());
    }
    // Registers a table with its own loader; T names itself with a static `fullName`.
    template <class T>
    void RegisterCustom() {
        static_assert(std::is_base_of_v<IConfig, T>);
        configs_.insert_or_assign(std::string(T::fullName), std::make_shared<T>());
    }
    bool IsRegistered(std::string_view fullName) const { return configs_.find(fullName) != configs_.end(); }
    std::size_t RegisteredCount() const { return configs_.size(); }
    // A registered table: its row class's full name and the name of its blob.
    struct RegisteredTable {
        std::string_view fullName;
        std::string_view assetName;
    };
    // Every registered table, in full-name order.
    std::vector<RegisteredTable> RegisteredTables() const;
    // Parses the registered table of that name from the loaded bundle, as its first
    // GetConfig or GetCustomConfig does, for a caller that knows the table only by its
    // name; false when no bundle is loaded or no table has the name.
    bool RequestRegistered(std::string_view fullName);

    // The table of rows T keyed by K, parsed on first request; null while no bundle
    // is loaded (or when T's name is registered for another kind of table).
    template <class K, IKey<K> T>
    std::shared_ptr<ConfigSet<K, T>> GetConfig() {
        if (!infoList_) return nullptr;
        auto it = configs_.find(ConfigRow<T>::fullName);
        if (it == configs_.end()) {
            auto table = std::make_shared<ConfigSet<K, T>>();
            Fill(*table);
            configs_.emplace(std::string(ConfigRow<T>::fullName), table);
            return table;
        }
        auto table = std::dynamic_pointer_cast<ConfigSet<K, T>>(it->second);
        if (table == nullptr) {
            ReportWrongKind(ConfigRow<T>::fullName);
            return nullptr;
        }
        if (!table->Done() && !table->Failed()) Fill(*table);
        return table;
    }

    template <class T>
    std::shared_ptr<T> GetCustomConfig() {
        if (!infoList_) return nullptr;
        auto it = configs_.find(T::fullName);
        if (it == configs_.end()) {
            it = configs_.emplace(std::string(T::fullName), std::make_shared<T>()).first;
        }
        auto table = std::dynamic_pointer_cast<T>(it->second);
        if (table == nullptr) {
            ReportWrongKind(T::fullName);
            return nullptr;
        }
        if (!table->Done()) FillCustom(*table);
        return table;
    }

protected:
    void Awake() override;

private:
    void Fill(ConfigTableBase& table);
    void FillCustom(IConfig& table);
    // Drops the blob `assetName` from the bundle once `parsed` has read it, unless another
    // registered table still waits to be parsed from the same blob (two row classes may
    // read one blob: the scripts' smaller row of a table beside the table's own).
    void Release(const ISustain& parsed, std::string_view assetName);
    static void ReportWrongKind(std::string_view fullName);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    InitState status_ = InitState::None;
    std::unordered_map<std::string, std::shared_ptr<ISustain>, NameHash, std::equal_to<>> configs_;
    std::unique_ptr<ConfigBundle> infoList_;
};

} // namespace Vek::Core
