/*
 * Sends the guild war requests, decodes the server's packed replies into the model and raises the
 * signals the screens follow. Entering takes two steps: the enter reply stores side, level, counts
 * and cards, then the status message builds the camps, places the defenders and opens the map;
 * with no war running, the enter reply does it alone. Later messages change single slots,
 * counters, cards or rewards. enterStatus decides whether the camps are built afresh, and isInCity
 * tells whether the player is on the map. Inject has to run before Initialize, which registers the
 * handlers that Cleanup takes off again.
 */
#include "guild/war/model/GuildWarService.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "data/persist/PersistService.h"
#include "engine/inject/Injector.h"
#include "guild/model/GuildModel.h"
#include "guild/war/model/GWSignal.h"
#include "items/core/ItemNum.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_GuildWar_CampAttack_0x864.h"
#include "proto/C_GuildWar_CampSetAll_0x861.h"
#include "proto/C_GuildWar_CampSet_0x860.h"
#include "proto/C_GuildWar_CardBuy_0x868.h"
#include "proto/C_GuildWar_CardUse_0x869.h"
#include "proto/C_GuildWar_Enter_0x850.h"
#include "proto/C_GuildWar_Reports_0x85C.h"
#include "proto/C_GuildWar_Reward_0x870.h"
#include "proto/C_GuildWar_SetAnnounce_0x858.h"
#include "proto/C_GuildWar_SignUp_0x862.h"
#include "proto/C_Guild_OutpostChallenge_0x4A2.h"
#include "proto/C_Guild_OutpostPraise_0x4A3.h"
#include "proto/C_Guild_Outpost_0x4A1.h"
#include "proto/Codec.h"
#include "proto/S_GuildWar_Announce_0x859.h"
#include "proto/S_GuildWar_CampAttack_0x864.h"
#include "proto/S_GuildWar_CampReward_0x870.h"
#include "proto/S_GuildWar_CampSetAll_0x861.h"
#include "proto/S_GuildWar_CampSet_0x860.h"
#include "proto/S_GuildWar_CampStatusChange_0x854.h"
#include "proto/S_GuildWar_CardBuy_0x868.h"
#include "proto/S_GuildWar_CardChange_0x855.h"
#include "proto/S_GuildWar_CardUse_0x869.h"
#include "proto/S_GuildWar_Enter_0x850.h"
#include "proto/S_GuildWar_MyStatusChange_0x853.h"
#include "proto/S_GuildWar_NotifyReward_0x871.h"
#include "proto/S_GuildWar_Reports_0x85C.h"
#include "proto/S_GuildWar_SetAnnounce_0x858.h"
#include "proto/S_GuildWar_SignUp_0x862.h"
#include "proto/S_GuildWar_StatusChange_0x852.h"
#include "proto/S_GuildWar_Status_0x851.h"
#include "proto/S_Guild_Info_0x481.h"
#include "proto/S_Guild_OutpostChallenge_0x4A2.h"
#include "proto/S_Guild_OutpostPraise_0x4A3.h"
#include "proto/S_Guild_Outpost_0x4A1.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::GuildWar {
namespace {

namespace PB = Core::PB;

// Row ids of the constants table, read through ConstRow; a missing row yields 0, an empty text or
// an empty list.
constexpr int kTotalScoreConst = 480, kApplyTimeConst = 481, kReadyTimeConst = 482, kBattleTimeConst = 483;
constexpr int kBuildPriceConst = 485, kBuildDurableConst = 486, kBuildContributeConst = 493,
              kBuildExploitsConst = 494, kBuildCountConst = 495, kBuildExpsConst = 496;
constexpr int kAttackCountConst = 491, kKillCountConst = 492;
// First rows of two runs with one row for each build camp: the camp's distance from
// buildCampStartId is added, so the second build camp reads 501 and 505.
constexpr int kBuildDescriptionConst = 500, kBuildOnceRewardConst = 504;
constexpr int kNoGuildWarMessage = 486;
constexpr int kEnterRefused = 2, kEnterClosed = 100;
// These card ids are also the values parseBuff stores in the last two buff slots while such a card
// is held.
constexpr int kRaidCard = 7, kEyeCard = 6;
// A guild at this level still gets no red point; updateRedPoint lets it through from level 4 on.
constexpr int kLowestWarGuildLevel = 3;

// A result code's system message from a table of pairs; 0 when the code has none.
int MessageOf(std::uint32_t result, std::initializer_list<std::pair<std::uint32_t, int>> table) {
    // The first matching pair wins, and a code without a pair ends as 0, which Show ignores, so
    // unlisted results stay silent.
    for (const auto& [code, message] : table)
        if (code == result) return message;
    return 0;
}

// Takes off one trailing "%" at most. That sign also joins server and guild name, so a name ending
// in it has an empty second part.
std::string WithoutTrailingPercent(std::string name) {
    if (!name.empty() && name.back() == '%') name.pop_back();
    return name;
}

// The message type M is deduced from the handler, so adding and removing name the same type. The
// service pointer is the key that lets RemoveCallback find what AddCallback stored.
template <class M>
void Bind(Core::PacketManager& pm, GuildWarService* self, void (GuildWarService::*handler)(const M&),
          bool add) {
    if (add)
        pm.AddCallback<M>(self, [self, handler](const M& message) { (self->*handler)(message); });
    else
        pm.RemoveCallback<M>(self);
}

} // namespace

// The callbacks and listeners capture this service by plain pointer, so they have to be gone
// before it is destroyed.
GuildWarService::~GuildWarService() {
    if (status != Core::InitState::None) Cleanup();
}

void GuildWarService::Inject(Engine::Injector& injector) {
    // The first three services are held by plain pointer and keep their earlier value when the
    // injector has none.
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Guild::GuildModel>()) guildModel = found.get();
    userData = injector.Get<Core::UserData>();
    persistService = injector.Get<Core::PersistService>();
    battleExitSignal = injector.Get<Battle::BattleExitSignal>();
    // The persist helper borrows its service from here, so initPersist reads nothing until Inject
    // has run.
    gwp.pservice = persistService.get();
}

