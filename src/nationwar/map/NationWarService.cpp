/*
 * Turns the server's nation-war messages into changes of the model and passes the results on to
 * the world, its master and the message panels. Setup finds the collaborators and listens for the
 * info message alone; the answer to the info request fills the model and then binds the remaining
 * handlers through Handlers. Most handlers follow one path: return without a model, decode packed
 * words, write the model's records, then fire the change notices so that listeners read finished
 * values. The model is the shared state, and marching units hold the same player records as its
 * player map. Callbacks capture a bare pointer to the service, so they have to be removed before
 * it goes away.
 */
#include "nationwar/map/NationWarService.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarFactory.h"
#include "nationwar/map/NationWarLoadingPanelView.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarWords.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/union/NWUnionService.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_NationWar_Info_0x801.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Core_TimeStamp_0x11.h"
#include "proto/S_NationWar_AccCall_0x811.h"
#include "proto/S_NationWar_ArriveCity_0x812.h"
#include "proto/S_NationWar_BKingChange_0x80E.h"
#include "proto/S_NationWar_BarAppear_0x832.h"
#include "proto/S_NationWar_BarAttack_0x818.h"
#include "proto/S_NationWar_BuyFood_0x81C.h"
#include "proto/S_NationWar_Call_0x810.h"
#include "proto/S_NationWar_CapitalCap_0x831.h"
#include "proto/S_NationWar_Cities_0x833.h"
#include "proto/S_NationWar_CityChange_0x802.h"
#include "proto/S_NationWar_CityPlayerBattle_0x806.h"
#include "proto/S_NationWar_DefeatBoard_0x840.h"
#include "proto/S_NationWar_EnvoyChange_0x80D.h"
#include "proto/S_NationWar_Info_0x801.h"
#include "proto/S_NationWar_InstantRevive_0x81B.h"
#include "proto/S_NationWar_Lords_0x80B.h"
#include "proto/S_NationWar_MatchBattle_0x817.h"
#include "proto/S_NationWar_Match_0x816.h"
#include "proto/S_NationWar_Move_0x813.h"
#include "proto/S_NationWar_MyInfoChange_0x807.h"
#include "proto/S_NationWar_NewCalls_0x804.h"
#include "proto/S_NationWar_NewLord_0x80C.h"
#include "proto/S_NationWar_News_0x80F.h"
#include "proto/S_NationWar_Over_0x842.h"
#include "proto/S_NationWar_PlayerMove_0x809.h"
#include "proto/S_NationWar_PlayerNum_0x803.h"
#include "proto/S_NationWar_ResetCondition_0x81A.h"
#include "proto/S_NationWar_Retreat_0x815.h"
#include "proto/S_NationWar_Rush_0x814.h"
#include "proto/S_NationWar_SCardUse_0x824.h"
#include "proto/S_NationWar_Treasure_0x830.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/sysmsg/SysmsgTable.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>
#include <random>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;

// Load steps that the cities message settles in one go: OnNationWarCities takes this fixed number
// off the asset list's remaining count, however many cities the message carried.
constexpr int kLoadedCities = 24;
constexpr int kInfo = 0x801, kOver = 0x842, kStatus = 0x800, kWorldMenu = 130;
constexpr std::uint32_t kChampion = 1;

// Adds or removes one handler with the service as the owner key. The message type is deduced from
// the handler's parameter, so a single line in Handlers serves both directions and the two cannot
// drift apart.
template <class M>
void Bind(Core::PacketManager& pm, NationWarService* self, void (NationWarService::*handler)(const M&),
          bool add) {
    if (add)
        pm.AddCallback<M>(self, [self, handler](const M& message) { (self->*handler)(message); });
    else
        pm.RemoveCallback<M>(self);
}

// Unpacks the wire message into the plain news record, because OnNationWarNews is also fed locally
// by EnqueueEnterCityNews, which has no server message to pass.
void NewsHandler(NationWarService* self, const PB::S_NationWar_News_0x80F& message) {
    self->OnNationWarNews({static_cast<int>(message.type), message.sParams, message.iParams});
}

} // namespace

