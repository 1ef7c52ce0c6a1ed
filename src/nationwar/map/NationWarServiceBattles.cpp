// The nation war's battles: the server's battle requests of systems 13 and 14, the match
// request, the attacks on the player and the city's reported fights.

#include "nationwar/map/NationWarService.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "net/PacketManager.h"
#include "proto/C_NationWar_Match_0x816.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_NationWar_CityPlayerBattle_0x806.h"
#include "proto/S_NationWar_MatchBattle_0x817.h"
#include "proto/S_NationWar_Match_0x816.h"
#include "ui/text/Localized.h"
#include "ui/text/StringLangUtil.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>
#include <iterator>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;

constexpr int kAttackedText = 535;
constexpr const char* kAttackerColor = "ffe11a";
constexpr const char* kLineColor = "ffd16e";
// The menus a battle closes first when memory is short.
constexpr int kMemoryCloses[] = {151, 153, 178, 152};
// One fight in the city's list takes three words: attacker id, defender id and a word of flags.
constexpr std::size_t kBattleWords = 3;
// The first legion of a barbarian fight names it: constant 945 the barbarians (text 865),
// constant 946 their king (text 864).
constexpr struct { int constant, text; } kBarbarianLegions[] = {{945, 865}, {946, 864}};

// The heroes a preview side lists, with its battle points summed again.
void ShowHeroes(CommonUI::CommonPlayer& side, const Battle::BattleVO::HeroInfos& heroes) {
    // The old list is replaced rather than added to. The points are summed afterwards because they
    // depend on the heroes.
    side.heroes.emplace(heroes.begin(), heroes.end());
    side.UpdateBattlePoint();
}

// Seconds since startup as text. The log lines for match request, match reply and battle request
// carry it, so the time between them can be read off.
std::string Clock() { return std::to_string(Engine::Time::RealtimeSinceStartup()); }

} // namespace

// A negative enemy means that no country was chosen, and the type field is then left out of the
// request; 0 is a real choice and is sent. The callback is optional and runs for one reply,
// whatever result that reply carries.
void NationWarService::SendNationWarMatch(int selectedEnemy, std::function<void()> done) {
    Core::Debugger::Log("==================================> SendNationWarMatch " + Clock());
    if (!packetManager) return;
    PB::C_NationWar_Match_0x816 request;
    if (selectedEnemy >= 0) request.type(static_cast<std::uint32_t>(selectedEnemy));
    packetManager->Session().Proto(request).Exec();
    if (!done) return;
    // The waiter is registered under the address of matchWaiter_, so a new one takes the place of
    // one still waiting, whose callback then does not run.
    packetManager->RemoveCallback<PB::S_NationWar_Match_0x816>(&matchWaiter_);
    packetManager->AddCallback<PB::S_NationWar_Match_0x816>(
        &matchWaiter_, [this, done = std::move(done)](const PB::S_NationWar_Match_0x816&) {
            Core::Debugger::Log("==================================> OnNationWarMatch " + Clock());
            // Copied before the waiter is removed: removal can destroy this lambda together with
            // the function it holds, and the call after it must not depend on either.
            const std::function<void()> call = done;
            packetManager->RemoveCallback<PB::S_NationWar_Match_0x816>(&matchWaiter_);
            call();
        });
}

// An accepted match starts the siege's attack cooldown at the model's full value. A refused one
// leaves the running cooldown alone.
void NationWarService::OnNationWarMatch(const PB::S_NationWar_Match_0x816& message) {
    if (message.result == 0 && model && model->siegeModel) model->siegeModel->atkCd(model->atkCd);
}

// Records an attack on the player. Without a siege, or without a readable enemy in the message,
// nothing is recorded.
void NationWarService::OnMatchBattle(const PB::S_NationWar_MatchBattle_0x817& message) {
    if (!model || !model->siegeModel) return;
    if (!message.player) return;
    std::shared_ptr<CommonUI::CommonPlayer> enemy =
        CommonUI::CommonPlayer::ParsePlayerInfo(*message.player, nullptr, false);
    if (!enemy) return;
    enemy->name = CommonUI::CommonPlayer::ParseFullName(*enemy);
    // The name gets its own colour first and the finished line is coloured around it, so the name
    // keeps standing out in the text.
    const std::string line =
        Utils::StringUtils::AddColor(Utils::StringUtils::AddColor(enemy->name, kAttackerColor) +
                                         Utils::Localized::Instance().Replace(kAttackedText),
                                     kLineColor);
    NationWarSiegeModel& siege = *model->siegeModel;
    // The fight goes to the front of its list, so the newest comes first, while the text line is
    // appended at the end of the messages. Fights recorded here are entered as won.
    siege.matchBattles.insert(
        siege.matchBattles.begin(),
        NationWarMatchBattle{
            .enemy = enemy, .msg = line, .damage = CommonUI::CommonPlayer::GetKills(*enemy), .isWin = true});
    siege.matchMessages.push_back(line);
}