// One list serves both directions, so a handler added here is also removed by Cleanup. Without a
// packet manager neither happens.
void GuildWarService::Handlers(bool add) {
    if (!packetManager) return;
    Core::PacketManager& pm = *packetManager;
    Bind(pm, this, &GuildWarService::onGuildWarEnter, add);
    Bind(pm, this, &GuildWarService::onGuildWarStatus, add);
    Bind(pm, this, &GuildWarService::onGuildWarStatusChange, add);
    Bind(pm, this, &GuildWarService::onGuildWarMyStatusChange, add);
    Bind(pm, this, &GuildWarService::onCampLevelChange, add);
    Bind(pm, this, &GuildWarService::onGuildWarCardChange, add);
    Bind(pm, this, &GuildWarService::onGuildWarSetAnnounce, add);
    Bind(pm, this, &GuildWarService::onGuildWarAnnounce, add);
    Bind(pm, this, &GuildWarService::onGuildWarCampSet, add);
    Bind(pm, this, &GuildWarService::onDeploy, add);
    Bind(pm, this, &GuildWarService::onApply, add);
    Bind(pm, this, &GuildWarService::onGuildWarCampAttack, add);
    Bind(pm, this, &GuildWarService::onGuildWarCardUse, add);
    Bind(pm, this, &GuildWarService::onGuildWarCardBuy, add);
    Bind(pm, this, &GuildWarService::onGuildWarReports, add);
    Bind(pm, this, &GuildWarService::onGuildWarCampReward, add);
    Bind(pm, this, &GuildWarService::OnNotifyReward, add);
    Bind(pm, this, &GuildWarService::onGuildOutpost, add);
    Bind(pm, this, &GuildWarService::onOutpostChallenge, add);
    Bind(pm, this, &GuildWarService::onGuildOutpostPraise, add);
}

void GuildWarService::Initialize() {
    Handlers(true);
    initActConfig();
    // Listener id 0 means not registered, which keeps a repeated call from adding a second
    // listener.
    if (stateListener_ == 0)
        stateListener_ = GWSignal::stateSignal.AddListener([this](int state) { stateChange(state); });
    if (battleExitSignal && battleListener_ == 0)
        battleListener_ =
            battleExitSignal->AddListener([this](Battle::BattleVO& battle) { battleEnd(battle); });
    status = Core::InitState::Inited;
}

// Message handlers and listeners go first, so none of them can refill the data cleared below. The
// status returns to None at the end, which tells the destructor that nothing is left to do.
void GuildWarService::Cleanup() {
    Handlers(false);
    if (stateListener_ != 0) GWSignal::stateSignal.RemoveListener(stateListener_);
    stateListener_ = 0;
    if (battleExitSignal && battleListener_ != 0) battleExitSignal->RemoveListener(battleListener_);
    battleListener_ = 0;
    _model.DetachCountdown();
    clearInitData();
    clearData();
    DropTables();
    status = Core::InitState::None;
}

// Unlike Cleanup, this leaves the handlers and listeners in place and the status unchanged, so the
// service goes on receiving messages for the next login.
void GuildWarService::Logout() {
    _model.DetachCountdown();
    enterStatus = 1;
    clearInitData();
    clearData();
    DropTables();
}

// Drops the cached tables; the next lookup fetches each one again. Both callers empty the camp
// maps first, because every camp's config points at a row of gwConfig.
void GuildWarService::DropTables() {
    // The activity rows point into the table the configuration manager holds.
    constvarConfigset.reset();
    gwConfig.reset();
    gwRewardConfig.reset();
    gwCardConfig.reset();
}

void GuildWarService::initPersist() { gwp.Load(); }

void GuildWarService::initActConfig() {
    if (!configManager) return;
    const auto rows = configManager->GetConfig<std::int32_t, Activity::ActControlConfig>();
    // Without the table the model keeps the activity pointers it had.
    if (!rows) return;
    _model.readyActConfigA = (*rows)[kReadyActA];
    _model.readyActConfigB = (*rows)[kReadyActB];
    _model.battleActConfig = (*rows)[kBattleAct];
}

// Fetches the table on first use and keeps it until DropTables. The answer is null without a
// table, so callers test it before reading values.
const PB::ConstVarsConfig* GuildWarService::ConstRow(int id) {
    if (!constvarConfigset && configManager)
        constvarConfigset = configManager->GetConfig<std::int32_t, PB::ConstVarsConfig>();
    return constvarConfigset ? (*constvarConfigset)[id] : nullptr;
}

int GuildWarService::FirstInt(int id) {
    const PB::ConstVarsConfig* row = ConstRow(id);
    // A missing row becomes an empty span, so a missing row and a row without integers both end as
    // 0.
    const auto values = row ? Core::GetIntValues(*row) : std::span<const std::int32_t>{};
    return values.empty() ? 0 : values.front();
}

std::string GuildWarService::FirstText(int id) {
    const PB::ConstVarsConfig* row = ConstRow(id);
    const auto values = row ? Core::GetStringValues(*row) : std::span<const std::string>{};
    return values.empty() ? std::string() : values.front();
}

// Returns a copy, so the caller's list outlives a later DropTables.
std::vector<int> GuildWarService::Ints(int id) {
    const PB::ConstVarsConfig* row = ConstRow(id);
    const auto values = row ? Core::GetIntValues(*row) : std::span<const std::int32_t>{};
    return {values.begin(), values.end()};
}

int GuildWarService::totalScore() { return FirstInt(kTotalScoreConst); }
std::string GuildWarService::applyTime() { return FirstText(kApplyTimeConst); }
std::string GuildWarService::readyTime() { return FirstText(kReadyTimeConst); }
std::string GuildWarService::battleTime() { return FirstText(kBattleTimeConst); }
const PB::ConstVarsConfig* GuildWarService::cf() { return ConstRow(kBuildPriceConst); }
std::vector<int> GuildWarService::buildDurable() { return Ints(kBuildDurableConst); }
std::vector<int> GuildWarService::buildContribute() { return Ints(kBuildContributeConst); }
std::vector<int> GuildWarService::buildExploits() { return Ints(kBuildExploitsConst); }
std::vector<int> GuildWarService::buildExps() { return Ints(kBuildExpsConst); }
int GuildWarService::AttackCount() { return FirstInt(kAttackCountConst); }
int GuildWarService::killCount() { return FirstInt(kKillCountConst); }
int GuildWarService::buildCount() { return FirstInt(kBuildCountConst); }

// Reads the camp's row as pairs and makes one item from each. A value left without a partner is
// dropped: five values give two items.
std::vector<Inventory::ItemNum> GuildWarService::buildOnceRewards(int campId) {
    const std::vector<int> values = Ints(kBuildOnceRewardConst + campId - buildCampStartId);
    std::vector<Inventory::ItemNum> rewards;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        rewards.push_back(Inventory::ItemNum::Create(values[i], values[i + 1]));
    return rewards;
}

