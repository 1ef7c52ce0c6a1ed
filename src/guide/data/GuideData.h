#pragma once
// The records of the guide's three data assets: the guide rows and automatic guides
// ("NewbieGuideData"), the scripted scenarios ("ScenariosData") and the device tiers
// ("GameVarSetting"). The assets are JSON texts; each reader checks its text and
// answers nothing, with the reason, for one it cannot use.

#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::NewbieGuide {

enum class TriggerType { GuideStep = 0, DungeonPass = 1, dungeonChapterOpen = 2 };
enum class CheckType { None = 0, Hero = 1, ImperialCityBuild = 2, ImperialCityBuildLevel = 3 };
enum class AutoGuideTriggerType { None = 0, HeroRebirth = 1 };

struct NewbieGuideConfig {
    int id = 0;
    int ScenariosId = 0;
    // Index of a scripted guide battle in the battle data; negative for none.
    int battleDataId = -1;
    TriggerType triggerType = TriggerType::GuideStep;
    int triggerId = 0;
    CheckType checkType = CheckType::None;
    std::string checkOpt;
    std::string name;
    // Menu ids: when given, the scenario starts once one of these windows is open.
    std::vector<int> waitforOpens;

    int CompareTo(const NewbieGuideConfig& other) const { return id - other.id; }
};

struct AutoGuideItemConfig {
    int id = 0;
    int preMenuId = 0;
    float time = 0.f;
};

struct AutoGuideConfig {
    int id = 0;
    std::string name;
    int functionOfOpen = 0;
    AutoGuideTriggerType trigger = AutoGuideTriggerType::None;
    std::vector<AutoGuideItemConfig> items;
};

struct NewbieGuideData {
    std::vector<NewbieGuideConfig> config;
    std::vector<AutoGuideConfig> autoConfig;
};

std::optional<NewbieGuideData> ReadNewbieGuideData(const std::string& text, std::string& error);

} // namespace Vek::Module::NewbieGuide

namespace Vek::Module::Scenarios {

enum class TriggerType { Level = 0, MenuId = 1, Manual = 2 };
enum class ScenarioType { Dialogue = 0, PanelGuide = 1, OpenMenu = 2, BackToImperialCity = 3, Invalid = 4 };
enum class CheckType {
    None = 0,
    Hero = 1,
    ImperialCityBuild = 2,
    ImperialCityBuildLevel = 3,
    BackToImperialCity = 4
};
enum class ScenarioId { Battle = 1000, Story = 2000 };

struct ScenarioItemConfig {
    int id = 0;
    std::string assetUrl;
    // Seconds before the step; an OpenMenu step holds its menu id here.
    float time = 0.f;
    std::string targetName;
    int colorId = 4;
    std::string dialogue;
    ScenarioType type = ScenarioType::Dialogue;
    int preMenuId = 0;
    bool isCoreStep = false;
    CheckType checkType = CheckType::None;
    std::string checkOpt;
    int forceOpenMenu = 0;
    std::string forceParameters;
    std::string audioClipKey;
};

struct ScenarioConfig {
    int id = 0;
    TriggerType triggerType = TriggerType::Level;
    std::vector<int> triggerIds;
    std::vector<ScenarioItemConfig> items;
};

struct ScenariosData {
    std::vector<ScenarioConfig> configs;
};

std::optional<ScenariosData> ReadScenariosData(const std::string& text, std::string& error);

} // namespace Vek::Module::Scenarios

namespace Vek::Core {

enum GameDeviceEnum { ios = 1, android = 2 };
enum GameVarType { rmBattleAudio = 1, rmBattleSoldier = 2, rmOptAvatar = 4, rmBattleEffect = 8 };

struct GameVarConfig {
    int id = 0;
    int memoryM = 0;
    int device = 0;
    int vars = 0;
};

struct GameVarSetting {
    std::vector<GameVarConfig> configs;
};

std::optional<GameVarSetting> ReadGameVarSetting(const std::string& text, std::string& error);

} // namespace Vek::Core
