#pragma once
// The home city's service: it mirrors the server's structure list, counts build,
// production and gold-window time once a second between lists, starts upgrades,
// speed-ups and collections, grants structures locally when the lord level or a
// first campaign clear reaches them, and keeps the bubbles, hidden menus, red
// points, image variants and the seasonal decoration that other features set.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "player/city/CityTableRows.h"
#include "player/city/ImperialCityModel.h"
#include "player/city/ImperialCitySignals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class UserData;
class UserLevelChangeSignal;
class PassDaySignal;
namespace PB {
class ConstVarsConfig;
class S_Manor_Info_0x150;
class S_Manor_UpLevelRes_0x152;
class S_Manor_CollectRes_0x153;
class S_Manor_InstantUpLevelRes_0x154;
class S_Anniversary_Info_0x1035;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::ImperialCity {

class ImperialCityService : public Core::IModel {
public:
    // Constants of the constant table.
    static constexpr std::int32_t kMaxStaminaConst = 20;
    static constexpr std::int32_t kSpeedUpUnitPriceConst = 67;
    static constexpr std::int32_t kSpeedUpUnitTimeConst = 68;
    static constexpr std::int32_t kStructure20ImageLevelConst = 1637;
    static constexpr std::int32_t kSolarTermLevelConst = 1912;
    // The day-change value that carries the anniversary word.
    static constexpr std::size_t kDailyAnniversaryIndex = 33;

    static Core::Hook<ImperialCityService*> instance;

    ImperialCityService();
    ~ImperialCityService() override;
    ImperialCityService(const ImperialCityService&) = delete;
    ImperialCityService& operator=(const ImperialCityService&) = delete;

    // Collaborators: Inject takes the context's, the wiring (or a test) sets the rest.
    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    UI::MenuManager* menuManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    // The time manager's once-a-second hooks. The records' steps run from the service's
    // own list, which takes one hook there; logout drops that hook, and the next
    // structure list adds it again.
    Engine::Signal<>* tick = nullptr;
    // The server's time in Unix seconds.
    Core::Hook<std::uint32_t()> serverNow{"ImperialCityService.serverNow"};
    // The VIP row of the player's level; none before the account exists.
    Core::Hook<const Core::PB::VipConfig*()> currentVip{"ImperialCityService.currentVip"};
    // Whether the campaign knows the level id; none without a campaign service.
    Core::Hook<bool(std::int32_t levelId)> dungeonLevelExists{"ImperialCityService.dungeonLevelExists"};
    // System messages (id, arguments): the message manager unless a caller plugs its own.
    Core::Hook<void(int id, std::vector<std::string> args)> showMessage{"ImperialCityService.showMessage"};

    std::shared_ptr<Core::UserLevelChangeSignal> userLevelChangeSignal;
    std::shared_ptr<DungeonLevelPassSignal> dungeonLevelPassSignal;
    std::shared_ptr<AssembleChangeSignal> assembleChangeSignal;
    std::shared_ptr<ImperialCityRedPointSignal> imperialCityRedPointSignal;
    std::shared_ptr<ImperialCityStructureImageChangeSignal> imperialCityStructureImageChangeSignal;
    std::shared_ptr<Core::PassDaySignal> passDaySignal;
    std::shared_ptr<ImperialCityInitSignal> initSignal;
    std::shared_ptr<ImperialCityStructureVOChangeSignal> voChangeSignal;
    std::shared_ptr<ImperialCityUpLevelResSignal> upLevelResSignal;
    std::shared_ptr<ImperialCityCollectResSignal> collectResSignal;
    std::shared_ptr<ImperialCityStructureActivateSignal> activateSignal;

    void Inject(Engine::Injector& injector);

    // IModel
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    ImperialCityModel& Model() { return *model_; }

    std::shared_ptr<InfoTable> InfoConfigSet();
    std::shared_ptr<LevelTable> LevelConfigSet();
    std::shared_ptr<SolarTermsTable> SolarTermsConfigSet();
    std::shared_ptr<Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>> ConstvarConfigset();

