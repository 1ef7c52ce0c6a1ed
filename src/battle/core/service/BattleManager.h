#pragma once
// The battle service: the entry of the battle core. It owns the battle data bundle,
// loading the edition's bundle when the data initialisation starts it, gives the
// battle context the bundle and the battle-type table, and clears the context when
// the player leaves.

#include "battle/core/record/IBattleManager.h"
#include "battle/core/scene/BattleTemplate.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
class Injector;
} // namespace Vek::Engine

namespace Vek::Core::PB {
class C_Battle_End_0x211;
class C_Battle_ReplaySave_0x212;
class CommonBattleHeroAttr;
class CommonMasterAttr;
class S_Battle_ReplayLoad_0x212;
class S_Battle_Request_0x210;
} // namespace Vek::Core::PB

namespace Vek::Core {
class AssetManager;
class ConfigManager;
class PacketManager;
class PersistService;
} // namespace Vek::Core

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Core::PB {
class BattlePreviewConfig;
class MinionCardsConfig;
class BattleTypeConfig;
} // namespace Vek::Core::PB

namespace Vek::Module::Battle {

class BattleData;
class EffectData;
class EffectEntry;
enum class EffectKind : int;
class LibraryData;
class BattleLootVO;
class BattleModel;
class BattleSession;
class FormationData;
class HeroInfo;
class HeroData;
class HeroPropValues;
class MasterData;
class ReliefData;
class SoldierData;
class TroopData;
struct BuiltBattle;
class HeroAI;
class HitVO;
class Legion;
class LegionData;
class UnitAI;

// What the statistics of a battle count per unit.
enum class DamageValueType : int { Attack = 0, Heal = 1, TakeDamage = 2 };
class BundleProvider;

// The battle state other parts follow; each change is announced by BattleStateChange.
enum class BattleWorldState : int {
    Invalid = 0,
    Loading = 1,
    Started = 2,
    BattleEnd = 3,
    Result = 4,
    Completed = 5,
    Exit_1 = 6,
    Exit = 7,
};

class BattleManager : public Core::IModel, public IBattleManager {
public:
    BattleManager();
    ~BattleManager() override;

    static Core::Hook<BattleManager*> instance;
    // The bundle's battle version, copied when the bundle arrives.
    static int battle_version;

    Core::AssetManager* assetManager = nullptr;
    // The configuration tables: the minion card rows.
    Core::ConfigManager* configManager = nullptr;
    Core::PacketManager* packetManager = nullptr;
    BattleModel* battleModel = nullptr;
    std::shared_ptr<BundleProvider> _bundleprov;
    // The content's edition: the nostalgic one loads its own bundle.
    Core::Hook<bool()> isNostalgic{"BattleManager.isNostalgic"};

    void Inject(Engine::Injector& injector);

    // Loads the bundle; Inited once the asset has answered, loaded or not.
    void Initialize() override;
    // Drops the bundle and the battle-type table from the battle context and clears it.
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    BundleProvider* bundleProv() const { return _bundleprov.get(); }
    // The bundle's own battle data: its side-A legion is the template of the speed, the lord
    // and the library of every side built here, and it is the quick test battle's data.
    // Battles copy it before they change it. None without a bundle.
    BattleData* quickBattleData() const;

    // The battle window's menu row; its module is the one a battle record registers as.
    static constexpr int kBattleMenuId = static_cast<int>(UI::MenuType::BattleUI);
    // A new battle record of the type, registered at once as the battle window's module,
    // on top of the module stack and holding the global lock.
    std::shared_ptr<BattleVO> _CreateBattleVO(int battleType, bool isReplay = false);
    // The same for the game server's request: its number, type, experience and auto-play
    // condition, the request kept on the record.
    std::shared_ptr<BattleVO> _CreateBattleVO(std::shared_ptr<const Core::PB::S_Battle_Request_0x210> msg);
    using HeroInfos = std::vector<std::shared_ptr<HeroInfo>>;
    // Lookups in the bundle; nothing without a bundle or for a missing id.
    LegionData* GetLegionData(int legionId) const;
    ReliefData* GetReliefData(int id) const;
    FormationData* GetFormationData(int formationId) const;
    // A copy of the troop data of a hero id; a missing one is logged.
    std::unique_ptr<TroopData> GetTroopData(int heroId) const;
    HeroData* GetHeroData(int heroId) const;
    // The effect entries of the optional data of an id (none for an id of 0 or less).
    std::vector<EffectEntry>* GetOptionalData(int id) const;
    // The first effect of the optional data's entries of that kind.
    EffectData* GetEffectDataFromOptional(EffectKind kind, int optionalId) const;
    // Packed attribute words as values; a word without an attribute row, or of value 0, gives none.
    static void ParseProps(const std::vector<std::uint64_t>& words, HeroPropValues& into);
    // Hero objects of a bundle legion's troops at a level, for features' own displays.
    HeroInfos GetLegionHeroList(int legionId, int level) const;
    // Hero objects of server hero records (their attributes) at a level.
    static HeroInfos ParseLegionHeroes(const std::vector<Core::PB::CommonBattleHeroAttr>& records, int level);
    // The attribute values of each record, logged with its hero key.
    static std::vector<HeroPropValues> ParseLegionProps(
        const std::vector<Core::PB::CommonBattleHeroAttr>& records);
    // The bundle's legion of each id, in order; a missing one leaves its slot empty.
    std::vector<LegionData*> GetNPCLegions(const std::vector<int>& legionIds) const;
    // The minion card row of a packed minion word (its low 8 bits); none for 0 or a missing row.
    const Core::PB::MinionCardsConfig* MinionCard(std::uint64_t minion) const;
    // The bundle's new soldier of a minion word, through its card row's bundle id.
    SoldierData* NewSoldierOf(std::uint64_t minion) const;

