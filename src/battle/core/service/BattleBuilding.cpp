// The battle service's making of battle records from what a feature or the game server holds.

#include "battle/ai/effects/EffectEntries.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/legion/BattleCreator.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattleWords.h"
#include "battle/core/service/BuiltBattle.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "player/props/Prop.h"
#include "proto/Codec.h"
#include "proto/CommonMasterAttr.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/S_Battle_Request_0x210.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::Battle {

// The base of the Create methods below. The record goes into held_ before the menu row is looked
// up, so a battle that gets no row is listed there too and is returned in the same state, only
// without a moduleId and without being added to the modules.
std::shared_ptr<BattleVO> BattleManager::_CreateBattleVO(int battleType, bool /*isReplay*/) {
    auto battle = std::make_shared<BattleVO>();
    battle->battleManager = this;
    battle->battleType = battleType;
    battle->isGlobalLock = true;
    held_.push_back(battle);
    UI::ModuleManager* modules = UI::ModuleManager::instance;
    // A null row covers three cases: no module manager yet, a module manager without a menu
    // manager, and a menu without this id. The early return below therefore also guards the use of
    // modules further down.
    const UI::MenuConfig* row =
        modules && modules->menuManager ? modules->menuManager->GetMenuConfig(kBattleMenuId) : nullptr;
    if (row == nullptr) {
        // Without the battle window's row the record cannot take the screen; it still runs.
        Core::Debugger::LogError("BattleManager: no menu row " + std::to_string(kBattleMenuId) +
                                 " for the battle window; the battle of type " + std::to_string(battleType) +
                                 " is not registered as a module");
        return battle;
    }
    battle->moduleId = row->moduleId;
    modules->AddModuleVo(row->moduleId, battle);
    return battle;
}

// Takes the request over: msg must not be null, and after the call the record holds it.
// CreatePVEBattle and CreatePvPBattle pass a copy of their pointer and then read the request
// through battle->msg, so it lives as long as the record does.
std::shared_ptr<BattleVO> BattleManager::_CreateBattleVO(
    std::shared_ptr<const Core::PB::S_Battle_Request_0x210> msg) {
    auto battle = _CreateBattleVO(static_cast<int>(msg->battleSys));
    battle->id = static_cast<int>(msg->battleNum);
    battle->preLevel = static_cast<int>(msg->preLvl());
    battle->preExp = static_cast<int>(msg->preExp());
    battle->getExp = static_cast<int>(msg->expGet());
    // An unset field leaves the record's own default, while a set field of zero turns the
    // condition off.
    if (msg->autoBattleSpecified()) battle->autoPlayCondition = msg->autoBattle() != 0;
    // Moved last, since every line above still reads msg.
    battle->msg = std::move(msg);
    return battle;
}

// Only the low byte of the minion value is the card id: 0x1203 looks up card 3. An id of 0 means
// no minion and gives null, so callers may pass the 0 that stands for an absent minion without
// testing it first.
const Core::PB::MinionCardsConfig* BattleManager::MinionCard(std::uint64_t minion) const {
    const int id = static_cast<int>(minion & 0xFFu);
    if (id == 0 || configManager == nullptr) return nullptr;
    const auto cards = configManager->GetConfig<std::int32_t, Core::PB::MinionCardsConfig>();
    return cards != nullptr ? (*cards)[id] : nullptr;
}

// Uses the same low byte as MinionCard, whose result may be null and is passed on as it is. On
// null the callers leave the troop's newSoldierData alone, so the troop keeps the soldier it was
// made with.
SoldierData* BattleManager::NewSoldierOf(std::uint64_t minion) const {
    if (_bundleprov == nullptr || (minion & 0xFFu) == 0) return nullptr;
    return _bundleprov->GetNewSoldierData(static_cast<int>(minion & 0xFFu), MinionCard(minion));
}