// The registered lambdas hold a raw pointer to this object, so they must be gone before its memory
// is. Handlers does not cover the info message, which is registered apart in Setup and is
// therefore removed here by name.
NationWarService::~NationWarService() {
    if (packetManager) {
        Handlers(false);
        packetManager->RemoveCallback<PB::S_NationWar_Info_0x801>(this);
        // The address of matchWaiter_ is a second owner key for the match message. Removing the
        // callback owned by the service does not name this one, so it needs its own call.
        packetManager->RemoveCallback<PB::S_NationWar_Match_0x816>(&matchWaiter_);
    }
}

// Setup comes first because the request needs the packet manager and its answer needs the info
// handler. With no packet manager the routine still runs, but SendInfoRequest then does nothing.
void NationWarService::Start() {
    Setup();
    StartRoutine(RequestAtEndOfFrame());
    MView::Start();
}

// Fills only the links that are still empty, so values set beforehand win over the shared ports.
// The model is the exception: whenever a world is known, its model replaces the one held here,
// even by null, and the lookup on the game object follows.
void NationWarService::Setup() {
    if (!world && GetGameObject()) world = GetGameObject()->GetComponent<NationWar>();
    if (world) model = world->model;
    // The world may not have taken its siblings yet: the model stands on the same object.
    if (!model && GetGameObject()) model = GetGameObject()->GetComponent<NationWarModel>();
    if (!ports) ports = &NationWarPorts::Shared();
    if (!packetManager) packetManager = ports->packetManager;
    if (!userData) userData = ports->userData;
    if (!nwUnionService) nwUnionService = ports->unionService;
    if (!packetManager) {
        Core::Debugger::LogError("N----------------------------->packetManager is null!");
        return;
    }
    // The flag makes repeated calls of Setup register the info handler once. OnDestroy clears it,
    // so a later Setup registers again.
    if (!infoHandler_)
        packetManager->AddCallback<PB::S_NationWar_Info_0x801>(
            this, [this](const PB::S_NationWar_Info_0x801& message) { OnNationWarInfo(message); });
    // Reached only with a packet manager, since the early return above leaves the flag false and
    // lets a later Setup try again.
    infoHandler_ = true;
}

Engine::Routine NationWarService::RequestAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    SendInfoRequest();
}

void NationWarService::SendInfoRequest() {
    // Wait receives three message ids, not the info id alone: the war-over message 0x842 and 0x800
    // are listed beside 0x801.
    if (packetManager)
        packetManager->Session().Empty<PB::C_NationWar_Info_0x801>().Wait({kInfo, kOver, kStatus}).Exec();
}

// Takes off the info handler only; the handlers bound by Handlers stay registered until
// RemoveServiceCallBack or the destructor.
void NationWarService::OnDestroy() {
    if (packetManager) packetManager->RemoveCallback<PB::S_NationWar_Info_0x801>(this);
    infoHandler_ = false;
    MView::OnDestroy();
}