// The same row that holds the reward pairs as integers carries this name in its text values.
std::string GuildWarService::buildOnceRewardsName(int campId) {
    return FirstText(kBuildOnceRewardConst + campId - buildCampStartId);
}

// Both halves share rows 1 to 16, so camp 20 reads row 4. An id outside 1 to 32 answers null, as
// does a missing table.
const GWConfig* GuildWarService::getCampInfo(int campId) {
    if (!gwConfig && configManager) gwConfig = configManager->GetConfig<std::int32_t, GWConfig>();
    if (!gwConfig || campId < 1 || campId > 32) return nullptr;
    return (*gwConfig)[campId > 16 ? campId - 16 : campId];
}

const GWRewardConfig* GuildWarService::getReward(int id) {
    if (!gwRewardConfig && configManager)
        gwRewardConfig = configManager->GetConfig<std::int32_t, GWRewardConfig>();
    return gwRewardConfig ? (*gwRewardConfig)[id] : nullptr;
}

// The table is fetched on first use; callers have to expect null when there is no configuration
// manager or table.
const GWCardConfig* GuildWarService::getCardInfo(int id) {
    if (!gwCardConfig && configManager) gwCardConfig = configManager->GetConfig<std::int32_t, GWCardConfig>();
    return gwCardConfig ? (*gwCardConfig)[id] : nullptr;
}

void GuildWarService::Show(int sysmsg) const {
    if (sysmsg != 0 && ports.showSysmsg) ports.showSysmsg(sysmsg);
}

// Answers 0 without user data, so deployPlayer then takes only player id 0 for the player's own.
std::uint32_t GuildWarService::OwnId() const { return userData ? userData->Account.playerId : 0; }

// The half the map shows: the own side, or the opposite one while the enemy's half is viewed. With
// side 1 and isOurGuild false it answers 0. Any side value other than 1 counts as 0.
int GuildWarService::guildSide() const {
    const int own = _model.side == 1 ? 1 : 0;
    return _model.isOurGuild ? own : 1 - own;
}

void GuildWarService::caculateCount() {
    // An attack needs both an attack and a kill left, so either counter at 0 turns the status off.
    // Callers run this after changing the counters, since nothing else here recomputes it.
    _model.attackStatus = _model.lavelAttackCount != 0 && _model.laveKillNum != 0 ? 1 : 0;
}

// Asks for the full data, type 1, during battle or while enterStatus is 1, and for the short
// entry, type 0, otherwise. While deploying with enterStatus 0 it therefore sends 0. A state
// outside the known phases sends nothing.
void GuildWarService::checkOpenMenu() {
    const int state = _model.guildState;
    if (state == Battle || ((state >= NoWar && state <= Deploying) || state == Ended))
        sendGuildWarEnter(state == Battle || enterStatus == 1 ? 1 : 0);
}

// Asks for the full data again, but only for a player on the map during battle. The answer tells
// whether those conditions held, not whether the server replied.
bool GuildWarService::Sync() {
    if (!isInCity || _model.guildState != Battle) return false;
    PB::C_GuildWar_Enter_0x850 request;
    request.type = 1;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x850}).Sys().Exec();
    return true;
}

// Runs on every stateSignal and is where this service writes guildState, so code that wants a
// phase change raises the signal instead of setting the field.
void GuildWarService::stateChange(int state) {
    // This compares with the old phase and so has to come before guildState is overwritten: the
    // red point is raised for a battle that ends while the player is off the map.
    if (state == Ended && !isInCity && _model.guildState == Battle) {
        _model.isMole = true;
        GWSignal::redPointSignal.Dispatch();
    }
    _model.guildState = state;
    if (state >= NoWar && state <= Deploying) {
        // Scores start from zero in every phase before the battle; Battle and Ended keep them, so
        // the result can still be read.
        _model.redScore = _model.blueScore = 0;
        _model.isOurGuild = true;
        // A new sign-up starts another war, so the next entry has to build the camps again.
        if (state == SignUpOpen) enterStatus = 1;
        // updateRedPoint switches on guildState and therefore follows its assignment.
        updateRedPoint();
    } else if (state == Battle) {
        _model.isOurGuild = true;
        enterStatus = 1;
    } else if (state == Ended) {
        _model.isOurGuild = true;
    }
}

// Works out the red point flag isMole from the phase, the guild level and the player's job. Before
// the battle the phase and the job decide; in Battle and Ended the uncollected rewards and
// remaining attacks do.
void GuildWarService::updateRedPoint() {
    // Without an own guild the flag stays as it was and no signal goes out.
    if (!guildModel || !guildModel->selfGuild) return;
    // When the player's record is absent, the one parsed by an earlier call goes on being used.
    if (guildModel->selfplayer) {
        _myPlayer = CommonUI::CommonPlayer::ParsePlayerInfo(*guildModel->selfplayer, nullptr, false);
        joinGuildTime = static_cast<int>(_myPlayer->params2);
    }
    // The parsed record keeps the word's bits from 20 up, the guild job first.
    const int job = _myPlayer ? static_cast<int>(_myPlayer->params1 & 0xF) : 0;
    if (guildModel->guildLevel() <= kLowestWarGuildLevel) {
        _model.isMole = false;
        GWSignal::redPointSignal.Dispatch();
        return;
    }
    switch (_model.guildState) {
        case Deploying:
            GWSignal::redPointSignal.Dispatch();
            return;
        case SignUpOpen:
            // During sign-up the point is for members whose job value is 2 or more; signUp takes
            // the same value.
            _model.isMole = _model.signUp = job >= 2;
            GWSignal::redPointSignal.Dispatch();
            return;
        case NoWar:
        case SignedUp:
            _model.isMole = _model.signUp = false;
            GWSignal::redPointSignal.Dispatch();
            return;
        default:
            break;
    }
    // Battle and Ended arrive here. The list is rebuilt from camps whose reward is due, not yet
    // collected and present in the camp's row.
    myRewardList.clear();
    for (const int camp : _model.rewardList) {
        _rewardConfig = getCampInfo(camp);
        if (!Contains(_model.alreadyGetList, camp) && _rewardConfig && _rewardConfig->reward)
            myRewardList.push_back(camp);
    }
    if (_model.guildState == Battle) _model.isMole = _model.attackStatus > 0 || !myRewardList.empty();
    // resultReward is 0 until the reward for the war's result has been collected, so the point
    // stays up for it even with no camp reward due.
    if (_model.guildState == Ended) _model.isMole = !myRewardList.empty() || _model.resultReward == 0;
}