// The template battle of the bundle. It can be null, and its callers test for that. A non-null
// result also proves that _bundleprov is set, which is why ParseMasterData and GetSelfLegion call
// GetMasterSkill without a test of their own.
BattleData* BattleManager::quickBattleData() const {
    return _bundleprov ? _bundleprov->battleData() : nullptr;
}

// The result has one slot per id, in the order of the ids, with null where the provider has no
// such legion. CreatePVEBattle takes the null slots out afterwards; another caller has to deal
// with them itself.
std::vector<LegionData*> BattleManager::GetNPCLegions(const std::vector<int>& legionIds) const {
    std::vector<LegionData*> legions;
    legions.reserve(legionIds.size());
    for (int id : legionIds) {
        LegionData* legion = _bundleprov ? _bundleprov->GetLegionData(id) : nullptr;
        if (legion == nullptr) {
            Core::Debugger::LogError("GetNPCLegions legionData == null :" + std::to_string(id));
        } else {
            Core::Debugger::Log("GetNPCLegions " + std::to_string(id));
        }
        legions.push_back(legion);
    }
    return legions;
}

} // namespace Vek::Module::Battle

namespace Vek::Module::Battle {

namespace {

const HeroPropertyRow* HeroRow(std::uint32_t heroKey) {
    return HeroPropertyTable::Get(static_cast<int>(heroKey & 0xFFu));
}

} // namespace

// Orders heroes by the formation value of their table row, lowest first.
bool BattleManager::SortHeroAttrsFunc(const Core::PB::CommonBattleHeroAttr& a,
                                      const Core::PB::CommonBattleHeroAttr& b) {
    const HeroPropertyRow* rowA = HeroRow(a.heroId);
    const HeroPropertyRow* rowB = HeroRow(b.heroId);
    if (rowA == nullptr || rowB == nullptr) return false;
    return rowA->config.formation < rowB->config.formation;
}

// The result points into records and owns nothing, so the records must outlive it and must not be
// resized meanwhile. The sort is stable: formations 3, 1, 3 come out as 1, 3, 3, with the two
// threes in the order they came in. ParseTroops and ParseHeroInfos are given the same sorted list,
// so both work through a side in one order.
BattleManager::HeroAttrs BattleManager::SortedHeroAttrs(
    const std::vector<Core::PB::CommonBattleHeroAttr>& records) {
    HeroAttrs sorted;
    for (const Core::PB::CommonBattleHeroAttr& record : records) sorted.push_back(&record);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return SortHeroAttrsFunc(*a, *b); });
    return sorted;
}

// Borrows pointers under the same lifetime rule as SortedHeroAttrs, but leaves the records in the
// order they came in.
BattleManager::HeroAttrs BattleManager::Recorded(const std::vector<Core::PB::CommonBattleHeroAttr>& records) {
    HeroAttrs kept;
    for (const Core::PB::CommonBattleHeroAttr& record : records) kept.push_back(&record);
    return kept;
}

// Builds a lord on a copy of the template's master, since the record supplies only its skills and,
// for a replay, the sex, read from masterId. Without a template master the result is null, and
// callers must allow for it. The battle's BuiltBattle owns the lord; the returned pointer only
// borrows it.
MasterData* BattleManager::ParseMasterData(const Core::PB::CommonMasterAttr& record, bool isReplay,
                                           BuiltBattle& built) {
    const BattleData* quick = quickBattleData();
    if (quick == nullptr || quick->legionA == nullptr || quick->legionA->masterData == nullptr)
        return nullptr;
    auto lord = std::make_unique<MasterData>(*quick->legionA->masterData);
    if (isReplay) lord->sex = static_cast<int>(record.masterId);
    // The copy brought the template's skills along. They are dropped so that only the record's
    // remain; an id the provider does not know is left out and the list closes up.
    lord->skills.clear();
    for (std::uint32_t skill : record.masterSkills)
        if (SkillData* data = _bundleprov->GetMasterSkill(static_cast<int>(skill)))
            lord->skills.push_back(data);
    return built.masters.emplace_back(std::move(lord)).get();
}