void NationWarService::OnNationWarCityPlayerBattle(const PB::S_NationWar_CityPlayerBattle_0x806& message) {
    NationWarSiegeModel* siege = model ? model->siegeModel.get() : nullptr;
    if (!siege || !siege->cityVO) {
        Core::Debugger::LogError("Receive 0x806 out of city");
        return;
    }
    const std::vector<std::uint32_t>& words = message.battles;
    if (words.size() % kBattleWords != 0)
        Core::Debugger::LogWarning(
            "nation war: a city battle list breaks its groups of three; the rest is dropped");
    const std::uint32_t self = model->selfPlayerVO ? model->selfPlayerVO->id : 0;
    // The bound takes whole groups and leaves a remainder unread. With 7 words the groups at 0 and
    // 3 are read; at 6 the test 6 + 3 <= 7 fails.
    for (std::size_t at = 0; at + kBattleWords <= words.size(); at += kBattleWords) {
        // The third word holds flags: bit 0 is the result and bit 1 marks a defending NPC. A value
        // of 3 gives result 1 against an NPC, and 2 gives result 0 against an NPC.
        SiegeBattle battle{.playerIdAtk = words[at],
                           .playerIdDef = words[at + 1],
                           .result = static_cast<int>(words[at + 2] & 1u),
                           .isDefNPC = (words[at + 2] & 2u) != 0};
        // The player's id must stand on the side the player has in this siege; the same id in the
        // other place does not make it an own fight.
        battle.isSelfBattle =
            (siege->selfSide == static_cast<int>(Side::Attack) && battle.playerIdAtk == self) ||
            (siege->selfSide == static_cast<int>(Side::Defense) && battle.playerIdDef == self);
        (battle.isSelfBattle ? siege->pendingSelfBattles : siege->pendingBattles).push_back(battle);
    }
}

// Gives null without a battle manager, and callers must test for that. Each call builds a new
// battle, which OnBattleRequest uses to get a second one from the same message.
std::shared_ptr<Battle::BattleVO> NationWarService::BuildBattle(
    const PB::S_Battle_Request_0x210& message) const {
    Battle::BattleManager* manager = ports ? ports->battleManager.get() : nullptr;
    if (!manager) return nullptr;
    if (static_cast<int>(message.battleSys) == kPlayerBattle) {
        // The message is only borrowed from the handler, while this battle takes shared ownership
        // of it, so it gets a copy. The release hands the clone's ownership to the shared pointer.
        std::shared_ptr<const PB::S_Battle_Request_0x210> kept(
            static_cast<PB::S_Battle_Request_0x210*>(PB::Clone(message).release()));
        return manager->CreatePvPBattle(std::move(kept));
    }
    const std::vector<int> legions(message.para.begin(), message.para.end());
    return manager->CreatePVEBattle(legions, 0, message, 0);
}

// Found by address, not by content. Dropping the held pointer can destroy the battle, so a caller
// must not use it afterwards unless it holds its own share.
void NationWarService::ForgetBattle(const Battle::BattleVO& battle) {
    std::erase_if(battles_,
                  [&battle](const std::shared_ptr<Battle::BattleVO>& held) { return held.get() == &battle; });
}

void NationWarService::ShowPreviewSides(Battle::BattleVO& battle,
                                        const PB::S_Battle_Request_0x210& message) const {
    if (!battle.playerA) battle.playerA = std::make_shared<CommonUI::CommonPlayer>();
    ShowHeroes(*battle.playerA, battle.heroInfosA);
    if (static_cast<int>(message.battleSys) == kPlayerBattle) {
        if (battle.playerB) battle.playerB->name = CommonUI::CommonPlayer::ParseFullName(*battle.playerB);
        return;
    }
    auto enemy = std::make_shared<CommonUI::CommonPlayer>();
    // Minus 1 stands for a request without legions.
    const int firstLegion = message.para.empty() ? -1 : static_cast<int>(message.para.front());
    const auto barbarians = std::find_if(
        std::begin(kBarbarianLegions), std::end(kBarbarianLegions), [this, firstLegion](const auto& legion) {
            // A constant without a value cannot match, and without a model none does; the enemy is
            // then taken from the current city.
            const std::vector<int> value =
                model ? model->tables.constant(legion.constant) : std::vector<int>{};
            return !value.empty() && value.front() == firstLegion;
        });
    if (barbarians != std::end(kBarbarianLegions)) {
        enemy->faction = static_cast<std::uint32_t>(Country::Barbarian);
        enemy->name = Utils::Localized::Instance().Replace(barbarians->text);
    } else if (const CityPtr city = model ? model->currCityVO() : nullptr) {
        // Not a barbarian legion, so the enemy is the city's guard: the owner's faction, and the
        // city's name followed by the guard text.
        enemy->faction = static_cast<std::uint32_t>(city->owner);
        enemy->name = (city->city ? city->city->cityName : std::string()) +
                      Utils::StringLangUtil::Instance().STR_NW_GUARD();
    }
    ShowHeroes(*enemy, battle.heroInfosB);
    // A level that is missing or 0 is logged and the new player's own starting level stays; the
    // preview is still shown.
    if (message.enemyLevelSpecified() && message.enemyLevel() >= 1)
        enemy->level = static_cast<std::int32_t>(message.enemyLevel());
    else
        Core::Debugger::LogError("enemy level invalid");
    battle.playerB = std::move(enemy);
}

