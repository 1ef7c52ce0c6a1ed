#pragma once
// Holds the guide's data while the player is logged in: the guide rows, the scenarios
// and the device tiers, from which it derives the performance flags `gameVar` that
// the battle loader and the asset manager read. Loading finishes once all three
// assets have answered, loaded or not.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "guide/data/DailyState.h"
#include "guide/data/GuideData.h"
#include "ui/util/ColorUtil.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vek::Core {

class DataManager : public IModel {
public:
    static constexpr const char* kGuideAsset = "NewbieGuideData";
    static constexpr const char* kScenarioAsset = "ScenariosData";
    static constexpr const char* kDeviceAsset = "GameVarSetting";
    static constexpr const char* kGameVarPref = "game_var_setting";

    static inline Core::Hook<DataManager*> instance{"DataManager.instance"};
    // The daily board's update signal. Never destroyed: listeners may be torn down
    // after the program's statics.
    static inline Engine::Signal<DailyModel::DailyState>& dailyUpDate =
        *new Engine::Signal<DailyModel::DailyState>();

    DataManager();
    ~DataManager() override;

    // Loads a text asset by name; the answer is empty when the asset could not load.
    Core::Hook<void(const std::string& name, std::function<void(const std::string& text)> done)> loadText{
        "DataManager.loadText"};
    // The device's system memory in megabytes.
    Core::Hook<int()> memoryMB{"DataManager.memoryMB"};
    // The stored flags chosen in the settings panel (the computed value as default) and their store.
    Core::Hook<int(int computed)> readGameVarPref{"DataManager.readGameVarPref"};
    Core::Hook<void(int value)> writeGameVarPref{"DataManager.writeGameVarPref"};

    // The colour lists the scene gives the client; once set they are the colour
    // utility's table (quality, hero-quality and guide colours).
    std::optional<Utils::ColorData> colorData;
    void SetColorData(std::optional<Utils::ColorData> data);

    std::shared_ptr<const Module::NewbieGuide::NewbieGuideData> newbieGuides;
    std::shared_ptr<const Module::Scenarios::ScenariosData> scenariosData;
    int gameVar = 0;

    void Initialize() override;
    void Cleanup() override;
    void Logout() override { gameVar = 0; }
    InitState Status() const override { return status_; }

    // The flags of the settings panel; only a change is stored.
    void ResetGameVar(int var);

    // The tier of a device: the vars of the last android row whose memory is at least 1
    // and not below the device's; `fallback` when none matches.
    static int TierOf(const GameVarSetting& setting, int memoryMB, int fallback);

private:
    void Answered();

    InitState status_ = InitState::None;
    bool guideAnswered_ = false, scenarioAnswered_ = false, deviceAnswered_ = false;
    // Answers that arrive after a Cleanup or a later Initialize are dropped.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

} // namespace Vek::Core