// Turns a running total into a level and the experience inside that level. With steps 100, 200 and
// 300, a total of 250 gives level 1 with 150 over.
std::pair<int, int> GuildWarService::caculateLevel(const std::vector<int>& steps, int totalExp) {
    int sum = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (sum + steps[i] > totalExp) return {static_cast<int>(i), totalExp - sum};
        sum += steps[i];
        // A total that ends exactly on a step counts as the next level with nothing over: 300 with
        // the steps above gives level 2 and 0.
        if (sum == totalExp) return {static_cast<int>(i) + 1, 0};
    }
    // Beyond every step the camp stands at its top level, with nothing towards a next one.
    return {static_cast<int>(steps.size()), 0};
}

// The total is stored before the check for camps, because writeInitData applies the stored totals
// to the camps it creates. The answer is the gain, or 0 while there are no camps.
int GuildWarService::SetExp(int index, int totalExp) {
    totalExpDic[index] = totalExp;
    if (_model.redCampDic.empty() || _model.BlueCampDic.empty()) return 0;
    return caculateExp(index, totalExp);
}

int GuildWarService::caculateExp(int index, int totalExp) {
    const auto [level, exp] = caculateLevel(buildExps(), totalExp);
    // The build camps of the own side carry the levels: camps 5 to 8 on the red side,
    // 21 to 24 on the blue one, which is what the map shows of the own half.
    const int campId = buildCampStartId + index + (_model.side == 1 ? 16 : 0);
    GWCampVO* camp = _model.Camp(campId);
    if (!camp) return 0;
    // The gain is measured against the old total, so it has to be taken before totalExp is
    // overwritten. Going from 200 to 250 gives 50.
    const int gain = totalExp - camp->totalExp;
    camp->isUpdated = gain != 0;
    camp->exp = exp;
    camp->totalExp = totalExp;
    camp->buildLevel = level;
    return gain;
}

void GuildWarService::sendGuildWarEnter(int type) {
    // Type 2 leaves the city. The red point is refreshed at once, while isInCity changes only when
    // the server's reply arrives.
    if (type == 2) {
        updateRedPoint();
        GWSignal::redPointSignal.Dispatch();
    }
    PB::C_GuildWar_Enter_0x850 request;
    request.type = static_cast<std::uint32_t>(type);
    if (packetManager) packetManager->Session().Proto(request).Wait({0x850}).Exec();
}

void GuildWarService::sendApply() {
    if (packetManager) packetManager->Session().Empty<PB::C_GuildWar_SignUp_0x862>().Exec();
}

// The low three bits hold the position and the rest the camp: camp 12, position 3 is sent as 99.
// The changed slot comes back in message 0x852, not in the reply.
void GuildWarService::sendGuildWarCampSet(int campId, int pos, int playerId) {
    PB::C_GuildWar_CampSet_0x860 request;
    request.pos = static_cast<std::uint32_t>(pos | campId << 3);
    request.playerId = static_cast<std::uint32_t>(playerId);
    if (packetManager) packetManager->Session().Proto(request).Wait({0x860, 0x852}).Exec();
}

// The action comes back in the reply, where onDeploy decides by it between rebuilding the camps
// and playing the animation.
void GuildWarService::sendAllDeploy(int type) {
    PB::C_GuildWar_CampSetAll_0x861 request;
    request.action = static_cast<std::uint32_t>(type);
    if (packetManager) packetManager->Session().Proto(request).Wait({0x861, 0x851}).Exec();
}

void GuildWarService::sendGuildWarCampAttack(int campId, int pos) {
    PB::C_GuildWar_CampAttack_0x864 request;
    // Same packing as in sendGuildWarCampSet, so a position has to stay within 0 to 7 or it would
    // spill into the camp bits.
    request.pos = static_cast<std::uint32_t>(pos | campId << 3);
    if (packetManager) packetManager->Session().Proto(request).Wait({0x864, 0x210}).Exec();
}

// In the reply, camp 0 stands for the reward of the war's result and any other id for that camp's
// reward.
void GuildWarService::sendGetReward(int campId) {
    PB::C_GuildWar_Reward_0x870 request;
    request.campId = static_cast<std::uint32_t>(campId);
    if (packetManager) packetManager->Session().Proto(request).Wait({0x870}).Exec();
}

void GuildWarService::sendGuildWarSetAnnounce(const std::string& text) {
    // The announcement comes back as a message of its own, without a mark of who wrote it. This
    // flag lets onGuildWarAnnounce tell the own text from another member's.
    isMyself = true;
    PB::C_GuildWar_SetAnnounce_0x858 request;
    request.text = text;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x858}).Sys().Exec();
}

void GuildWarService::sendGuildWarCardUse(int id, int pos, int campId) {
    PB::C_GuildWar_CardUse_0x869 request;
    request.id = static_cast<std::uint32_t>(id);
    // The reply returns this word, and its camp part becomes the model's raidId.
    request.target = static_cast<std::uint32_t>(pos | campId << 3);
    if (packetManager) packetManager->Session().Proto(request).Wait({0x869}).Sys().Exec();
}

void GuildWarService::sendGuildWarCardBuy(int id) {
    PB::C_GuildWar_CardBuy_0x868 request;
    request.id = static_cast<std::uint32_t>(id);
    if (packetManager) packetManager->Session().Proto(request).Wait({0x868}).Sys().Exec();
}

// Unlike most requests here it names no reply to wait for; the reports arrive in
// onGuildWarReports, which replaces the camp's list.
void GuildWarService::sendRequsetReplay(int campId, int lastReplay) {
    PB::C_GuildWar_Reports_0x85C request;
    request.campId = static_cast<std::uint32_t>(campId);
    // The 32-bit argument goes out without sign extension.
    request.lastReplay = static_cast<std::uint32_t>(lastReplay);
    if (packetManager) packetManager->Session().Proto(request).Exec();
}

void GuildWarService::SendGuildOutpos(int id) {
    PB::C_Guild_Outpost_0x4A1 request;
    request.id = static_cast<std::uint32_t>(id);
    if (packetManager) packetManager->Session().Proto(request).Wait({0x4A1}).Exec();
}