    // The server's hero records in the order a side takes them.
    using HeroAttrs = std::vector<const Core::PB::CommonBattleHeroAttr*>;
    static HeroAttrs SortedHeroAttrs(const std::vector<Core::PB::CommonBattleHeroAttr>& records);
    // The records in the order they came (a replay's order is the battle's).
    static HeroAttrs Recorded(const std::vector<Core::PB::CommonBattleHeroAttr>& records);
    // A copy of the template lord with the record's skills (and, for a replay, its sex); kept in `built`.
    MasterData* ParseMasterData(const Core::PB::CommonMasterAttr& record, bool isReplay, BuiltBattle& built);
    // A copy of the template library with the bundle's library skill of each id, in order
    // (an id without a skill keeps its empty slot); kept in `built`.
    LibraryData* ParseLibraryData(const std::vector<std::uint32_t>& skillIds, BuiltBattle& built);
    // The player's own side as the hero roster, the formation and the lord skills give it.
    struct OwnSide {
        // The roster's fighting heroes, each set to full HP on the roster and cloned as a
        // battle holder, in the roster's formation order.
        Core::Hook<HeroInfos()> getFights{"BattleManager.ownSide.getFights"};
        Core::Hook<const FormationData*()> currentFormation{"BattleManager.ownSide.currentFormation"};
        Core::Hook<int()> formationLevel{"BattleManager.ownSide.formationLevel"};
        // The lord skills of the equipped slots, in slot order.
        Core::Hook<std::vector<int>()> equippedMasterSkills{"BattleManager.ownSide.equippedMasterSkills"};
        Core::Hook<int()> sex{"BattleManager.ownSide.sex"};
        // The skill text of the current formation at its level, and of a formation at a level.
        Core::Hook<std::optional<std::string>()> formationSkill{"BattleManager.ownSide.formationSkill"};
        Core::Hook<std::optional<std::string>(int id, int level)> formationSkills{
            "BattleManager.ownSide.formationSkills"};
        // The account's player summary, copied as a battle's side A.
        Core::Hook<const CommonUI::CommonPlayer*()> account{"BattleManager.ownSide.account"};
    };
    OwnSide ownSide;
    // The display loot's troop draw in [0, count): an unseeded generator of its own by
    // default, never the battle's seeded one.
    Core::Hook<int(int count)> lootDraw{"BattleManager.lootDraw"};

