#pragma once
// The campaign's one service: mirrors the server's campaign state into the model,
// sends the campaign requests of the windows, builds and starts a campaign battle when
// the server asks for one (battle type 1), answers what other features ask about
// campaign levels (unlock levels of 1000 and more, item-source links, the guide, the
// scripts' jump to a level), raises the campaign signals and keeps the yellow mark on
// the campaign's menu button.
//
// Server numbers index lists only after a check: a grade the model does not hold, a
// chapter 0 or past a grade's lists is logged and skipped.

#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "items/core/ItemSignals.h"
#include "pve/campaign/DungeonModel.h"
#include "pve/campaign/DungeonSignals.h"
#include "pve/campaign/DungeonTables.h"
#include "ui/framework/MenuType.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class ConfigManager;
class PacketManager;
class PassDaySignal;
class ScenariosStateChange;
class UserData;
class UserLevelChangeSignal;
namespace PB {
class S_Battle_Request_0x210;
class S_Dungeon_BuyCount_0x104;
class S_Dungeon_ChapterGiftRes_0x105;
class S_Dungeon_ChapterInfo_0x100;
class S_Dungeon_LevelInfo_0x101;
class S_Dungeon_LevelPass_0x102;
class S_Dungeon_WipeAllAward_0x106;
class S_Dungeon_WipeAward_0x103;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::MainUI {
class MenuButtonMarkSignal;
}
namespace Vek::Module::Battle {
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::Dungeon {

// What the campaign asks of the window manager and the item factory. Unset ports do
// nothing (the item port: no items).
struct DungeonPorts {
    Core::Hook<void(int id)> showSysmsg{"DungeonPorts.showSysmsg"};
    // Opens a menu; the level map window gets the jumped-to level as its one parameter.
    Core::Hook<void(int menuId, std::vector<int> parameters)> openMenu{"DungeonPorts.openMenu"};
    Core::Hook<void(int menuId)> closeMenu{"DungeonPorts.closeMenu"};
    // Adds the module of `heldMenu` to the local lock targets of `holderMenu`'s module.
    Core::Hook<void(int holderMenu, int heldMenu)> lockMenuBehind{"DungeonPorts.lockMenuBehind"};
    Core::Hook<Inventory::ItemPtr(std::uint64_t word)> makeItem{"DungeonPorts.makeItem"};
    Core::Hook<void(std::function<void()> call, float seconds)> delay{"DungeonPorts.delay"};
};

class DungeonService : public Core::IModel {
public:
    static constexpr int kDungeonBattleType = 1;
    static constexpr std::size_t kBuckets = 10;
    static constexpr std::size_t kEpicDailyEntry = 18;
    static constexpr int kChapterMenu = static_cast<int>(UI::MenuType::DungeonChapter);
    static constexpr int kLevelMenu = static_cast<int>(UI::MenuType::DungeonLevel);
    static constexpr int kBuyMenu = static_cast<int>(UI::MenuType::DungeonBuy);
    static constexpr int kLevelUpMenu = static_cast<int>(UI::MenuType::LevelUpView);
    // A sweep without its result this long after the request (the network gives up
    // after 5 s without traffic) has ended without one.
    static constexpr float kSweepWaitSeconds = 8.0f;

    // Code without injection reaches the service here (the unlock test, the scripts, the guide).
    static inline Core::Hook<DungeonService*> instance{"DungeonService.instance"};

    DungeonService();
    ~DungeonService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Battle::BattleManager* battleManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Core::ScenariosStateChange> scenariosStateChange;
    std::shared_ptr<Core::PassDaySignal> passDaySignal;
    std::shared_ptr<Core::UserLevelChangeSignal> userLevelChangeSignal;
    std::shared_ptr<DungeonLevelPassSignal> levelPassSignal;
    std::shared_ptr<DungeonChapterPassSignal> chapterPassSignal;
    std::shared_ptr<DungeonChapterPassDeferSignal> chapterPassDeferSignal;
    std::shared_ptr<DungeonStarCountChangeSignal> starCountChangeSignal;
    std::shared_ptr<DungeonChapterUpdateSignal> chapterUpdateSignal;
    // Raised by no campaign code; the level map window redraws on it.
    std::shared_ptr<DungeonLevelUpdateSignal> levelUpdateSignal;
    std::shared_ptr<DungeonWipeResultSignal> wipeResultSignal;
    // Raised by a sweep window's result cell when its pop-in is over.
    std::shared_ptr<DungeonWipeCellTweenFinishSignal> wipeCellTweenFinishSignal;
    std::shared_ptr<DungeonBuySignal> buySignal;
    // A currency changed; the level window follows stamina.
    std::shared_ptr<Inventory::CurrencyChangeSignal> currencyChangeSignal;
    std::shared_ptr<DungeonRewardResultSginal> rewardResultSignal;
    std::shared_ptr<MainUI::MenuButtonMarkSignal> menuButtonMarkSignal;
    DungeonPorts ports;
    // The tables, fetched from the configuration manager on first use when not set.
    std::shared_ptr<Core::ConstVarsTable> constVars;
    std::shared_ptr<DungeonChapterConfigSet> chapterConfigs;
    std::shared_ptr<DungeonLevelConfigSet> levelConfigs;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    DungeonModel& Model() { return model_; }
    const DungeonModel& Model() const { return model_; }

    // Requests; each returns at once, the reply comes through its handler.
    void SendDungeonLevelInfo(std::uint32_t chapter, std::uint32_t grade);
    void SendDungeonLevelInfo(std::uint32_t chapter, std::uint32_t grade, std::uint32_t levelId);
    void SendDungeonLevelPass(std::uint32_t levelId, std::uint32_t passType);
    void SendDungeonWipe(std::uint32_t levelId, std::uint32_t passType, std::uint32_t count);
    void SendDungeonBuyCount(std::uint32_t levelId, std::uint32_t count);
    void SendGetChapterReward(std::uint32_t grade, std::uint32_t chapterId);
    void SendDungeonWipeAll();

    bool CheckDungeonLevelPass(int levelId) const;
    bool CheckDungeonChapterOpen(int levelId) const;
    bool CheckDungeonLevelOpen(int levelId) const;
    bool CheckDungeonChapterPass(int chapterId, int grade) const;
    // True when the request for the level's chapter was sent.
    bool OpenSpecifyDungeonLevel(int levelId);

    // The tables, fetched on first use and dropped by the clean-up.
    DungeonLevelConfigSet* LevelConfigSet();
    const DungeonChapterConfig* ChapterConfigSet(int grade, int chapterId);
    const DungeonLevelConfig* LevelConfig(int levelId);
    using ChapterBucket = std::array<std::vector<const DungeonChapterConfig*>, kBuckets>;
    using LevelBucket = std::array<std::vector<const DungeonLevelConfig*>, kBuckets>;
    // Slot g: the rows of grade g sorted by id; empty when the grade has none.
    const ChapterBucket& ChapterConfigBucket();
    const LevelBucket& LevelConfigBucket();
    const std::vector<const DungeonChapterConfig*>& ChapterOfPower(std::size_t grade);
    const std::vector<const DungeonLevelConfig*>& LevelOfPower(std::size_t grade);
    int MaxNormalLevelIdInConfig();
    // Constant 391: the grade's daily challenge cap (below 1: none); 390: the grade's name.
    int GradeCap(std::size_t grade);
    // The constant table, fetched on first use.
    Core::ConstVars Consts();
    std::string GradeName(std::size_t grade);

    // Message handlers, registered at set-up.
    void OnChapterInfo(const Core::PB::S_Dungeon_ChapterInfo_0x100& message);
    void OnLevelInfo(const Core::PB::S_Dungeon_LevelInfo_0x101& message);
    void OnLevelPass(const Core::PB::S_Dungeon_LevelPass_0x102& message);
    void OnWipeAward(const Core::PB::S_Dungeon_WipeAward_0x103& message);
    void OnBuyCount(const Core::PB::S_Dungeon_BuyCount_0x104& message);
    void OnChapterGift(const Core::PB::S_Dungeon_ChapterGiftRes_0x105& message);
    void OnWipeAllAward(const Core::PB::S_Dungeon_WipeAllAward_0x106& message);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void OnPassDay(const std::vector<std::uint64_t>& data);
    void OnScenarioState(int state);
    void UpdateMenuButtonMark();

    // A sweep request that ended without a sweep result (refused, timed out): the sweep
    // window must not stay locked.
    Engine::Signal<> wipeRequestEnded;

private:
    DungeonGrade BuildGrade(std::size_t grade, const Core::PB::S_Dungeon_ChapterInfo_0x100& message);
    DungeonGrade* GradeOfLevel(int levelId, const char* where);
    void ShowSysmsg(int id);

    Core::InitState status_ = Core::InitState::None;
    DungeonModel model_;
    std::unique_ptr<ChapterBucket> chapterBucket_;
    std::unique_ptr<LevelBucket> levelBucket_;
    std::vector<Engine::Subscription> listeners_;
    // Started battles: the battle queue holds them by address until they exit, so they
    // are dropped only at a later request.
    struct HeldBattle {
        std::shared_ptr<Battle::BattleVO> battle;
        std::shared_ptr<bool> exited;
    };
    std::vector<HeldBattle> battles_;
    // The sweep request in flight (0: none) and its number, so a late check knows it.
    std::uint32_t sweepAwaited_ = 0;
    std::uint32_t sweepSerial_ = 0;
};

} // namespace Vek::Module::Dungeon