// The one list of messages bound after the info answer. It dereferences packetManager unchecked,
// so callers test it first. A new message belongs here and nowhere else, as this same list also
// drives the removal.
void NationWarService::Handlers(bool add) {
    Core::PacketManager& pm = *packetManager;
    Bind(pm, this, &NationWarService::OnNationWarCities, add);
    Bind(pm, this, &NationWarService::OnNationWarCityChange, add);
    Bind(pm, this, &NationWarService::OnNationWarPlayerNum, add);
    Bind(pm, this, &NationWarService::OnNationWarPlayerMove, add);
    Bind(pm, this, &NationWarService::OnNationWarMyInfoChange, add);
    Bind(pm, this, &NationWarService::OnNationWarLords, add);
    Bind(pm, this, &NationWarService::OnNationWarNewLord, add);
    Bind(pm, this, &NationWarService::OnNationWarNewCalls, add);
    Bind(pm, this, &NationWarService::OnNationWarPlayerDefeat, add);
    Bind(pm, this, &NationWarService::OnNationWarOver, add);
    Bind(pm, this, &NationWarService::syncTimeStamp, add);
    Bind(pm, this, &NationWarService::OnNationWarEnvoyChange, add);
    Bind(pm, this, &NationWarService::OnNationWarBKingChange, add);
    Bind(pm, this, &NationWarService::OnNationWarTreasure, add);
    Bind(pm, this, &NationWarService::OnNationWarCapitalCap, add);
    Bind(pm, this, &NationWarService::OnNationWarBarTimeChange, add);
    Bind(pm, this, &NationWarService::OnNationWarArriveCity, add);
    Bind(pm, this, &NationWarService::OnNationWarMove, add);
    Bind(pm, this, &NationWarService::OnNationWarRush, add);
    Bind(pm, this, &NationWarService::OnNationWarRetreat, add);
    Bind(pm, this, &NationWarService::OnNationWarInstantRevive, add);
    Bind(pm, this, &NationWarService::OnNationWarBuyFood, add);
    Bind(pm, this, &NationWarService::OnNationWarCallReponse, add);
    Bind(pm, this, &NationWarService::OnNationWarAcceptCallReponse, add);
    Bind(pm, this, &NationWarService::OnNationWarBarAttackResponse, add);
    Bind(pm, this, &NationWarService::OnNationWarResetCondition, add);
    Bind(pm, this, &NationWarService::OnNationWarSCardUse, add);
    Bind(pm, this, &NationWarService::OnNationWarMatch, add);
    Bind(pm, this, &NationWarService::OnMatchBattle, add);
    Bind(pm, this, &NationWarService::OnNationWarCityPlayerBattle, add);
    Bind(pm, this, &NationWarService::OnBattleRequest, add);
    // News cannot go through Bind: its handler takes a NationWarNews, not the message type, so the
    // conversion in NewsHandler sits between. Both branches must stay in step by hand.
    if (add)
        pm.AddCallback<PB::S_NationWar_News_0x80F>(
            this, [this](const PB::S_NationWar_News_0x80F& message) { NewsHandler(this, message); });
    else
        pm.RemoveCallback<PB::S_NationWar_News_0x80F>(this);
}

// In this code it runs from OnNationWarInfo, after a removal. Calling it alone a second time would
// register the handlers again.
void NationWarService::AddServiceCallBack() {
    if (packetManager) Handlers(true);
}

void NationWarService::RemoveServiceCallBack() {
    if (packetManager) Handlers(false);
}

// Shared by the info answer, which brings a list of envoy words, and by the single envoy change.
// The word names only a path id; the cities on that path come from the union configuration.
void NationWarService::UpdateEnvoy(std::uint32_t word) {
    if (!model) return;
    const EnvoyWord envoy = DecodeEnvoy(word);
    const PB::NWUnionConfig* route = nwUnionService ? nwUnionService->GetUnionConfig(envoy.pathId) : nullptr;
    model->UpdateEnvoy(
        envoy.pathId, envoy.paused, envoy.city, envoy.leaveTime,
        route ? std::vector<int>(route->cityList.begin(), route->cityList.end()) : std::vector<int>{});
}

void NationWarService::OnNationWarPlayerDefeat(const PB::S_NationWar_DefeatBoard_0x840& message) {
    if (!model) return;
    // Sets the health of the roster's heroes to 0. If the port offers no roster function, the id
    // list passed on is empty.
    model->SetPlayerHerosHp(0, ports && ports->rosterHeroIds ? ports->rosterHeroIds() : std::vector<int>{});
    const NationWarDefeatReport report{.wins = static_cast<int>(message.wins),
                                       .chains = static_cast<int>(message.chains),
                                       .damage = static_cast<int>(message.damage),
                                       .honor = static_cast<int>(message.honor),
                                       .name = message.name.value_or(""),
                                       .city = message.city};
    // A missing battleRunning function counts as no battle.
    const bool battle = ports && ports->battleRunning && ports->battleRunning();
    // The report opens only when the world menu is visible, no battle runs and a master exists. If
    // one of these fails it is stored in the own record, where a newer defeat overwrites an older
    // one; without an own record it is dropped.
    if (ports && ports->Visible(kWorldMenu) && !battle && world && world->master)
        world->master->OpenNationWarPlayerDefeatView(report);
    else if (model->selfPlayerVO)
        model->selfPlayerVO->defeatMsg = report;
}