// The reply's result code is passed on through praiseSignal, and nothing in the model changes.
void GuildWarService::SendOutpostPraise(int id) {
    PB::C_Guild_OutpostPraise_0x4A3 request;
    request.id = static_cast<std::uint32_t>(id);
    if (packetManager) packetManager->Session().Proto(request).Wait({0x4A3}).Exec();
}

void GuildWarService::SendOutpostChallenge(int id) {
    PB::C_Guild_OutpostChallenge_0x4A2 request;
    request.id = static_cast<std::uint32_t>(id);
    if (packetManager) packetManager->Session().Proto(request).Wait({0x4A2}).Exec();
}

// Last step of both ways in: the no-war reply and the status message. The model has to be filled
// before, since the map is opened or told to refresh here.
void GuildWarService::OpenCity() {
    // A map the window manager closed, rather than its own close button, sent no leave:
    // the lord is no longer in the city then, and the map opens again.
    if (isInCity && ports.mapOpen()) {
        GWSignal::enterSignal.Dispatch();
        return;
    }
    isInCity = true;
    if (ports.openMenu) ports.openMenu(kMapMenu);
}

// The low four bits are the attacks left and the rest the kills left: 0x35 gives 5 attacks and 3
// kills. attackStatus is not touched, so callers follow up with caculateCount.
void GuildWarService::ApplyCount(std::uint32_t count) {
    _model.lavelAttackCount = static_cast<int>(count & 0xF);
    _model.laveKillNum = static_cast<int>(count >> 4);
}

// Result 0 is a running war and 1 means there is none; any other result leaves the model alone.
// With a war this stores the general data and leaves the camps and the opening of the map to
// onGuildWarStatus.
void GuildWarService::onGuildWarEnter(const PB::S_GuildWar_Enter_0x850& message) {
    switch (message.result) {
        case 0:
        case 1:
            break;
        case kEnterRefused:
            Show(kNoGuildWarMessage);
            return;
        case kEnterClosed:
            isInCity = false;
            return;
        default:
            return;
    }
    // Kept for the status message that follows, which rebuilds the camps when this is 1.
    enterStatus = static_cast<int>(message.type);
    // A type above 1 answers a leave request, so the rest of the message is not read.
    if (message.type > 1) {
        isInCity = false;
        return;
    }
    if (message.result == 1) {
        // No war: the guild's own camps as its home screen.
        _model.side = 0;
        _model.enemyGuild.clear();
        // With both counters at 0, caculateCount below turns attackStatus off.
        _model.laveKillNum = _model.lavelAttackCount = 0;
        _model.noticeText.clear();
        _model.honor = static_cast<int>(message.honor);
        _model.cardList.clear();
        caculateCount();
        if (enterStatus == 1) writeInitData();
        OpenCity();
        return;
    }
    // Fields the server did not send keep their earlier value, which is why each one is tested
    // first.
    if (message.sideSpecified()) _model.side = static_cast<int>(message.side());
    if (message.opponentSpecified()) _model.enemyGuild = WithoutTrailingPercent(message.opponent());
    // Bits 0 to 3 are the level, bit 4 the result and the rest the enemy faction: 0x34 gives level
    // 4, winStatus 1 and faction 1. The level has to be known before writeInitData, which takes
    // the slot counts from it.
    if (message.levelSpecified()) {
        _model.level = static_cast<int>(message.level() & 0xF);
        _model.winStatus = static_cast<int>((message.level() >> 4) & 1);
        _model.enemyFaction = static_cast<int>(message.level() >> 5);
    }
    if (message.countSpecified()) ApplyCount(message.count());
    if (message.announceSpecified()) _model.noticeText = message.announce();
    _model.honor = static_cast<int>(message.honor);
    if (message.buffSpecified()) {
        // Card id 0 selects the branch of parseBuff that reads the four camp buffs from bits.
        parseBuff(message.buff(), 0, 0);
        GWSignal::buffSignal.Dispatch(false);
    }
    // Bit 0 is the result reward and bit n the reward of camp n: the value 9 means the result
    // reward and that of camp 3 are collected.
    if (message.rewardsSpecified()) {
        _model.alreadyGetList.clear();
        _model.resultReward = static_cast<int>(message.rewards() & 1);
        for (int camp = 1; camp <= 31; ++camp)
            if ((message.rewards() >> camp) & 1) AddOnce(_model.alreadyGetList, camp);
    }
    // The card list belongs to the full entry; a type 0 reply leaves the present cards as they
    // are.
    if (message.type == 1) {
        _model.cardList.clear();
        for (std::size_t i = 0; i < message.cards.size(); ++i) {
            const std::uint32_t word = message.cards[i];
            GWCardVO card;
            // The card id is not sent but follows from the place in the list, so the first word is
            // card 1.
            card.cardId = static_cast<int>(i) + 1;
            // Four bits for the guild's count, four for the player's, the rest for cards held:
            // 0x213 gives 3, 1 and 2.
            card.laveGuildNum = static_cast<int>(word & 0xF);
            card.lavePersonalNum = static_cast<int>((word >> 4) & 0xF);
            card.laveCardNum = static_cast<int>(word >> 8);
            _model.cardList.push_back(card);
            parseBuff(0, card.laveCardNum, card.cardId);
        }
    }
    caculateCount();
}

// Fills buffArray from two sources. A card id below 1 reads the camp buffs from the low four bits,
// so 5 gives 1, 0, 3, 0 in the first four slots. Cards 6 and 7 own slots 4 and 5 and their
// counters; other cards change nothing.
void GuildWarService::parseBuff(std::uint32_t buffs, int laveCardNum, int cardId) {
    auto& buff = _model.buffArray;
    if (cardId < 1) {
        for (int i = 0; i < 4; ++i) buff[static_cast<std::size_t>(i)] = ((buffs >> i) & 1) ? i + 1 : 0;
    } else if (cardId == kEyeCard) {
        const bool held = laveCardNum >= 1;
        buff[4] = held ? kEyeCard : 0;
        // A count below 1 is stored as 0, so slot and counter agree on whether the card is held.
        _model.eyeBuffNum = held ? laveCardNum : 0;
    } else if (cardId == kRaidCard) {
        const bool held = laveCardNum >= 1;
        buff[5] = held ? kRaidCard : 0;
        _model.raidBuffNum = held ? laveCardNum : 0;
    }
}

// Empties what writeInitData and the messages after it fill. Camp pointers obtained earlier from
// the model must not be used past this call.
void GuildWarService::clearInitData() {
    _model.myRearCityId = _model.myFrontCityId = 0;
    _model.redCampDic.clear();
    _model.BlueCampDic.clear();
    _model.rearDic.clear();
    _model.frontDic.clear();
    _model.replayDic.clear();
}