// Copies the template's library, or starts from a default one when there is none, so unlike
// ParseMasterData it does not return null.
LibraryData* BattleManager::ParseLibraryData(const std::vector<std::uint32_t>& skillIds, BuiltBattle& built) {
    const BattleData* quick = quickBattleData();
    const LibraryData* model =
        quick != nullptr && quick->legionA != nullptr ? quick->legionA->libraryData : nullptr;
    auto library = model != nullptr ? std::make_unique<LibraryData>(*model) : std::make_unique<LibraryData>();
    library->skills.clear();
    // Positions count here: an id of 0, or a missing provider, still takes a slot, as null. The
    // ids 5, 0, 7 give three slots with the middle one null, where the master's skills would have
    // closed the gap.
    for (std::uint32_t id : skillIds)
        library->skills.push_back(id != 0 && _bundleprov ? _bundleprov->GetLibrarySkill(static_cast<int>(id))
                                                         : nullptr);
    return built.libraries.emplace_back(std::move(library)).get();
}

// Makes the troops of one side in the order of heroAttrs. A hero without a table row is skipped,
// while one whose row exists but whose troop cannot be made without a provider leaves a null in
// the list, so readers must test each entry.
std::vector<TroopData*> BattleManager::ParseTroops(const HeroAttrs& heroAttrs, LegionData& legion,
                                                   BuiltBattle& built) {
    std::vector<TroopData*> troops;
    for (const Core::PB::CommonBattleHeroAttr* record : heroAttrs) {
        const Core::PB::CommonBattleHeroAttr& attr = *record;
        const HeroKey key = HeroKey::Read(attr.heroId);
        const HeroPropertyRow* row = HeroPropertyTable::Get(key.id);
        if (row == nullptr) {
            Core::Debugger::LogWarning("ParseTroops: no hero row " + std::to_string(key.id));
            continue;
        }
        TroopData* troop =
            _bundleprov
                ? built.Keep(_bundleprov->GetTroopData(TroopKey(key.id, key.level, row->config.clazz)))
                : nullptr;
        if (attr.minionSpecified() && troop != nullptr)
            if (SoldierData* soldier = NewSoldierOf(attr.minion())) troop->newSoldierData = soldier;
        // The record that carries mainHero describes the reference troop. It goes to
        // legion.refTroop and stays out of the list, so the result can be shorter than heroAttrs.
        if (attr.mainHeroSpecified()) {
            legion.refTroop = troop;
            continue;
        }
        troops.push_back(troop);
    }
    return troops;
}