// The words are the complete set of boxes, so the old list is cleared first and an empty message
// leaves no boxes. The model is used unchecked; both callers test it before.
void NationWarService::RebuildBoxes(const std::vector<std::uint32_t>& words) {
    model->boxVOs.clear();
    for (const std::uint32_t word : words) {
        const CountAndCd box = DecodeSevenBits(word);
        NationWarBoxVO record;
        record.cityID = box.low;
        record.boxTime.Set(box.cd);
        model->boxVOs.push_back(record);
    }
}

// The full snapshot of the player's state. The own record is set up before the other handlers are
// bound at the end, because several of them read it.
void NationWarService::OnNationWarInfo(const PB::S_NationWar_Info_0x801& message) {
    // Cleared before the model check, so the service's own flag is reset even when there is no
    // model to fill.
    isOver = false;
    if (!model) return;
    if (nwUnionService) {
        model->IsOpenNW = nwUnionService->IsOpenNW;
        model->thpStage = nwUnionService->thpStage;
    }
    // One word carries both the tired time and the protection flag; OnNationWarMyInfoChange
    // decodes the same layout.
    const ConditionWord condition = DecodeCondition(message.condition);
    model->InitializeSelfPlayerVO(
        static_cast<int>(message.cityId), condition.tiredTime, condition.protectedFlag,
        static_cast<int>(message.deathCD), static_cast<int>(message.count),
        static_cast<int>(message.groupCount), static_cast<int>(message.food),
        static_cast<int>(message.foodBuyCount), message.freeCallCount, static_cast<int>(message.honor),
        static_cast<int>(message.chains), message.isKingSpecified() && message.isKing() == kChampion);
    // Everyone starts at 100 and the loop below then lowers those listed. If the roster is 1, 2
    // and 3 and the message lists only hero 2 at 40 percent, the result is 100, 40 and 100.
    // Swapping the two steps would wipe the server's values.
    model->SetPlayerHerosHp(100, ports && ports->rosterHeroIds ? ports->rosterHeroIds() : std::vector<int>{});
    for (const std::uint32_t word : message.heroes) {
        const HeroWord hero = DecodeHero(word);
        model->UpdatePlayerHeros(hero.heroId, hero.hpPercent);
    }
    // A card is known by its position: word 0 belongs to card 0, and so on. Positions for which
    // the model has no card are skipped, and later ones still apply.
    for (std::size_t index = 0; index < message.cards.size(); ++index) {
        NationWarCardVO* card = model->GetCard(static_cast<int>(index));
        if (!card) continue;
        // The same decoder serves the boxes, where the low part is a city id; here it is the count
        // of uses.
        const CountAndCd word = DecodeSevenBits(message.cards[index]);
        card->usedCount = word.low;
        card->cd = static_cast<float>(word.cd);
        card->OnChange();
    }
    for (const std::uint32_t word : message.envoy) UpdateEnvoy(word);
    // Fields left out of the message keep whatever value the model already holds; they are not set
    // to zero.
    if (message.bkingInfoSpecified()) {
        const BKingWord king = DecodeBKingInfo(message.bkingInfo());
        model->UpdateBKingState(king.currCity, king.nextCity, king.moveTime, king.state);
        model->UpdateBKingHP(king.hp);
    }
    if (message.barTimeLeftSpecified()) model->barTimeLeft.Set(message.barTimeLeft());
    if (message.barAttackCDSpecified()) model->barAttackCD.Set(message.barAttackCD());
    if (message.bkingAttackCDSpecified()) model->bKingAttackCD.Set(message.bkingAttackCD());
    model->SetBuffWord(message.buff);
    RebuildBoxes(message.treasure);
    // Removing before adding keeps a repeated info answer from binding each handler twice. On the
    // first answer nothing has been bound yet, so the removal has to cope with absent callbacks.
    RemoveServiceCallBack();
    AddServiceCallBack();
}

