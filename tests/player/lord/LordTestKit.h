#pragma once
// Shared pieces of the lord tests: a configuration manager over a small compiled
// constant table, and a scene with a virtual clock stepped in frames.

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "tools/contentc/ContentCompiler.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace Vek::Module::LordInfo::Testing {

// A configuration of one table of the core rows; `rows` is its JSON array of rows.
inline std::unique_ptr<Core::ConfigManager> TableConfig(const std::string& rowClass,
                                                        const std::string& rows) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vek_lord_const_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "const.json") << R"({"row": ")" << rowClass << R"(", "rows": )" << rows << "}";
    Tools::Content::ContentCompiler compiler(Core::DataConfigRowClasses());
    const Core::PB::Bytes bytes = compiler.CompileBundle({folder / "const.json"});
    std::filesystem::remove_all(folder);
    auto asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
    auto config = std::make_unique<Core::ConfigManager>();
    config->assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
    config->Initialize();
    return config;
}

inline std::unique_ptr<Core::ConfigManager> ConstantConfig(const std::string& rows) {
    return TableConfig("Vek.Core.ConstVarsConfig", rows);
}

class SceneClock {
public:
    SceneClock() : clock(Engine::Time::UseVirtualClock()), scene(std::make_unique<Engine::Scene>()) {
        scene->MakeActive();
    }
    void Seconds(double seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames) {
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
};

} // namespace Vek::Module::LordInfo::Testing