// Turns a server request into a running battle. It takes one of three ways: played in full, worked
// out at once with a preview of the result, or worked out at once and then replayed. Requests of
// other battle systems are ignored.
void NationWarService::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    const int system = static_cast<int>(message.battleSys);
    if (system != kLegionBattle && system != kPlayerBattle) return;
    Core::Debugger::Log("==================================> OnBattleRequest " + Clock());
    const bool preview = model ? model->bBattlePreview : true;
    // Memory is freed just when no preview is wanted, and before the battle is built. The menus
    // close first and the assets are unloaded after them.
    if (!preview && ports && ports->limitMemory && ports->limitMemory()) {
        for (const int menu : kMemoryCloses) ports->Close(menu);
        if (ports->unloadAssets) ports->unloadAssets();
    }
    std::shared_ptr<Battle::BattleVO> battle = BuildBattle(message);
    if (!battle) {
        Core::Debugger::LogError("nation war: no battle for the request of system " + std::to_string(system));
        return;
    }
    battle->isSendHp = true;
    // A battle played in full is started and left to run; the service neither keeps it in battles_
    // nor listens for its end.
    if (!bQuickBattle) {
        battle->Start();
        return;
    }
    battle->isQuickResult = true;
    // The list keeps the battle alive, because the callbacks below hold a bare pointer to it. A
    // shared pointer inside the battle's own callback would keep it alive for good.
    battles_.push_back(battle);
    Battle::BattleVO* quick = battle.get();
    // The battle can outlive the world (the preview stays open after the world window
    // closes): its callbacks reach the service only while it is there.
    const Engine::Ref<NationWarService> self(this);
    if (preview) {
        ShowPreviewSides(*battle, message);
        // The close handler is set before the preview opens, so a preview that closes at once
        // still finds it.
        battle->OnBattleExit = [self, quick] {
            quick->OnPreviewClose = [self, quick] {
                NationWarService* service = self.Get();
                if (!service) return;
                if (service->model && service->model->siegeModel)
                    service->model->siegeModel->OnPreviewClose();
                // This comes last, since it can destroy the battle that holds the running
                // callback.
                service->ForgetBattle(*quick);
            };
            // With no service or no way to open a preview, the close handler is run directly, so
            // the siege is still told and the battle does not stay in the list.
            NationWarService* service = self.Get();
            if (service && service->ports && service->ports->openPreview)
                service->ports->openPreview(*quick);
            else
                quick->OnPreviewClose();
        };
    } else {
        // The shown copy replays the reported fight: the same seed, no second report.
        std::shared_ptr<Battle::BattleVO> shown = BuildBattle(message);
        if (shown) battles_.push_back(shown);
        battle->OnBattleExit = [self, quick, shown] {
            if (shown) {
                // The seed is read when the first battle has ended, and all three fields must be
                // set before the copy starts: a different seed could show another outcome than the
                // one reported.
                shown->bCustomSeed = true;
                shown->seed = quick->seed;
                shown->bSendResult = false;
                Battle::BattleVO* copy = shown.get();
                // A bare pointer again: the copy must not hold a share of itself through its own
                // callback.
                shown->OnBattleExit = [self, copy] {
                    if (NationWarService* service = self.Get()) service->ForgetBattle(*copy);
                };
                shown->Start();
            }
            if (NationWarService* service = self.Get()) service->ForgetBattle(*quick);
        };
    }
    // Started after the exit callback is in place, or an early end would go unheard and the battle
    // would stay in the list.
    battle->Start();
}

} // namespace Vek::Module::NationWar
