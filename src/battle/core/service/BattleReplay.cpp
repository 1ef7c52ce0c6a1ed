// The battle service's replays: a battle packed into its replay message when it starts,
// replays asked of the server (also from chat links), and a received or locally kept
// replay turned back into a battle that plays the same fight.

#include "battle/ai/effects/EffectEntries.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/legion/BattleCreator.h"
#include "battle/core/model/BattleModel.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattleWords.h"
#include "battle/core/service/BuiltBattle.h"
#include "core/Debugger.h"
#include "data/persist/PersistService.h"
#include "net/PacketManager.h"
#include "player/props/Prop.h"
#include "proto/C_Battle_ReplayLoad_0x213.h"
#include "proto/C_Battle_ReplaySave_0x212.h"
#include "proto/Codec.h"
#include "proto/S_Battle_ReplayLoad_0x212.h"
#include "proto/S_Battle_Request_0x210.h"

#include <optional>

namespace Vek::Module::Battle {

// The id last asked for through SendReplayRequest. OnBattleReplayLoad copies it into the battle's
// replayId instead of reading an id from the message.
std::uint32_t BattleManager::lastReplayId = 0;

namespace {

constexpr int kReplayBattleType = 100;
// Both ends of the range count: 910 and 929 are replay links, 909 and 930 are not.
constexpr std::int64_t kFirstReplayLink = 910;
constexpr std::int64_t kLastReplayLink = 929;
// PackHeroAttr reads this many entries of a property set by index, so values must cover the ids 0
// to 127.
constexpr std::size_t kAttributes = 128;

// Clone hands back the base class; the cast holds because a clone has the type of its source. The
// content is moved out before the temporary clone is destroyed.
Core::PB::CommonBattleHeroAttr CopyOf(const Core::PB::CommonBattleHeroAttr& record) {
    std::unique_ptr<Core::PB::Message> copy = Core::PB::Clone(record);
    return std::move(static_cast<Core::PB::CommonBattleHeroAttr&>(*copy));
}

int FormationIdOf(const LegionData* legion) {
    return legion != nullptr && legion->formationData != nullptr ? legion->formationData->id : 0;
}

// A missing skill is written as 0, so the ids after it keep their positions; PackMasterAttr leaves
// missing skills out instead.
void PackLibraryAttr(const LibraryData* library, std::vector<std::uint32_t>& ids) {
    if (library == nullptr) return;
    for (const SkillData* skill : library->skills)
        ids.push_back(skill ? static_cast<std::uint32_t>(skill->id) : 0u);
}

} // namespace

// Packs a hero into one record. heroId holds the hero id in bits 0 to 7, the level in 8 to 17, the
// star level in 18 to 23, the legend flag in bit 25 and the legend step in 26 to 29; bit 24 stays
// 0. Id 5 at level 60 with star level 3 and no legend gives 786432 + 15360 + 5 = 801797. The masks
// cut larger values, so a level of 1024 would be written as 0.
Core::PB::CommonBattleHeroAttr BattleManager::PackHeroAttr(const HeroInfo& hero) {
    Core::PB::CommonBattleHeroAttr record;
    const int level = hero.heroProp ? hero.heroProp->level : 0;
    record.heroId = static_cast<std::uint32_t>(hero.starLevel & 0x3F) << 18 |
                    static_cast<std::uint32_t>(level & 0x3FF) << 8 |
                    static_cast<std::uint32_t>(hero.id & 0xFF) |
                    static_cast<std::uint32_t>(hero.battleLegendStep & 0xF) << 26 |
                    static_cast<std::uint32_t>(hero.isLegend ? 1 : 0) << 25;
    // Marks the record of a referenced hero. ReplayProblem does not count such a record as an own
    // hero, and PackReplayData passes over it among the request's enemies.
    if (hero.isRef) record.mainHero(static_cast<std::uint32_t>(hero.mainheroid));
    const HeroLine line{.isRedAttackSkill = hero.isRedAttackSkill,
                        .potential = hero.potential,
                        .isRedHero = hero.isRedHero,
                        .isGoldHero = hero.isGoldHero,
                        .isViolethero = hero.isViolethero,
                        .isCarmothero = hero.isCarmothero,
                        .isDarkhero = hero.isDarkhero,
                        .darkHeroDestiny = hero.darkHeroDestiny};
    record.param1(line.Write());
    if (hero.buqusSoldierid != 0) record.minion(hero.buqusSoldierid);
    for (const std::shared_ptr<EffectEntry>& entry : hero.effectEntries)
        if (entry != nullptr) record.effects.push_back(EffectEntries::ToPacket(*entry));
    if (hero.heroProp && hero.heroProp->propSet)
        for (std::size_t id = 0; id < kAttributes; ++id) {
            const double value = hero.heroProp->propSet->values[id];
            // Written as a negated test so that NaN is skipped together with zero and negative
            // values. A null from CreateInstance leaves the attribute out as well.
            if (!(value > 0.0)) continue;
            if (const Props::Prop::Ptr prop = Props::Prop::CreateInstance(static_cast<int>(id), value))
                record.attr.push_back(Props::Prop::PackProp(*prop));
        }
    return record;
}

void BattleManager::FillHeroAttrs(std::vector<Core::PB::CommonBattleHeroAttr>& records,
                                  const HeroInfos& heroes) {
    for (const std::shared_ptr<HeroInfo>& hero : heroes)
        if (hero) records.push_back(PackHeroAttr(*hero));
}

// masterId carries the sex. masterFlag stays empty here; PackReplayData fills it from the side's
// library.
Core::PB::CommonMasterAttr BattleManager::PackMasterAttr(const MasterData& master) {
    Core::PB::CommonMasterAttr record;
    record.masterId = static_cast<std::uint32_t>(master.sex);
    for (const SkillData* skill : master.skills)
        if (skill != nullptr) record.masterSkills.push_back(static_cast<std::uint32_t>(skill->id));
    return record;
}

// The own side is packed from the battle itself, the enemy by kind of battle: against a player
// mostly from the request, against the computer as legion ids. A battle without its request gives
// an empty message rather than null, and one without battle data is packed with formation id 0 and
// without masters, waves and optional data.
std::shared_ptr<Core::PB::C_Battle_ReplaySave_0x212> BattleManager::PackReplayData(
    const BattleVO& battle) const {
    auto replay = std::make_shared<Core::PB::C_Battle_ReplaySave_0x212>();
    if (battle.msg == nullptr) return replay;
    const Core::PB::S_Battle_Request_0x210& request = *battle.msg;
    const BattleData* data = battle.battleData;
    const LegionData* sideA = data != nullptr ? data->legionA : nullptr;
    const LegionData* sideB = data != nullptr ? data->legionB() : nullptr;
    replay->battleType = request.battleSys;
    replay->battleNumOrTime = request.battleNum;
    replay->selfLevel = selfLevel ? static_cast<std::uint32_t>(selfLevel()) : 0u;
    replay->selfFormation = PackFormation(FormationIdOf(sideA), battle.formationLevelA);
    replay->randSeed = static_cast<std::uint32_t>(battle.seed);
    replay->scene = static_cast<std::uint32_t>(battle.battleMapId);
    FillHeroAttrs(replay->selfHeroAttrs, battle.heroInfosA);
    if (battle.refHeroInfoA) replay->selfHeroAttrs.push_back(PackHeroAttr(*battle.refHeroInfoA));
    if (sideA != nullptr && sideA->masterData != nullptr)
        replay->selfMaster = std::make_unique<Core::PB::CommonMasterAttr>(PackMasterAttr(*sideA->masterData));
    if (battle.isPvP) {
        replay->enemyLevel(request.enemyLevel());
        replay->enemyFormation(request.enemyFormation());
        // Records with a main hero are passed over, as the referenced enemy hero is packed afresh
        // from refHeroInfoB below and would otherwise be there twice.
        for (const Core::PB::CommonBattleHeroAttr* record : SortedHeroAttrs(request.enemyHeroAttrs))
            if (!record->mainHeroSpecified()) replay->enemyHeroAttrs.push_back(CopyOf(*record));
        if (battle.refHeroInfoB) replay->enemyHeroAttrs.push_back(PackHeroAttr(*battle.refHeroInfoB));
        if (sideB != nullptr && sideB->masterData != nullptr)
            replay->enemyMaster =
                std::make_unique<Core::PB::CommonMasterAttr>(PackMasterAttr(*sideB->masterData));
    } else {
        replay->enemyLevel(static_cast<std::uint32_t>(battle.enemyLevel));
        if (data != nullptr)
            for (const LegionData* wave : data->enemeyLegions)
                if (wave != nullptr) replay->npcLegionIds.push_back(static_cast<std::uint32_t>(wave->id));
    }
    // The library travels inside the master's masterFlag, so this runs after the masters are made,
    // and a side without a master sends no library.
    if (replay->selfMaster && sideA != nullptr)
        PackLibraryAttr(sideA->libraryData, replay->selfMaster->masterFlag);
    if (replay->enemyMaster && sideB != nullptr)
        PackLibraryAttr(sideB->libraryData, replay->enemyMaster->masterFlag);
    if (data != nullptr && data->optionalData != nullptr)
        replay->optionalData(static_cast<std::uint32_t>(data->optionalData->id));
    return replay;
}

void BattleManager::SendReplayRequest(std::uint32_t replayId) {
    lastReplayId = replayId;
    if (packetManager == nullptr) return;
    Core::PB::C_Battle_ReplayLoad_0x213 request;
    request.replayId = replayId;
    packetManager->Session().Proto(request).Wait({0x212, 0x214}).Exec();
}

void BattleManager::OnChatContent(const std::vector<std::int64_t>& args) {
    // The first value marks the link as a replay and the third is the replay id: {915, 0, 4242}
    // asks for replay 4242. A shorter list or a first value out of range is ignored without a
    // message.
    if (args.size() < 3 || args[0] < kFirstReplayLink || args[0] > kLastReplayLink) return;
    if (isInNationWar && isInNationWar()) {
        if (showSysmsg) showSysmsg(kReplayInNationWar);
        return;
    }
    if (packetManager == nullptr) return;
    Core::PB::C_Battle_ReplayLoad_0x213 request;
    request.replayId = static_cast<std::uint64_t>(args[2]);
    packetManager->Session().Proto(request).Wait({0x212}).Exec();
}

namespace {

// Why a replay cannot be played, or nothing when it can.
std::optional<std::string> ReplayProblem(const Core::PB::S_Battle_ReplayLoad_0x212& message, int version,
                                         const BattleModel* types, BundleProvider* bundle) {
    if (message.replayVersion != static_cast<std::uint32_t>(version))
        return "battle version " + std::to_string(message.replayVersion) + ", not " + std::to_string(version);
    // The low byte is the type, and a value above 255 marks a win. 258 is type 2 and won, 2 is
    // type 2 and lost; OnBattleReplayLoad splits it the same way.
    const int type = static_cast<int>(message.battleType & 0xFFu);
    if (types == nullptr || types->GetBattleTypeConfig(kReplayBattleType) == nullptr ||
        types->GetBattleTypeConfig(type) == nullptr)
        return "no battle-type row for type " + std::to_string(type) + " or for replays";
    if (bundle == nullptr || !bundle->IsLoaded()) return "no battle data";
    bool ownHero = false;
    // One known hero that is not a referenced one is enough; other records may have ids the
    // property table lacks.
    for (const Core::PB::CommonBattleHeroAttr& record : message.selfHeroAttrs)
        ownHero = ownHero ||
                  (!record.mainHeroSpecified() && HeroPropertyTable::Get(record.heroId & 0xFFu) != nullptr);
    if (!ownHero) return "no own hero";
    // The presence of enemyFormation, not its value, tells a fight against a player from one
    // against legions. An empty legion list has to be refused, because OnBattleReplayLoad takes
    // the front of the legions built from it.
    if (!message.enemyFormationSpecified()) {
        if (message.npcLegionIds.empty()) return "no enemy legion";
        for (std::uint32_t id : message.npcLegionIds)
            if (bundle->GetLegionData(static_cast<int>(id)) == nullptr)
                return "no legion " + std::to_string(id);
    } else if (message.enemyHeroAttrs.empty()) {
        return "no enemy hero";
    }
    return std::nullopt;
}

} // namespace

void BattleManager::OnBattleReplayLoad(const Core::PB::S_Battle_ReplayLoad_0x212& message) {
    // The checks run before the record is created, so a refused replay leaves no half-built battle
    // behind, and the code below can use _bundleprov without testing it again.
    if (const std::optional<std::string> problem =
            ReplayProblem(message, battle_version, battleModel, _bundleprov.get())) {
        Core::Debugger::LogError("BattleManager: the replay is refused: " + *problem);
        if (showSysmsg) showSysmsg(kReplayRefused);
        return;
    }
    auto battle = _CreateBattleVO(static_cast<int>(message.battleType & 0xFFu), true);
    BuiltBattle& built = BuildFor(*battle);
    const BattleData* quick = quickBattleData();
    LegionData* self = built.NewLegion();
    // The speed is not taken from the message. The own legion gets that of the quick battle's side
    // A, if there is one, and an enemy player's legion copies it, so both sides have the same
    // speed.
    if (quick != nullptr && quick->legionA != nullptr) self->speed = quick->legionA->speed;
    const HeroAttrs selfHeroes = Recorded(message.selfHeroAttrs);
    self->troops = ParseTroops(selfHeroes, *self, built);
    self->formationData = _bundleprov->GetFormationData(ParseFormationId(message.selfFormation));
    if (message.selfMaster) {
        self->masterData = ParseMasterData(*message.selfMaster, true, built);
        self->libraryData = ParseLibraryData(message.selfMaster->masterFlag, built);
    }
    built.data.legionA = self;
    battle->replayId = static_cast<int>(lastReplayId);
    built.AddGlobalEffects(ParseFormationEffects(message.selfFormation), battle->globalEffectsA);
    battle->heroInfosA = ParseHeroInfos(selfHeroes, static_cast<int>(message.selfLevel), true, *battle);
    if (message.enemyFormationSpecified()) {
        battle->isPvP = true;
        LegionData* enemy = built.NewLegion();
        enemy->speed = self->speed;
        // As in the fought battle: a word naming no formation lines the enemy up in formation 1.
        enemy->formationData = _bundleprov->GetFormationData(EnemyFormationId(message.enemyFormation()));
        built.AddGlobalEffects(ParseFormationEffects(message.enemyFormation()), battle->globalEffectsB);
        const HeroAttrs enemyHeroes = Recorded(message.enemyHeroAttrs);
        enemy->troops = ParseTroops(enemyHeroes, *enemy, built);
        battle->heroInfosB =
            ParseHeroInfos(enemyHeroes, static_cast<int>(message.enemyLevel()), false, *battle);
        if (message.enemyMaster) {
            enemy->masterData = ParseMasterData(*message.enemyMaster, true, built);
            enemy->libraryData = ParseLibraryData(message.enemyMaster->masterFlag, built);
        }
        built.data.enemeyLegions = {enemy};
    } else {
        battle->enemyLevel = static_cast<int>(message.enemyLevel());
        built.data.enemeyLegions =
            GetNPCLegions(std::vector<int>(message.npcLegionIds.begin(), message.npcLegionIds.end()));
        // Just the first legion supplies the heroes listed for side B; when CreateHeroInfos gives
        // nothing, the list is empty.
        battle->heroInfosB =
            BattleCreator::CreateHeroInfos(built.data.enemeyLegions.front(), battle->enemyLevel)
                .value_or(HeroInfos{});
    }
    if (message.optionalDataSpecified())
        built.data.optionalData = _bundleprov->GetOptionalData(static_cast<int>(message.optionalData()));
    battle->replayVO = std::make_shared<BattleReplayVO>();
    battle->replayVO->steps = BattleReplayVO::ParseReplaySteps(message.actions);
    battle->isReplay = true;
    // A replay is watched, not fought: the server has no battle of it to end.
    battle->bSendResult = false;
    // PackReplayData writes the seed unsigned: a seed of -1 becomes 4294967295 there, and the cast
    // here turns that number back into -1.
    battle->seed = static_cast<int>(message.randSeed);
    battle->resultVO.isWin = message.battleType > 255;
    battle->battleMapId = static_cast<int>(message.scene);
    // Start follows once everything is in place, since the seed, the recorded steps and
    // bSendResult have to be set before the fight runs.
    battle->Start();
}

// path is a bare name without its ending: "last" loads "last.replay". Separators are refused, and
// so is a double dot anywhere, even in "a..b". A loaded file goes through the same checks as a
// replay from the server, as it is handed to OnBattleReplayLoad.
void BattleManager::ReconstructBattle(const std::string& path) {
    if (persist == nullptr) {
        Core::Debugger::LogError("ReconstructBattle: no local files");
        return;
    }
    // A name inside the player's folder, never a way out of it.
    if (path.empty() || path.find_first_of("/\\") != std::string::npos ||
        path.find("..") != std::string::npos) {
        Core::Debugger::LogError("ReconstructBattle: not a replay name: " + path);
        return;
    }
    const auto replay = persist->LoadPB<Core::PB::S_Battle_ReplayLoad_0x212>(path + ".replay");
    if (replay == nullptr) {
        Core::Debugger::LogError("ReconstructBattle: no replay in " + path + ".replay");
        return;
    }
    OnBattleReplayLoad(*replay);
}

} // namespace Vek::Module::Battle