// Builds the hero records that go with ParseTroops. defaultLevel serves heroes whose key holds
// level 0, and ownSide only decides whether the reference hero lands in refHeroInfoA or
// refHeroInfoB.
BattleManager::HeroInfos BattleManager::ParseHeroInfos(const HeroAttrs& heroAttrs, int defaultLevel,
                                                       bool ownSide, BattleVO& battle) {
    HeroInfos infos;
    for (const Core::PB::CommonBattleHeroAttr* record : heroAttrs) {
        const Core::PB::CommonBattleHeroAttr& attr = *record;
        const HeroKey key = HeroKey::Read(attr.heroId);
        std::shared_ptr<HeroInfo> info = HeroInfo::CreateInstance(key.id, true);
        if (info == nullptr) continue;
        // The server's attributes are the hero's, not the table's.
        auto values = std::make_shared<HeroPropValues>();
        ParseProps(attr.attr, *values);
        info->heroProp->propSet = values;
        Core::Debugger::Log("===========battle=====================" + info->name);
        info->starLevel = key.starLevel;
        const HeroLine line = HeroLine::Read(
            attr.param1Specified() ? std::optional<std::uint64_t>(attr.param1()) : std::nullopt);
        info->isRedAttackSkill = line.isRedAttackSkill;
        info->potential = line.potential;
        info->isRedHero = line.isRedHero;
        info->isGoldHero = line.isGoldHero;
        info->isViolethero = line.isViolethero;
        info->isCarmothero = line.isCarmothero;
        info->isDarkhero = line.isDarkhero;
        info->darkHeroDestiny = line.darkHeroDestiny;
        info->isReinforcement = key.isReinforcement;
        // The health left comes in ten-thousandths: 7500 becomes 0.75. When the field is unset the
        // hero keeps its default share, because reading it as 0 would bring the hero in without
        // health.
        if (attr.leftHPSpecified()) info->leftHpPer = static_cast<float>(attr.leftHP()) / 10000.0f;
        info->battleId = static_cast<int>(attr.heroUid);
        info->heroProp->level = key.level != 0 ? key.level : defaultLevel;
        info->isLegend = key.isLegend;
        info->battleLegendStep = key.legendStep;
        // 0 stands for no minion, and MinionCard turns it into a null buqusConfig a few lines
        // down.
        info->buqusSoldierid = attr.minionSpecified() ? attr.minion() : 0;
        for (EffectEntry& entry :
             EffectEntries::ParseListPkt(attr.effects, _bundleprov ? _bundleprov->effectTable() : nullptr))
            info->effectEntries.push_back(std::make_shared<EffectEntry>(std::move(entry)));
        info->buqusConfig = MinionCard(info->buqusSoldierid);
        // As in ParseTroops, the hero with mainHero is kept apart. It is stored only after all its
        // fields are filled, and the continue keeps it out of the returned list, so both lists
        // drop the same record.
        if (attr.mainHeroSpecified()) {
            info->isRef = true;
            info->mainheroid = static_cast<int>(attr.mainHero());
            (ownSide ? battle.refHeroInfoA : battle.refHeroInfoB) = info;
            continue;
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

// The word packs two numbers: the low 16 bits go to the hook first, the high 16 bits second, so
// 0x00030005 asks for (5, 3). No hook, no text and empty text all give an empty list.
std::vector<EffectEntry> BattleManager::ParseFormationEffects(std::uint32_t word) const {
    std::vector<EffectEntry> entries;
    const std::optional<std::string> text =
        ownSide.formationSkills
            ? ownSide.formationSkills(static_cast<int>(word & 0xFFFFu), static_cast<int>(word >> 16))
            : std::nullopt;
    if (text && !text->empty()) EffectEntries::Parse(*text, entries);
    return entries;
}

// Builds the player's legion from the template, the ownSide hooks and one of two hero sources: the
// request's records when msg is given, the player's roster when it is null. It also fills
// heroInfosA and globalEffectsA of the battle. Each hook may be unset and is tested before use.
// BuildOwnSide replaces the library afterwards, and the formation too when the request names one.
LegionData* BattleManager::GetSelfLegion(BattleVO& battle, const Core::PB::S_Battle_Request_0x210* msg,
                                         BuiltBattle& built) {
    LegionData* legion = built.NewLegion();
    const BattleData* quick = quickBattleData();
    const LegionData* model = quick != nullptr ? quick->legionA : nullptr;
    if (model != nullptr) {
        legion->speed = model->speed;
        legion->libraryData = model->libraryData; // the template's library is the player's
    }
    if (ownSide.currentFormation)
        legion->formationData = const_cast<FormationData*>(ownSide.currentFormation());
    if (legion->formationData == nullptr && model != nullptr) {
        // A side without a layout cannot stand on the field: the template's layout stands in.
        Core::Debugger::LogWarning("GetSelfLegion: no current formation; the template legion's is used");
        legion->formationData = model->formationData;
    }
    if (model != nullptr && model->masterData != nullptr) {
        // The template's master is shared by later battles, so sex and skills are changed on a
        // copy that this battle's BuiltBattle owns.
        auto lord = std::make_unique<MasterData>(*model->masterData);
        if (ownSide.sex) lord->sex = ownSide.sex();
        lord->skills.clear();
        if (ownSide.equippedMasterSkills)
            for (int skill : ownSide.equippedMasterSkills())
                if (SkillData* data = _bundleprov->GetMasterSkill(skill)) lord->skills.push_back(data);
        legion->masterData = built.masters.emplace_back(std::move(lord)).get();
    }
    if (const std::optional<std::string> skill =
            ownSide.formationSkill ? ownSide.formationSkill() : std::nullopt;
        skill && !skill->empty()) {
        std::vector<EffectEntry> entries;
        EffectEntries::Parse(*skill, entries);
        built.AddGlobalEffects(std::move(entries), battle.globalEffectsA);
    }
    if (msg != nullptr) {
        const HeroAttrs heroes = SortedHeroAttrs(msg->selfHeroAttrs);
        legion->troops = ParseTroops(heroes, *legion, built);
        battle.heroInfosA = ParseHeroInfos(heroes, static_cast<int>(msg->enemyLevel()), true, battle);
        return legion;
    }
    // The roster supplies finished hero records, so ParseHeroInfos is not run on this path; the
    // loop below adds what it would otherwise have set for the minion, the card and the soldier.
    HeroInfos heroes = ownSide.getFights ? ownSide.getFights() : HeroInfos{};
    if (heroes.empty()) Core::Debugger::LogWarning("GetSelfLegion: the roster has no fighting hero");
    for (const std::shared_ptr<HeroInfo>& hero : heroes) {
        // A hero without troop data keeps its empty slot, so troop i and hero i stay aligned.
        std::unique_ptr<TroopData> troop = _bundleprov ? _bundleprov->GetTroopData(hero->id) : nullptr;
        if (troop == nullptr)
            Core::Debugger::LogError("=================>>>>>>>>>>Invalid HeroId = " +
                                     std::to_string(hero->id));
        legion->troops.push_back(built.Keep(std::move(troop)));
        hero->buqusConfig = MinionCard(hero->buqusSoldierid);
        // The slot just added may be null for an unknown hero, hence the test of back() before a
        // soldier is put on it.
        if (hero->buqusSoldierid != 0 && legion->troops.back() != nullptr)
            if (SoldierData* soldier = NewSoldierOf(hero->buqusSoldierid))
                legion->troops.back()->newSoldierData = soldier;
    }
    battle.heroInfosA = std::move(heroes);
    return legion;
}

// Fills everything of side A: formation level, player, legion and library. msg may be null, as it
// is for a battle made without a request; the legion then comes from the roster. The legion
// returned is also stored as legionA, and the PvP creators take the enemy's speed from it.
LegionData* BattleManager::BuildOwnSide(BattleVO& battle, const Core::PB::S_Battle_Request_0x210* msg,
                                        BuiltBattle& built) {
    battle.formationLevelA = ownSide.formationLevel ? ownSide.formationLevel() : 0;
    const CommonUI::CommonPlayer* account = ownSide.account ? ownSide.account() : nullptr;
    battle.playerA = account != nullptr ? CommonUI::CommonPlayer::CloneFrom(*account, nullptr)
                                        : std::make_shared<CommonUI::CommonPlayer>();
    // A request that lists no own heroes is treated as no request here, so the roster fills the
    // legion instead of leaving it empty. The lines after this one still use the real msg.
    LegionData* self =
        GetSelfLegion(battle, msg != nullptr && !msg->selfHeroAttrs.empty() ? msg : nullptr, built);
    // Must follow GetSelfLegion, which has already chosen the current or the template's formation;
    // the one named by the request wins over both.
    if (msg != nullptr && msg->selfFormationSpecified() && _bundleprov)
        self->formationData = _bundleprov->GetFormationData(ParseFormationId(msg->selfFormation()));
    // Without the request's library flags the side has a library without skills.
    self->libraryData =
        ParseLibraryData(msg != nullptr ? msg->selfFlag : std::vector<std::uint32_t>{}, built);
    built.data.legionA = self;
    return self;
}

std::shared_ptr<BattleVO> BattleManager::CreatePVEBattle(const std::vector<int>& enemyLegionIds, int bossId,
                                                         const Core::PB::S_Battle_Request_0x210& msg,
                                                         int mapId) {
    // The caller keeps its message, so the record gets a clone of its own. Clone returns a base
    // pointer, so ownership is released, cast to the request type and taken up by the shared
    // pointer in one expression.
    std::shared_ptr<const Core::PB::S_Battle_Request_0x210> kept(
        static_cast<Core::PB::S_Battle_Request_0x210*>(Core::PB::Clone(msg).release()));
    return CreatePVEBattle(enemyLegionIds, bossId, std::move(kept), mapId);
}

std::shared_ptr<BattleVO> BattleManager::CreatePVEBattle(
    const std::vector<int>& enemyLegionIds, int bossId,
    std::shared_ptr<const Core::PB::S_Battle_Request_0x210> msg, int mapId) {
    auto battle = _CreateBattleVO(msg);
    // Refers to the request inside the record, not to the msg parameter.
    const Core::PB::S_Battle_Request_0x210& request = *battle->msg;
    battle->battleMapId = mapId;
    // Set before CreateHeroInfos below, which builds the enemy heroes at this level.
    if (request.enemyLevelSpecified()) battle->enemyLevel = static_cast<int>(request.enemyLevel());
    BuiltBattle& built = BuildFor(*battle);
    BuildOwnSide(*battle, &request, built);
    built.data.enemeyLegions = GetNPCLegions(enemyLegionIds);
    // A missing legion leaves the waves: its slot would be an empty wave.
    std::erase(built.data.enemeyLegions, nullptr);
    battle->lootVO = std::make_shared<BattleLootVO>(CalculateBattleLoot(
        built.data.enemeyLegions, request.commonItems, bossId, request.bossItems, lootDraw));
    // heroInfosB describes the first wave only; with no legion left it stays an empty list.
    const LegionData* first = built.data.enemeyLegions.empty() ? nullptr : built.data.enemeyLegions.front();
    battle->heroInfosB = BattleCreator::CreateHeroInfos(first, battle->enemyLevel).value_or(HeroInfos{});
    battle->isSetNPCHP = request.monsterHarmHPSpecified();
    if (battle->isSetNPCHP) {
        // The value is the share already taken off, in ten-thousandths: 2500 leaves 0.75. A field
        // set to 0 still marks the health as given, at 1.0.
        battle->npcHpPercent = 1.0f - static_cast<float>(request.monsterHarmHP()) / 10000.0f;
        for (const std::shared_ptr<HeroInfo>& hero : battle->heroInfosB)
            hero->battleNPCPercent = battle->npcHpPercent;
    }
    return battle;
}

std::shared_ptr<BattleVO> BattleManager::CreatePvPBattle(
    std::shared_ptr<const Core::PB::S_Battle_Request_0x210> msg) {
    auto battle = _CreateBattleVO(msg);
    const Core::PB::S_Battle_Request_0x210& request = *battle->msg;
    battle->isPvP = true;
    BuiltBattle& built = BuildFor(*battle);
    // The own side comes first because the enemy legion copies its speed.
    LegionData* self = BuildOwnSide(*battle, &request, built);

    LegionData* enemy = built.NewLegion();
    enemy->speed = self->speed;
    const HeroAttrs heroes = SortedHeroAttrs(request.enemyHeroAttrs);
    enemy->troops = ParseTroops(heroes, *enemy, built);
    const std::optional<std::uint32_t> formation =
        request.enemyFormationSpecified() ? std::optional(request.enemyFormation()) : std::nullopt;
    if (_bundleprov) enemy->formationData = _bundleprov->GetFormationData(EnemyFormationId(formation));
    built.AddGlobalEffects(ParseFormationEffects(formation.value_or(0)), battle->globalEffectsB);
    // A request without an enemy master leaves the legion's master and library as NewLegion made
    // them.
    if (request.enemyMaster != nullptr) {
        enemy->masterData = ParseMasterData(*request.enemyMaster, false, built);
        enemy->libraryData = ParseLibraryData(request.enemyMaster->masterFlag, built);
    }
    if (request.enemy != nullptr)
        battle->playerB = CommonUI::CommonPlayer::ParsePlayerInfo(*request.enemy, nullptr, false);
    // ParseMasterData started from the player's own template, so the lord still has that sex until
    // the enemy player's is put in. Both may be null here.
    if (enemy->masterData != nullptr && battle->playerB != nullptr)
        enemy->masterData->sex = static_cast<int>(battle->playerB->sex);
    built.data.enemeyLegions = {enemy};
    battle->lootVO = std::make_shared<BattleLootVO>(
        CalculateBattleLoot(built.data.enemeyLegions, request.commonItems, 0, request.bossItems, lootDraw));
    if (!heroes.empty())
        battle->heroInfosB = ParseHeroInfos(heroes, static_cast<int>(request.enemyLevel()), false, *battle);
    return battle;
}

// Makes a player fight from separate values instead of a request. The record's msg is not set, and
// BuildOwnSide gets null, so the own side comes from the roster with a library that has no skills.
std::shared_ptr<BattleVO> BattleManager::CreatePvPBattle(
    std::shared_ptr<CommonUI::CommonPlayer> enemy, int enemyLevel,
    const std::vector<Core::PB::CommonBattleHeroAttr>& enemyHeroes, int enemyFormationId, int battleType,
    int battleId, const Core::PB::CommonMasterAttr* enemyMaster,
    const std::vector<std::uint64_t>& commonItems, int /*bossId*/,
    const std::vector<std::uint64_t>& bossItems, const std::vector<std::uint32_t>& /*effects*/) {
    auto battle = _CreateBattleVO(battleType);
    battle->id = battleId;
    battle->playerB = std::move(enemy);
    battle->isPvP = true;
    BuiltBattle& built = BuildFor(*battle);
    LegionData* self = BuildOwnSide(*battle, nullptr, built);
    LegionData* side = built.NewLegion();
    if (enemyMaster != nullptr) side->masterData = ParseMasterData(*enemyMaster, false, built);
    side->speed = self->speed;
    const HeroAttrs heroes = SortedHeroAttrs(enemyHeroes);
    side->troops = ParseTroops(heroes, *side, built);
    if (_bundleprov) side->formationData = _bundleprov->GetFormationData(enemyFormationId);
    Core::Debugger::Log("--------------------------- formation id of the enemydata:" +
                        std::to_string(enemyFormationId));
    // A player opponent is a single wave.
    built.data.enemeyLegions = {side};
    battle->lootVO = std::make_shared<BattleLootVO>(
        CalculateBattleLoot(built.data.enemeyLegions, commonItems, 0, bossItems, lootDraw));
    battle->heroInfosB = ParseHeroInfos(heroes, enemyLevel, false, *battle);
    return battle;
}

// Takes battle data that is already complete. Only the BattleData object is copied: its legion
// pointers still lead to the caller's legions, which must outlive the battle. Heroes of both sides
// are created at level 1.
std::shared_ptr<BattleVO> BattleManager::CreateEvEBattle(const BattleData& battleData, int battleType,
                                                         int battleId, std::shared_ptr<BattleLootVO> loot) {
    auto battle = _CreateBattleVO(battleType);
    battle->id = battleId;
    BuiltBattle& built = BuildFor(*battle);
    built.data = battleData;
    battle->lootVO = std::move(loot);
    battle->heroInfosA = BattleCreator::CreateHeroInfos(built.data.legionA, 1).value_or(HeroInfos{});
    // Data without waves may still name a single opponent through legionB(); the first wave is
    // used when there is one.
    const LegionData* first =
        built.data.enemeyLegions.empty() ? built.data.legionB() : built.data.enemeyLegions.front();
    battle->heroInfosB = BattleCreator::CreateHeroInfos(first, 1).value_or(HeroInfos{});
    battle->bSendResult = false;
    return battle;
}

} // namespace Vek::Module::Battle