void NationWarService::OnNationWarCities(const PB::S_NationWar_Cities_0x833& message) {
    if (!model) return;
    // Each city takes five words. A list of 12 gives a remainder of 2 and the warning, yet the
    // handler goes on with the cities that were decoded.
    if (message.cities.size() % 5 != 0)
        Core::Debugger::LogWarning(
            "nation war: the cities list breaks its groups of five; the last group is dropped");
    for (const CityWord& city : DecodeCities(message.cities))
        model->InitializeNationWarCityVO(city.id, city.burn, city.surrounded, city.owner, city.heads[0],
                                         city.heads[1], city.heads[2], city.npc, city.barbarians, city.ruin);
    // City id 0 stands for no city, and a missing own record is treated the same way. Both are
    // logged, and the loading steps below still run.
    const int cityId = model->selfPlayerVO ? model->selfPlayerVO->cityID : 0;
    const CityPtr own = model->GetNationWarCityVO(cityId);
    if (!model->selfPlayerVO || cityId == 0)
        Core::Debugger::LogError("The player's current city is null!   city id is :" +
                                 std::to_string(cityId));
    else if (own && model->siegeModel)
        model->siegeModel->ChangeCity(own);
    if (!world) return;
    // The count must drop before the panel refreshes and the signal fires. OnNationWarOver reads
    // it too: from 24 it falls to 0 and the map counts as loaded, from 30 it falls to 6 and does
    // not yet.
    if (world->mAssetList) world->mAssetList->remain -= kLoadedCities;
    if (NationWarLoadingPanelView* panel = world->loadingPanel.Get()) panel->Refresh();
    world->signals.onLoadFromServerFinished();
}

void NationWarService::OnNationWarCityChange(const PB::S_NationWar_CityChange_0x802& message) {
    if (!model) return;
    const CityChangeWord change = DecodeCityChange(message.status);
    const int cityId = static_cast<int>(message.cityId);
    // Called while the city still has its previous owner in the model, and before the lookup, so
    // it also runs for a city id the model does not know.
    model->UpdateVitcory(change.owner, cityId);
    const CityPtr city = model->GetNationWarCityVO(cityId);
    if (!city) return;
    // Compared before the two assignments below; afterwards old and new would be equal and the
    // buff list would never be refreshed.
    const bool burnOrSurround = city->burn != change.burn || city->surrounded() != change.surrounded;
    city->surrounded(change.surrounded);
    city->burn = change.burn;
    // This block runs only on a real change of hands, so a message about fire or siege alone does
    // not reload the flag or announce a new owner.
    if (city->owner != change.owner) {
        if (city->city) city->city->LoadCityFlag(change.owner);
        // The old owner must be saved before the next line overwrites it. The status is evaluated
        // after that, so the master judges the city under its new owner.
        city->lastOwner = city->owner;
        city->owner = change.owner;
        if (world && world->master) city->status(world->master->EvaluateCityStatus(*city));
        city->OnChangeOwner();
    }
    // Stands after the owner block on purpose of order: a ruined city that also changed hands
    // would otherwise keep the status the master has just worked out.
    if (change.ruin) {
        city->status(CityStatus::Ruin);
        city->barStatus(CityBarStatus::None);
    }
    // Only the city the player is in matters for the buff list, so changes elsewhere leave it
    // alone.
    if (burnOrSurround && city == model->currCityVO()) model->OnBuffListChange();
    city->OnCityVOChange();
}

void NationWarService::OnNationWarPlayerNum(const PB::S_NationWar_PlayerNum_0x803& message) {
    if (!model) return;
    for (const PlayerNumWord& group : DecodePlayerNums(message.num)) {
        const CityPtr city = model->GetNationWarCityVO(group.id);
        if (!city) continue;
        // The slots are the three countries, the npc count, a fixed 0 and the barbarians. Heads of
        // 3, 0 and 2 with 5 npcs and 1 barbarian become 3, 0, 2, 5, 0, 1.
        city->playerNums = {group.heads[0], group.heads[1], group.heads[2], group.npc, 0, group.barbarians};
        // Both evaluations read the city, so the new counts have to be stored first. Without a
        // master the old statuses stay, but the notices below still go out.
        if (world && world->master) {
            city->status(world->master->EvaluateCityStatus(*city));
            city->barStatus(world->master->EvaluateCityBarStatus(*city));
        }
        city->OnPlayerNumChange();
        city->OnCityVOChange();
    }
}