void GuildWarService::clearData() {
    _model.buildList.clear();
    _model.canRaidList.clear();
    _model.cardList.clear();
    _model.alreadyGetList.clear();
    _model.alreadyRaidList.clear();
    std::fill(_model.buffArray.begin(), _model.buffArray.begin() + 4, 0);
    // With the data gone the next entry has to ask for the full set, which is what 1 makes
    // checkOpenMenu do.
    enterStatus = 1;
    isInCity = false;
}

// Rebuilds the member lookup and the 32 camps with empty defender slots. It relies on the model's
// level and side being set, and defenders placed before it are lost, so they have to be put in
// afterwards.
void GuildWarService::writeInitData() {
    selfGuild.clear();
    // Without the guild data the member lookup stays empty, and the camps are built all the same.
    if (guildModel && guildModel->selfGuild && guildModel->selfplayer) {
        _model.myGuild = WithoutTrailingPercent(guildModel->selfGuild->name());
        _model.myJob = static_cast<std::uint32_t>((guildModel->selfplayer->info >> 20) & 0xF);
        // onGuildWarStatusChange uses these records to fill in names the server leaves out.
        for (const PB::CommonPlayerInfo& member : guildModel->selfGuild->players)
            selfGuild[member.userId] = CommonUI::CommonPlayer::ParsePlayerInfo(member, nullptr, false);
    }
    clearInitData();
    for (int campId = 1; campId <= 32; ++campId) {
        auto camp = std::make_shared<GWCampVO>();
        camp->campId = campId;
        camp->config = getCampInfo(campId);
        // The row id serves both halves, so a blue build camp gets the same description as its red
        // twin.
        const int row = camp->RowId();
        if (row >= buildCampStartId && row <= buildCampEndId)
            if (const PB::ConstVarsConfig* texts =
                    ConstRow(kBuildDescriptionConst + row - buildCampStartId)) {
                const auto values = Core::GetStringValues(*texts);
                camp->description.assign(values.begin(), values.end());
            }
        // A negative level would turn into a huge index, so it is raised to 0; a level beyond the
        // list gives the camp no slots.
        const std::size_t level = static_cast<std::size_t>(std::max(_model.level, 0));
        const int slots =
            camp->config && level < camp->config->playerNum.size() ? camp->config->playerNum[level] : 0;
        for (int pos = 0; pos < slots; ++pos) {
            auto slot = std::make_shared<GWPlayerVO>();
            slot->campId = campId;
            slot->pos = pos;
            camp->playerList.push_back(std::move(slot));
        }
        (campId <= 16 ? _model.redCampDic : _model.BlueCampDic)[campId] = std::move(camp);
    }
    // The new camps start without experience, so the totals remembered by SetExp are applied
    // again; otherwise the build camps would stand at level 0.
    for (const auto& [index, total] : totalExpDic) caculateExp(index, total);
}

// Keeps the two deployment maps and the player's own camps in step. Only camps of the own half
// count: its first eight are the rear, the other eight the front. For side 1, camp 26 is a front
// camp and is stored as own front camp 10.
void GuildWarService::deployPlayer(int campId, int playerId, bool isAdd) {
    const int side = _model.side;
    const int base = side == 1 ? 16 : 0;
    std::map<int, GWDeployVO>* dic = nullptr;
    int* own = nullptr;
    if (campId >= base + 1 && campId <= base + 8) {
        dic = &_model.rearDic;
        own = &_model.myRearCityId;
    } else if (campId >= base + 9 && campId <= base + 16) {
        dic = &_model.frontDic;
        own = &_model.myFrontCityId;
    }
    // A camp of the enemy's half matches neither range, so its defenders never enter these maps.
    if (!dic) return;
    const bool self = static_cast<std::uint32_t>(playerId) == OwnId();
    if (isAdd) {
        (*dic)[playerId] = GWDeployVO{playerId, campId};
        if (self) *own = campId > 16 ? campId - 16 : campId;
    } else {
        dic->erase(playerId);
        if (self) *own = 0;
    }
}

void GuildWarService::onGuildWarStatus(const PB::S_GuildWar_Status_0x851& message) {
    // The camps are rebuilt on a full entry or when defenders are listed. A short entry with an
    // empty list keeps the camps and their slots.
    if (enterStatus == 1 || !message.players.empty()) writeInitData();
    for (const PB::CommonPlayerInfo& info : message.players) {
        auto player = CommonUI::CommonPlayer::ParsePlayerInfo(info, nullptr, false);
        player->heros = info.heroes;
        // The word is packed as in the requests: 99 is position 3 of camp 12.
        const int slotId = static_cast<int>(player->params1 & 0x7);
        const int campId = static_cast<int>(player->params1 >> 3);
        GWCampVO* camp = _model.Camp(campId);
        if (!camp) {
            Core::Debugger::LogWarning("GuildWarService: a defender on unknown camp " +
                                       std::to_string(campId));
            continue;
        }
        // The parsed record is shared with the slot below, while the deployment maps keep plain
        // ids.
        deployPlayer(campId, static_cast<int>(player->playerId), true);
        for (const auto& slot : camp->playerList)
            if (slot->pos == slotId) slot->player = player;
    }
    // Word k belongs to camp k + 1, and words past the 32nd are ignored. The slots have to exist
    // by now, as the states are written into them.
    for (std::size_t k = 0; k < message.alive.size() && k < 32; ++k) {
        GWCampVO* camp = _model.Camp(static_cast<int>(k) + 1);
        if (!camp) continue;
        parsePlayerStatus(*camp, message.alive[k]);
    }
    for (const std::uint32_t camp : message.camps)
        if (camp & 0xC0) AddOnce(_model.alreadyRaidList, static_cast<int>(camp & 0x3F));
    // The count-down belongs to the two phases in which the war screen shows time running.
    // AttachCountdown hooks it once, so repeated status messages do not make it tick twice.
    if (_model.guildState == Deploying || _model.guildState == Battle) {
        _model.AttachCountdown();
        _model.calculateTime();
    }
    OpenCity();
}