    // A battle against legions of the bundle: the own side from the request's heroes when
    // it lists some, else from the roster.
    std::shared_ptr<BattleVO> CreatePVEBattle(const std::vector<int>& enemyLegionIds, int bossId,
                                              std::shared_ptr<const Core::PB::S_Battle_Request_0x210> msg,
                                              int mapId);
    // The same, keeping a copy of the request for the battle's life.
    std::shared_ptr<BattleVO> CreatePVEBattle(const std::vector<int>& enemyLegionIds, int bossId,
                                              const Core::PB::S_Battle_Request_0x210& msg, int mapId);
    // A battle against the request's enemy heroes.
    std::shared_ptr<BattleVO> CreatePvPBattle(std::shared_ptr<const Core::PB::S_Battle_Request_0x210> msg);
    // A battle against an enemy the feature holds itself (its heroes, formation and lord).
    // The boss id and the effect entries take no effect.
    std::shared_ptr<BattleVO> CreatePvPBattle(std::shared_ptr<CommonUI::CommonPlayer> enemy, int enemyLevel,
                                              const std::vector<Core::PB::CommonBattleHeroAttr>& enemyHeroes,
                                              int enemyFormationId, int battleType, int battleId,
                                              const Core::PB::CommonMasterAttr* enemyMaster,
                                              const std::vector<std::uint64_t>& commonItems, int bossId,
                                              const std::vector<std::uint64_t>& bossItems,
                                              const std::vector<std::uint32_t>& effects);
    // A battle between two prepared legions; no result goes to the server.
    std::shared_ptr<BattleVO> CreateEvEBattle(const BattleData& battleData, int battleType, int battleId,
                                              std::shared_ptr<BattleLootVO> loot);
    // The own side's legion, kept in `built`; its troops and the record's heroInfosA agree slot by slot.
    LegionData* GetSelfLegion(BattleVO& battle, const Core::PB::S_Battle_Request_0x210* msg,
                              BuiltBattle& built);
    // Side A of a new battle: the formation level, the account's summary, the own legion with
    // the request's formation and library flags (when a request is given), as `legionA`.
    LegionData* BuildOwnSide(BattleVO& battle, const Core::PB::S_Battle_Request_0x210* msg,
                             BuiltBattle& built);
    // One troop per record whose hero has a table row; the reinforcement becomes the legion's refTroop.
    std::vector<TroopData*> ParseTroops(const HeroAttrs& heroAttrs, LegionData& legion, BuiltBattle& built);
    HeroInfos ParseHeroInfos(const HeroAttrs& heroAttrs, int defaultLevel, bool ownSide, BattleVO& battle);
    // The effects of the formation skill a formation word names (id in the low 16 bits,
    // level above); none without a text.
    std::vector<EffectEntry> ParseFormationEffects(std::uint32_t word) const;
    // Opens the preview window of the menu on a settled battle and hands it the record's
    // two players (and the preview row, when a row chose the window). Without a window
    // manager the preview counts as closed at once.
    void PreviewBattle(BattleVO& battle, int menuId, const Core::PB::BattlePreviewConfig* row = nullptr);
    // The test battle of the bundle's own battle data: computer against computer.
    void QuickBattle();
    // A debug batch of player fights (battle type 28 only): the first value of para asks
    // for that many headless fights, each kept in a local replay file, then one summary
    // line; without a count one fight. The request's seed, when not 0, is every fight's.
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    // The own lord's name, for the batch's summary.
    Core::Hook<std::string()> selfName{"BattleManager.selfName"};
    // Replays. The battle's replay message at its start (empty without a server request).
    std::shared_ptr<Core::PB::C_Battle_ReplaySave_0x212> PackReplayData(const BattleVO& battle) const;
    static Core::PB::CommonBattleHeroAttr PackHeroAttr(const HeroInfo& hero);
    // Appends the record of each hero of the list.
    static void FillHeroAttrs(std::vector<Core::PB::CommonBattleHeroAttr>& records, const HeroInfos& heroes);
    static Core::PB::CommonMasterAttr PackMasterAttr(const MasterData& master);
    // Asks the server for a replay; 0x212 or 0x214 releases the request.
    void SendReplayRequest(std::uint32_t replayId);
    // A clicked chat line's arguments: a replay link is a system message 910 to 929 with the
    // replay id third.
    void OnChatContent(const std::vector<std::int64_t>& args);
    // Builds the replay's battle and starts it; one of another battle version, or whose
    // type, legions or own heroes are missing, is refused with system message 46.
    void OnBattleReplayLoad(const Core::PB::S_Battle_ReplayLoad_0x212& message);
    // Plays the replay kept in the player's folder as path + ".replay".
    void ReconstructBattle(const std::string& path);
    static std::uint32_t lastReplayId;
    static constexpr int kReplayRefused = 46;
    static constexpr int kReplayInNationWar = 931;
    Core::PersistService* persist = nullptr;
    // The player's level, side A's default hero level in a replay.
    Core::Hook<int()> selfLevel{"BattleManager.selfLevel"};
    // System messages by id; whether a nation-war mode is running (replays wait until it ends).
    Core::Hook<void(int id)> showSysmsg{"BattleManager.showSysmsg"};
    Core::Hook<bool()> isInNationWar{"BattleManager.isInNationWar", [] { return false; }};
    // Sends the replay of a finished battle, expecting no answer.
    Core::Hook<void(const Core::PB::C_Battle_ReplaySave_0x212&)> sendReplay{"BattleManager.sendReplay"};

    // The hero rows' formation order; records without a row keep their place among equals.
    static bool SortHeroAttrsFunc(const Core::PB::CommonBattleHeroAttr& a,
                                  const Core::PB::CommonBattleHeroAttr& b);