// Handles other players only: moves start a marching unit, jumps just change the recorded city.
// The player's own id is skipped in both.
void NationWarService::OnNationWarPlayerMove(const PB::S_NationWar_PlayerMove_0x809& message) {
    if (!model) return;
    const std::uint32_t selfId = model->selfPlayerVO ? model->selfPlayerVO->id : 0;
    for (const MarchPath& path : DecodeMoves(message.moves)) {
        std::vector<int> cities;
        // Cities the model lacks are cut from the path. With 99 unknown, the path 3, 99, 7 becomes
        // 3, 7; a path with nothing left is skipped, which is what allows the call of front below.
        for (const int id : path.cities)
            if (model->GetNationWarCityVO(id)) cities.push_back(id);
        if (cities.empty()) continue;
        PlayerVOPtr record;
        const CityPtr first = model->GetNationWarCityVO(cities.front());
        // Player id 0 marks an anonymous soldier. It gets a throwaway record that is not entered
        // in the model's player map, so each such march has its own.
        if (path.playerId == 0) {
            record = std::make_shared<NationWarPlayerVO>();
            record->cityID = cities.front();
            record->comPlayer = std::make_shared<CommonUI::CommonPlayer>();
            // A fresh default-seeded generator, as the anonymous soldiers have always drawn their sex.
            std::mt19937 random;
            record->comPlayer->sex = random() % 2;
            record->comPlayer->faction = static_cast<std::uint32_t>(Index(first->owner));
        } else {
            const auto known = model->seniorPlayerVO.find(path.playerId);
            // A march is shown only for a player already announced by the lords messages; an
            // unknown id is passed over, not created.
            if (known == model->seniorPlayerVO.end() || path.playerId == selfId) continue;
            record = known->second;
            record->cityID = cities.front();
        }
        // A world without a factory (no figures) still follows the march.
        std::shared_ptr<NationWarPlayer> unit =
            world && world->creator ? world->creator->GetPlayer(record) : std::make_shared<NationWarPlayer>();
        unit->playerVO = record;
        unit->isSelf = false;
        unit->currCity = first->city;
        unit->country =
            record->comPlayer ? static_cast<Country>(record->comPlayer->faction) : Country::Neutral;
        // The factory may hand back a unit that is already marching, so the list is searched to
        // keep it from being entered twice.
        if (std::find(model->movePlayers.begin(), model->movePlayers.end(), unit) == model->movePlayers.end())
            model->movePlayers.push_back(unit);
        unit->world = world;
        // Comes last, once the unit has its record, start city, country and world.
        unit->CreateMovePath(cities);
    }
    for (const std::uint64_t value : message.jumps) {
        const JumpWord jump = DecodeJump(value);
        // City 0 is no destination. If there is no own record, selfId is 0 and the test drops
        // jumps with player id 0.
        if (jump.city == 0 || jump.playerId == selfId) continue;
        const auto known = model->seniorPlayerVO.find(jump.playerId);
        if (known != model->seniorPlayerVO.end()) known->second->cityID = jump.city;
    }
}

// Creates or refreshes one entry of the player map. The model is used unchecked, so callers test
// it first.
void NationWarService::resetNationWarPlayer(std::uint64_t word, const std::string& name) {
    const LordWord lord = DecodeLord(word);
    if (model->selfPlayerVO && lord.playerId == model->selfPlayerVO->id) {
        // The map shares the own record instead of holding a copy, so there is one truth about the
        // player. The decoded lord data is not written into it.
        model->seniorPlayerVO[lord.playerId] = model->selfPlayerVO;
        return;
    }
    // The reference points into the map, and an unknown id gets an empty slot that the next line
    // fills. An existing record is updated in place, because marching units may hold the same
    // pointer; only its comPlayer is replaced.
    PlayerVOPtr& record = model->seniorPlayerVO[lord.playerId];
    if (!record) record = std::make_shared<NationWarPlayerVO>();
    record->id = lord.playerId;
    record->comPlayer = std::make_shared<CommonUI::CommonPlayer>();
    record->comPlayer->playerId = lord.playerId;
    record->comPlayer->sex = lord.sex;
    record->comPlayer->faction = lord.faction;
    record->comPlayer->lord(lord.lordValue());
    record->isChampions = lord.champion;
    record->cityID = lord.city;
    record->playerName = Utils::StringUtils::GetServerFullName(name, '%');
    record->isSelf = false;
}