// Bits from 0 up tell which slots are alive and bits from 8 up which are exposed. With 0x0301 slot
// 0 is a known living defender and slot 1 a fallen one. The layout has room for eight slots.
void GuildWarService::parsePlayerStatus(GWCampVO& camp, std::uint32_t word) {
    for (std::size_t i = 0; i < camp.playerList.size(); ++i) {
        GWPlayerVO& slot = *camp.playerList[i];
        slot.aliveState = static_cast<int>((word >> i) & 1);
        slot.exposeState = static_cast<int>((word >> (8 + i)) & 1);
    }
    parseCampStatus(camp);
}

// Counts the living defenders again from the slots. The path search decides by aliveNum, so this
// has to follow every change of an aliveState.
void GuildWarService::parseCampStatus(GWCampVO& camp) {
    camp.aliveNum = static_cast<int>(std::count_if(camp.playerList.begin(), camp.playerList.end(),
                                                   [](const auto& s) { return s->aliveState == 1; }));
}

// Applies a change of one slot. Bit 0 is alive, bits 1 to 3 the position, bits 4 to 10 the camp,
// bit 11 a removal and the rest the exposed state: 0x10C7 is a living, exposed defender at
// position 3 of camp 12.
void GuildWarService::onGuildWarStatusChange(const PB::S_GuildWar_StatusChange_0x852& message) {
    const std::uint32_t word = message.alive;
    const int pos = static_cast<int>((word >> 1) & 0x7);
    const int campId = static_cast<int>((word >> 4) & 0x7F);
    GWCampVO* camp = _model.Camp(campId);
    if (!camp) {
        Core::Debugger::LogWarning("GuildWarService: a slot change of unknown camp " +
                                   std::to_string(campId));
        return;
    }
    // The list is copied but its slots are shared, so writes through slot reach the camp itself.
    CampSetList = camp->playerList;
    GWPlayerVO* slot = nullptr;
    for (const auto& candidate : CampSetList)
        if (candidate->pos == pos) slot = candidate.get();
    int reported = 0;
    // A removal takes the player from revertPlayerId and not from the message, so that field has
    // to be set before the server answers.
    if ((word >> 11) & 1) {
        if (slot) {
            slot->player.reset();
            slot->aliveState = slot->exposeState = 0;
        }
        deployPlayer(campId, _model.revertPlayerId, false);
        reported = _model.revertPlayerId;
    } else {
        std::shared_ptr<CommonUI::CommonPlayer> player;
        if (message.player) {
            player = CommonUI::CommonPlayer::ParsePlayerInfo(*message.player, nullptr, false);
            player->heros = message.player->heroes;
            // A defender sent without a name gets it from the guild's member list, if he is in it.
            if (player->name.empty())
                if (const auto known = selfGuild.find(player->playerId);
                    known != selfGuild.end() && known->second)
                    player->name = known->second->name;
        }
        if (slot) {
            // A message without a player changes only the states and leaves the defender in his
            // slot, as when someone falls.
            if (player) slot->player = player;
            slot->campId = campId;
            slot->aliveState = static_cast<int>(word & 1);
            slot->exposeState = static_cast<int>(word >> 12);
        }
        if (player) deployPlayer(campId, static_cast<int>(player->playerId), true);
        reported = player ? static_cast<int>(player->playerId) : 0;
    }
    // The count is renewed before the signals below, so their listeners read the current aliveNum.
    parseCampStatus(*camp);
    if (_model.guildState == Deploying) {
        // Tells which player was placed or taken away; 0 means the message named nobody.
        GWSignal::deploySignal.Dispatch(reported);
        if (ports.closeMenu) ports.closeMenu(kDeployMenu);
    }
    GWSignal::changeSignal.Dispatch(campId);
}

void GuildWarService::onGuildWarMyStatusChange(const PB::S_GuildWar_MyStatusChange_0x853& message) {
    if (message.countSpecified()) {
        ApplyCount(message.count());
        // The order matters: the counters give attackStatus, the red point reads attackStatus, and
        // the listeners are told last.
        caculateCount();
        updateRedPoint();
        GWSignal::countSignal.Dispatch();
    }
    if (message.honorSpecified()) {
        _model.honor = static_cast<int>(message.honor());
        GWSignal::honorChangeSignal.Dispatch();
    }
    if (message.buffSpecified()) {
        parseBuff(message.buff(), 0, 0);
        GWSignal::buffSignal.Dispatch(false);
    }
}

// Reacts only when the message carries a buff. Value 1 adds the camp to the raided ones, from
// which searchRaided starts its walks.
void GuildWarService::onCampLevelChange(const PB::S_GuildWar_CampStatusChange_0x854& message) {
    if (!message.buffSpecified()) return;
    if (message.buff() == 1) _model.alreadyRaidList.push_back(static_cast<int>(message.campId));
    GWSignal::buffSignal.Dispatch(true);
}

void GuildWarService::onGuildWarCardChange(const PB::S_GuildWar_CardChange_0x855& message) {
    // The low four bits name the card and the rest is the guild's count: 0x27 sets card 7 to 2. An
    // unknown card changes nothing.
    const int cardId = static_cast<int>(message.count & 0xF);
    for (GWCardVO& card : _model.cardList)
        if (card.cardId == cardId) card.laveGuildNum = static_cast<int>(message.count >> 4);
}

void GuildWarService::onGuildWarSetAnnounce(const PB::S_GuildWar_SetAnnounce_0x858& message) {
    // Success has a message here too, unlike in the other replies. The new text arrives separately
    // in onGuildWarAnnounce.
    Show(MessageOf(message.result, {{0, 762}, {1, 412}}));
}

void GuildWarService::onGuildWarAnnounce(const PB::S_GuildWar_Announce_0x859& message) {
    // A missing text clears the notice in memory, but the stored file keeps its last text because
    // Save skips an empty one.
    _model.noticeText = message.text.value_or("");
    gwp.persist = _model.noticeText;
    gwp.Save();
    GWSignal::noticeSignal.Dispatch(true, isMyself);
    // Reset after the signal has carried it, so the next announcement counts as someone else's
    // unless this client sends one again.
    isMyself = false;
}

void GuildWarService::onGuildWarCampSet(const PB::S_GuildWar_CampSet_0x860& message) {
    // Result 0 has no entry and shows nothing; the slot itself changes through message 0x852.
    Show(MessageOf(message.result, {{1, 412}, {2, 435}, {3, 413}, {4, 437}, {5, 441}, {6, 448}}));
}