    // Queues a started battle; one battle runs at a time, each no earlier than the
    // frame after the previous one exited.
    void _StartBattle(BattleVO& battle) override;
    // Ends the running battle: the session cleared, the context cleared, the next one due.
    void _ExitBattle(BattleVO& battle) override;
    void RegisterBattleWorld(IBattleWorld* world) override;
    void ForceExitBattle();

    // Statistics of the running battle: totals per unit of side A (and, in a PvP
    // battle, side B) by kind of value.
    struct StatUnit {
        std::string name; // the hero's name, kept: the unit goes with its battle
        int kind = 0;     // 0 hero, 1 siege engine, 2 reinforcement
        int heroId = 0;
    };
    void RegisterLegion(const Legion* legion, int side);
    void RegisterRelief(const HeroAI* hero, int side);
    // A hit: damage dealt by its caster (the origin of a copy), damage taken by its target.
    void RecordValue(const HitVO& hit, double value);
    void RecordValue(const UnitAI* unit, DamageValueType type, double value);
    std::int64_t GetRecordValue(int uniqueId, DamageValueType type) const;
    void ResetRecordData();
    std::string DumpRecordData() const;
    std::map<int, std::map<DamageValueType, std::int64_t>> _recordData;
    std::map<int, std::map<int, StatUnit>> _heroInfos;
    bool IsInBattle() { return Running() != nullptr; }
    void PauseBattle(int type);
    void ResumeBattle(int type);
    // A pause request of the battle pause signal (pause or resume by pause type).
    void OnBattlePause(int type, bool isPause);
    // The application paused: the running battle shows its pause panel.
    void OnGamePause(bool isPause);
    // Once per engine frame while battles wait: the first one leaves the queue when the
    // previous battle exited in an earlier frame.
    void PendingFrame();

    BattleWorldState battleState() const { return _battleState; }
    void battleState(BattleWorldState value);
    // The application context's signal once injected (the newbie guide follows it there);
    // the service's own until then.
    std::shared_ptr<Core::BattleStateChange> BattleStateChange = std::make_shared<Core::BattleStateChange>();

    IBattleWorld* battleWorld = nullptr; // the running battle's world, as it registered
    std::vector<BattleVO*> pendings;
    float prevTime = 0.0f;
    BattleSession* session = nullptr;
    // The battle template every world is made from.
    std::optional<BattleTemplate> worldTemplate;
    // The engine's time since the game started, in seconds; constant within a frame.
    Core::Hook<double()> engineTime{"BattleManager.engineTime"};
    // Sends a battle's end to the game server, expecting its end without a time limit;
    // through the packet manager unless set.
    Core::Hook<void(const Core::PB::C_Battle_End_0x211&)> sendEnd{"BattleManager.sendEnd"};
    // The account's guide battles, reported with a battle's end.
    Core::Hook<std::uint32_t()> guideBattleSteps{"BattleManager.guideBattleSteps"};
    // The player's game-variable word (battle assets the player left out).
    Core::Hook<int()> gameVar{"BattleManager.gameVar"};
    // Whether a campaign level is open (the auto-play switch of campaign battles).
    Core::Hook<bool(int levelId)> isDungeonLevelOpen{"BattleManager.isDungeonLevelOpen"};
    // The music of the game (after a battle) and of a shown battle.
    Core::Hook<void()> playGameMusic{"BattleManager.playGameMusic"};
    Core::Hook<void()> playBattleMusic{"BattleManager.playBattleMusic"};

private:
    void BattleNext();
    void _doStartBattle(BattleVO& battle);
    // A battle with optional data: side A gets the bundle's dummy lord when it has none and
    // every enemy wave is led by it.
    void GiveDummyLords(BattleVO& battle);
    // Whether the battle shows its auto-play switch, by the settings row.
    void JudgeAuPlayVisible(BattleVO& battle, const Core::PB::BattleTypeConfig& row) const;
    // Drops the queue and ends the running battle as cancelled.
    void DropBattles();

    Core::InitState status_ = Core::InitState::None;
    // The bundle may answer after the service is gone (a client closing early).
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    BattleWorldState _battleState = BattleWorldState::Invalid;
    Engine::Subscription pauseListener_;
    bool queueRunning_ = false;
    // Weak: at shut-down the scene may go before the service.
    Engine::Ref<Engine::GameObject> queueHost_;
    Engine::Ref<BattleSession> sessionRef_;
    // The session, unless its object is already gone.
    BattleSession* Running();
    // The records this service made, alive until their exit: the module manager lets a
    // newer record replace a queued one under the battle module.
    std::vector<std::shared_ptr<BattleVO>> held_;
    // The record that exited last: its exit callbacks still run after the service let go.
    std::shared_ptr<BattleVO> exited_;
    void Release(BattleVO& battle);
    void RemoveBattleModule(BattleVO& battle);
};

} // namespace Vek::Module::Battle