void NationWarService::OnNationWarLords(const PB::S_NationWar_Lords_0x80B& message) {
    if (!model) return;
    const std::span<const std::string> names(message.lordsName);
    // Names and infos are parallel lists whose lengths are not compared, hence the lookup through
    // AtOr instead of a direct index.
    for (std::size_t index = 0; index < message.lordsInfo.size(); ++index)
        resetNationWarPlayer(message.lordsInfo[index], AtOr(names, index));
}

void NationWarService::OnNationWarNewLord(const PB::S_NationWar_NewLord_0x80C& message) {
    if (model) resetNationWarPlayer(message.lordInfo, message.lordName.value_or(std::string()));
}

// A partial update, unlike the info snapshot: heroes not listed keep their health and absent
// fields keep their values. It also needs the player's figure, not just the record.
void NationWarService::OnNationWarMyInfoChange(const PB::S_NationWar_MyInfoChange_0x807& message) {
    if (!world || !model || !model->selfPlayer || !model->selfPlayerVO) return;
    NationWarPlayerVO& self = *model->selfPlayerVO;
    for (const std::uint32_t word : message.heroes) {
        const HeroWord hero = DecodeHero(word);
        model->UpdatePlayerHeros(hero.heroId, hero.hpPercent);
    }
    if (message.conditionSpecified()) {
        const ConditionWord condition = DecodeCondition(message.condition());
        self.tiredCD.Set(condition.tiredTime);
        self.isTiredProtected = condition.protectedFlag;
    }
    if (message.deathCDSpecified()) self.deathCD(static_cast<int>(message.deathCD()));
    if (message.foodSpecified()) self.food(static_cast<int>(message.food()));
    if (message.honorSpecified()) self.honor(static_cast<int>(message.honor()));
    if (message.chainsSpecified()) self.chains(static_cast<int>(message.chains()));
    if (message.buffSpecified()) model->SetBuffWord(message.buff());
    // Runs on every such message, even without a buff word, and after the word is stored so that
    // listeners see the new one.
    model->OnBuffListChange();
    // Placed after all the setters, so that the check covers the whole message at once.
    self.CheckDirty();
}

void NationWarService::OnNationWarNewCalls(const PB::S_NationWar_NewCalls_0x804& message) {
    if (!model) return;
    const std::span<const std::string> names(message.names);
    const std::span<const std::uint32_t> times(message.timeLeft);
    for (std::size_t index = 0; index < message.cities.size(); ++index) {
        const CallWord word = DecodeCall(message.cities[index]);
        const CityPtr city = model->GetNationWarCityVO(word.city);
        if (!city) continue;
        // A city has one slot for each call type. The existing call goes into OnParseCallVO and
        // the result goes back into the slot; a type without a slot changes nothing, though the
        // city still sends its notice.
        if (CallPtr* slot = city->CallSlot(word.type)) {
            *slot = model->OnParseCallVO(*slot, *city, word.country, word.type, word.rank, AtOr(names, index),
                                         static_cast<int>(AtOr(times, index)));
            // A call object that was reused is already in the model's list, so only a new pointer
            // is appended.
            if (std::find(model->Calls.begin(), model->Calls.end(), *slot) == model->Calls.end())
                model->Calls.push_back(*slot);
        }
        city->OnCallChange();
    }
    if (world) world->signals.onCityCallChanged();
}

void NationWarService::OnNationWarTreasure(const PB::S_NationWar_Treasure_0x830& message) {
    if (!model) return;
    RebuildBoxes(message.treasure);
    NationWarSignals::onAppearTreasure()();
}