    ImperialCityStructureVO* GetStructureVO(std::int32_t id) const { return model_->Find(id); }
    const LevelConfig* GetLevelConfig(std::int32_t typeId, std::int32_t level);
    std::int32_t MainPalaceLevel() const { return LevelOf(0); }
    std::int32_t BarrackLevel() const { return LevelOf(7); }
    std::int32_t StudFarmLevel() const { return LevelOf(8); }
    std::vector<const LevelConfig*> MainPalaceConfigsBySorted();
    std::int32_t GetMainPalaceConfigLevel(std::int32_t lordLevel);
    bool IsCanUpLevel() const;
    std::int32_t GetSpeedUpTotalPrice(std::int32_t id);
    std::int32_t SpeedUpUnitPrice();
    std::int32_t SpeedUpUnitTime();
    std::int32_t MaxStamina();
    bool IsStructureCanCollect(std::int32_t id) const;
    bool IsStructureBuilding(std::int32_t id) const;
    std::int32_t LordLevel() const;

    void OpenImperialCityUpLevel(std::int32_t id);
    void SendManorUpLevel(std::int32_t id);
    void SendManorCollect(std::int32_t id);
    void SendInstantUpLevel(std::int32_t id);
    void UpLevelStructure(std::int32_t id);
    void SetStructureBubble(std::int32_t id, std::int32_t menuId, const std::string& asset,
                            std::int32_t priority);
    void AddStructureHideMenu(std::int32_t menuId);
    void RemoveStructureHideMenu(std::int32_t menuId);
    void ChangeStructureImage(std::int32_t id, std::int32_t imageId);
    void SetSolarTerm();
    void OnSetRedPoint(std::int32_t menuId, bool show);

    // Handlers (public so that tests and scripts reach them as the server would).
    void OnManorInfo(const Core::PB::S_Manor_Info_0x150& message);
    void OnUpLevelRes(const Core::PB::S_Manor_UpLevelRes_0x152& message);
    void OnCollectRes(const Core::PB::S_Manor_CollectRes_0x153& message);
    void OnInstantUpLevelRes(const Core::PB::S_Manor_InstantUpLevelRes_0x154& message);
    void OnAnniversaryInfo(const Core::PB::S_Anniversary_Info_0x1035& message);
    void OnUserLevelChange(std::int32_t oldLevel, std::int32_t newLevel);
    void OnDungeonLevelPass(std::int32_t levelId);
    void OnAssembleChange(std::int32_t first, std::int32_t second);
    void OnPassDay(const std::vector<std::uint64_t>& counters);

private:
    std::int32_t LevelOf(std::int32_t id) const;
    std::int32_t ConstFirst(std::int32_t id);
    std::unique_ptr<ImperialCityStructureVO> NewRecord(std::int32_t id, const InfoConfig* info);
    void LookUpLevelRows(ImperialCityStructureVO& vo);
    // Raises a finished build by one level; `messageFirst` shows message 202 before the signals.
    void RaiseLevel(ImperialCityStructureVO& vo, bool messageFirst);
    void Activate(const std::function<bool(const InfoConfig&)>& opens);
    void ApplyAnniversary(std::uint32_t data);
    void StopRecords();
    void Subscribe();
    void Unsubscribe();
    void Message(int id, std::vector<std::string> args);
    // Puts the service's entry on the time manager's list unless it is there.
    void EnsureTicking();

    // Before the model: the records take their steps off it when they go.
    SecondTick ownTick_;
    std::unique_ptr<ImperialCityModel> model_;
    Core::InitState status_ = Core::InitState::None;
    std::int32_t bubbleSetIdx_ = 0;
    // The last counts of possible assemblies and breakable equipment: the forge's bubble
    // needs the structure's server state, which a new structure list replaces.
    std::optional<std::pair<std::int32_t, std::int32_t>> assembleCounts_;
    std::shared_ptr<InfoTable> infoTable_;
    std::shared_ptr<LevelTable> levelTable_;
    std::shared_ptr<SolarTermsTable> solarTable_;
    std::shared_ptr<Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>> constTable_;
    std::vector<std::function<void()>> unsubscribe_;
    // Held by the entry on the time manager's list: a use count of 1 means it is gone.
    std::shared_ptr<int> tickBeacon_ = std::make_shared<int>(0);
    // Expires with the service, so an entry left on the list does nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace Vek::Module::ImperialCity
