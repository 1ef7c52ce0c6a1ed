/*
 * Loads three text assets through the loadText hook and publishes the parsed results. Initialize
 * starts all three loads; each callback stores its result, sets its own flag and calls Answered,
 * which reports Inited when the three flags are set, in whatever order they came. A shared
 * generation counter ties callbacks to the load that started them, and Cleanup advances it.
 */
#include "guide/data/DataManager.h"

#include "core/Debugger.h"

namespace Vek::Core {

DataManager::DataManager() { instance = this; }

DataManager::~DataManager() {
    // A newer manager may have taken the slot, and must not be cleared by an older one going away.
    if (instance == this) instance = nullptr;
}

void DataManager::SetColorData(std::optional<Utils::ColorData> data) {
    colorData = std::move(data);
    // An empty value clears colorData but leaves the colour utility's table as it was.
    if (colorData) Utils::ColorUtil::InitializeColorData(colorData);
}

void DataManager::Initialize() {
    instance = this;
    status_ = InitState::Init;
    // Cleared before the loads start, so a loader that answers at once is still counted.
    guideAnswered_ = scenarioAnswered_ = deviceAnswered_ = false;
    const int generation = ++*generation_;
    // The weak pointer fails to lock once the manager is destroyed, so a late callback returns
    // before touching its members.
    std::weak_ptr<int> alive = generation_;
    // Answers of a former load, or of a component that is gone, change nothing.
    const auto current = [alive, generation] {
        const auto known = alive.lock();
        return known && *known == generation;
    };
    if (!loadText) {
        Debugger::LogError("DataManager: no asset loader, the guide has no data");
        guideAnswered_ = scenarioAnswered_ = deviceAnswered_ = true;
        gameVar = readGameVarPref ? readGameVarPref(gameVar) : gameVar;
        Answered();
        return;
    }
    loadText(kGuideAsset, [this, current](const std::string& text) {
        if (!current()) return;
        std::string error;
        auto data = text.empty() ? std::nullopt : Module::NewbieGuide::ReadNewbieGuideData(text, error);
        if (!data) Debugger::LogError(std::string("DataManager: no ") + kGuideAsset + " " + error);
        newbieGuides =
            data ? std::make_shared<const Module::NewbieGuide::NewbieGuideData>(std::move(*data)) : nullptr;
        guideAnswered_ = true;
        Answered();
    });
    loadText(kScenarioAsset, [this, current](const std::string& text) {
        if (!current()) return;
        std::string error;
        auto data = text.empty() ? std::nullopt : Module::Scenarios::ReadScenariosData(text, error);
        if (!data) Debugger::LogError(std::string("DataManager: no ") + kScenarioAsset + " " + error);
        scenariosData =
            data ? std::make_shared<const Module::Scenarios::ScenariosData>(std::move(*data)) : nullptr;
        scenarioAnswered_ = true;
        Answered();
    });
    loadText(kDeviceAsset, [this, current](const std::string& text) {
        if (!current()) return;
        std::string error;
        const auto setting = text.empty() ? std::nullopt : ReadGameVarSetting(text, error);
        if (!setting) Debugger::LogWarning(std::string("DataManager: no ") + kDeviceAsset + " " + error);
        // Without a memoryMB hook the device counts as 0, which each android row with memoryM of
        // at least 1 covers.
        const int computed = setting ? TierOf(*setting, memoryMB ? memoryMB() : 0, gameVar) : gameVar;
        gameVar = readGameVarPref ? readGameVarPref(computed) : computed;
        deviceAnswered_ = true;
        Answered();
    });
}

void DataManager::Answered() {
    status_ = guideAnswered_ && scenarioAnswered_ && deviceAnswered_ ? InitState::Inited : InitState::Init;
}

void DataManager::Cleanup() {
    // If the running load has generation 1, this makes it 2 and its pending callbacks return
    // early.
    ++*generation_;
    status_ = InitState::None;
    scenariosData.reset();
    newbieGuides.reset();
}

void DataManager::ResetGameVar(int var) {
    if (var == gameVar) return;
    gameVar = var;
    if (writeGameVarPref) writeGameVarPref(var);
}

int DataManager::TierOf(const GameVarSetting& setting, int memory, int fallback) {
    int vars = fallback;
    // Row order matters. With android rows 4096 then 2048, a device of 2000 matches both and takes
    // the 2048 row; 3000 takes the 4096 row; 5000 keeps the fallback. The device field is a bit
    // mask, so 3 covers ios and android.
    for (const GameVarConfig& row : setting.configs)
        if ((row.device & GameDeviceEnum::android) != 0 && row.memoryM >= 1 && row.memoryM >= memory)
            vars = row.vars;
    return vars;
}

} // namespace Vek::Core