void NationWarService::OnNationWarCapitalCap(const PB::S_NationWar_CapitalCap_0x831& message) {
    if (!model) return;
    // One faction takes over all the listed cities; ids the model does not know are skipped
    // without stopping the rest.
    for (const std::uint32_t id : message.cityId) {
        const CityPtr city = model->GetNationWarCityVO(static_cast<int>(id));
        if (!city) continue;
        city->owner = static_cast<Country>(message.faction);
        city->OnCityVOChange();
    }
}

void NationWarService::OnNationWarEnvoyChange(const PB::S_NationWar_EnvoyChange_0x80D& message) {
    UpdateEnvoy(message.envoy);
}

void NationWarService::OnNationWarBKingChange(const PB::S_NationWar_BKingChange_0x80E& message) {
    if (!model) return;
    // The event decides how the info field is read: a packed state for 0 and 2, a plain health
    // value for 1 and 3. Event 1 also clears both cities and the move time and marks the king
    // dead. Other events are ignored.
    switch (message.event) {
        case 0:
        case 2: {
            const BKingWord king = DecodeBKingEvent(message.info);
            model->UpdateBKingState(king.currCity, king.nextCity, king.moveTime, king.state);
            break;
        }
        case 1:
            model->UpdateBKingState(0, 0, 0, BKingState::Dead);
            model->UpdateBKingHP(static_cast<int>(message.info));
            break;
        case 3:
            model->UpdateBKingHP(static_cast<int>(message.info));
            break;
        default:
            break;
    }
}

void NationWarService::OnNationWarBarTimeChange(const PB::S_NationWar_BarAppear_0x832& message) {
    if (model) model->barTimeLeft.Set(message.timeLeft);
}

// Expects the bare news type, without the base. The message is shown in any case; queuing for the
// panels depends on the siege model and its configuration table.
void NationWarService::OnNationWarNews(const NationWarNews& received) {
    NationWarNews news = received;
    // Shifts the type into the range of the message table: the enter-city news, 16, becomes 576.
    // The shift is made on a copy, so the caller's record stays as it was.
    news.type += kNewsBase;
    Sysmsg::SysmsgManager::Execute(static_cast<std::uint32_t>(news.type), news.iParams, news.sParams);
    NationWarSiegeModel* siege = model ? model->siegeModel.get() : nullptr;
    const Sysmsg::MessageData* row =
        siege && siege->sysmsgConfigSet ? siege->sysmsgConfigSet->Get(news.type) : nullptr;
    // Also covers a missing siege model, since row is null then; the lines below rely on that when
    // they use siege.
    if (!row) return;
    // The two flags are independent, so one piece of news can enter both queues.
    if (row->nationWarSiege) NationWarSiegeModel::Enqueue(siege->pendingNews, news);
    if (row->nationWarWorld) NationWarSiegeModel::Enqueue(siege->pendingWorldNews, news);
}

void NationWarService::EnqueueEnterCityNews(int cityId) {
    // Passes the type without kNewsBase, because OnNationWarNews adds it; adding it here too would
    // look up the wrong row.
    OnNationWarNews({kEnterCityNews, {}, {static_cast<std::uint32_t>(cityId)}});
}

void NationWarService::OnNationWarOver(const PB::S_NationWar_Over_0x842& message) {
    // Set before the model check, so the service knows of the end even without a model.
    isOver = true;
    if (!model) return;
    model->isWin = message.win;
    model->isOver = true;
    NationWarMaster* master = world ? world->master : nullptr;
    if (!master) return;
    // With an asset list, loaded means no steps remain; without one, the shown map decides. The
    // result opens only over a loaded map, and a war that ends during loading is left at once.
    const bool loaded = world->mAssetList ? world->mAssetList->remain < 1 : world->isMapShown;
    if (loaded)
        master->OpenNationWarResult();
    else
        master->ExitNationWar();
}

// The content of the time stamp is not read; its arrival alone is the signal. If OnNationWarOver
// has already marked the model, the result is opened, otherwise the map is left.
void NationWarService::syncTimeStamp(const PB::S_Core_TimeStamp_0x11&) {
    NationWarMaster* master = world ? world->master : nullptr;
    if (!master) return;
    if (model && model->isOver)
        master->OpenNationWarResult();
    else
        master->ExitNationWar();
}

} // namespace Vek::Module::NationWar
