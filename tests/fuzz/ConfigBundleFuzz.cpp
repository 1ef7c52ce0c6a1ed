// The configuration bundle: its list of table blobs, indexed, and every table this
// library registers filled from them (the tables of all the folders, one blob each,
// are the configtables target's).

#include "FuzzKit.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"

using namespace Vek::Core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    ConfigManager manager;
    manager.CollectConfigs();
    manager.parseBinary("config", std::make_shared<Vek::Engine::TextAsset>(
                                      "config", std::string(Vek::Fuzz::Text(data, size))));
    for (const ConfigManager::RegisteredTable& table : manager.RegisteredTables())
        manager.RequestRegistered(table.fullName);
    return 0;
}