void GuildWarService::onDeploy(const PB::S_GuildWar_CampSetAll_0x861& message) {
    if (message.result != 0) {
        Show(MessageOf(message.result, {{1, 412}, {2, 437}}));
        return;
    }
    // Action 1 rebuilds the camps and so empties all slots and deployment maps. Action 0 leaves
    // the data alone and starts the deployment animation.
    if (message.action == 1)
        writeInitData();
    else if (message.action == 0)
        GWSignal::depolyAnmSignal.Dispatch();
}

void GuildWarService::onApply(const PB::S_GuildWar_SignUp_0x862& message) {
    if (message.result == 0) {
        // Goes through the signal so that stateChange stores the phase and the other listeners
        // hear of it, just as for a phase sent by the server.
        GWSignal::stateSignal.Dispatch(SignedUp);
        return;
    }
    Show(MessageOf(message.result, {{1, 412}, {2, 438}, {3, 439}, {4, 403}, {5, 445}}));
}

void GuildWarService::onGuildWarCampAttack(const PB::S_GuildWar_CampAttack_0x864& message) {
    // Reports refusals only; a result without an entry shows nothing.
    Show(MessageOf(message.result, {{1, 435}, {2, 443}, {3, 440}, {4, 442}, {5, 461}, {6, 448}}));
}

void GuildWarService::onGuildWarCardUse(const PB::S_GuildWar_CardUse_0x869& message) {
    if (message.result != 0) {
        Show(MessageOf(message.result, {{1, 750}, {2, 756}, {3, 757}}));
        return;
    }
    for (GWCardVO& card : _model.cardList) {
        // Without a new count the held number stays as it was.
        if (card.cardId != static_cast<int>(message.id) || !message.newCountSpecified()) continue;
        card.laveCardNum = static_cast<int>(message.newCount());
        // Keeps the buff slot in line with the new count: using the last eye or raid card clears
        // its slot.
        parseBuff(0, card.laveCardNum, card.cardId);
        if (card.cardId == kEyeCard) GWSignal::buffSignal.Dispatch(false);
    }
    // Drops the three position bits, which leaves the camp the card was aimed at.
    _model.raidId = static_cast<int>(message.target >> 3);
}

void GuildWarService::onGuildWarCardBuy(const PB::S_GuildWar_CardBuy_0x868& message) {
    if (message.result != 0) {
        Show(MessageOf(message.result, {{1, 750}, {2, 751}, {3, 751}, {4, 752}, {5, 753}, {6, 755}}));
        return;
    }
    for (GWCardVO& card : _model.cardList) {
        if (card.cardId != static_cast<int>(message.id)) continue;
        // Buying changes up to two things: how many may still be bought, with the guild in the low
        // four bits and the player above, and how many are held. The value 0x21 leaves 1 for the
        // guild and 2 for the player.
        if (message.buyCountSpecified()) {
            card.laveGuildNum = static_cast<int>(message.buyCount() & 0xF);
            card.lavePersonalNum = static_cast<int>(message.buyCount() >> 4);
        }
        if (message.newCountSpecified()) {
            card.laveCardNum = static_cast<int>(message.newCount());
            // A card just bought can switch on the eye or raid buff, so the buff slots are worked
            // out again.
            parseBuff(0, card.laveCardNum, card.cardId);
        }
    }
    GWSignal::cardBuy.Dispatch(static_cast<int>(message.id));
}

void GuildWarService::onGuildWarReports(const PB::S_GuildWar_Reports_0x85C& message) {
    auto& reports = _model.replayDic[static_cast<int>(message.campId)];
    // The new reports replace the camp's old ones, and an empty reply leaves an empty list.
    reports.clear();
    for (const PB::CommonPlayerInfo& report : message.reports) {
        auto copy = std::make_shared<PB::CommonPlayerInfo>();
        // Encoding and decoding makes a full copy, so the stored report does not depend on the
        // message after this handler returns.
        PB::Decode(*copy, PB::Encode(report));
        reports.push_back(std::move(copy));
    }
    GWSignal::replaySignal.Dispatch();
}

// Shows the items and, once the player is done with them, closes the reward window if they came
// from the result reward, id 0. The callback uses this service, so the service has to outlive the
// item window.
void GuildWarService::GetItem(const std::vector<std::uint64_t>& items, int id) {
    itms = items;
    if (!ports.showItems) return;
    ports.showItems(items, [this, id] {
        if (id == 0 && ports.closeMenu) ports.closeMenu(kRewardMenu);
    });
}

void GuildWarService::onGuildWarCampReward(const PB::S_GuildWar_CampReward_0x870& message) {
    if (message.result != 0) {
        Show(MessageOf(message.result, {{1, 604}, {2, 446}, {3, 447}}));
        return;
    }
    const int campId = static_cast<int>(message.campId);
    // Camp 0 marks the result reward as collected; any other id joins the collected camps.
    if (campId == 0)
        _model.resultReward = 1;
    else
        _model.alreadyGetList.push_back(campId);
    GetItem(message.items, campId);
    GWSignal::getRewardSignal.Dispatch(campId);
    // Comes last because the red point is worked out from the two records changed above.
    updateRedPoint();
}

void GuildWarService::battleEnd(const Battle::BattleVO& battle) {
    // Closes the player window after a guild war battle; other battle types pass through the same
    // signal and are ignored.
    if (battle.battleType == kGuildWarBattle && ports.closeMenu) ports.closeMenu(kPlayerMenu);
}

// Raises the red point without looking at the phase or the reward lists; the next updateRedPoint
// works the flag out anew.
void GuildWarService::OnNotifyReward(const PB::S_GuildWar_NotifyReward_0x871&) {
    _model.isMole = true;
    GWSignal::redPointSignal.Dispatch();
}

// Hands the outpost's figures straight to the window and keeps none of them in the model.
void GuildWarService::onGuildOutpost(const PB::S_Guild_Outpost_0x4A1& message) {
    if (ports.openOutpost)
        ports.openOutpost(static_cast<int>(message.id), message.playerId, static_cast<int>(message.wins),
                          static_cast<int>(message.losses), static_cast<int>(message.flowers));
}

void GuildWarService::onOutpostChallenge(const PB::S_Guild_OutpostChallenge_0x4A2& message) {
    // The code goes out unchanged, success and refusal alike, so the listener has to tell them
    // apart.
    GWSignal::challengeSignal.Dispatch(static_cast<int>(message.result));
}

void GuildWarService::onGuildOutpostPraise(const PB::S_Guild_OutpostPraise_0x4A3& message) {
    GWSignal::praiseSignal.Dispatch(static_cast<int>(message.result));
}

} // namespace Vek::Module::GuildWar
