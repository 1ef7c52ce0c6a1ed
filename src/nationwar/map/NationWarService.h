#pragma once
// Connects the nation-war world to the game server while the world is on screen: asks
// for the player's state at the end of its first frame, and on the answer builds the own
// record and turns on the handlers of every other world message. The handlers decode the
// server's packed words into the model, the city battle model and the marching units.

#include "engine/scene/Routine.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class PacketManager;
class UserData;
namespace PB {
class S_NationWar_Info_0x801;
class S_NationWar_Cities_0x833;
class S_NationWar_CityChange_0x802;
class S_NationWar_PlayerNum_0x803;
class S_NationWar_PlayerMove_0x809;
class S_NationWar_MyInfoChange_0x807;
class S_NationWar_Lords_0x80B;
class S_NationWar_NewLord_0x80C;
class S_NationWar_NewCalls_0x804;
class S_NationWar_DefeatBoard_0x840;
class S_NationWar_Treasure_0x830;
class S_NationWar_CapitalCap_0x831;
class S_NationWar_EnvoyChange_0x80D;
class S_NationWar_BKingChange_0x80E;
class S_NationWar_BarAppear_0x832;
class S_NationWar_News_0x80F;
class S_NationWar_Over_0x842;
class S_Core_TimeStamp_0x11;
class S_NationWar_ArriveCity_0x812;
class S_NationWar_Move_0x813;
class S_NationWar_Rush_0x814;
class S_NationWar_Retreat_0x815;
class S_NationWar_InstantRevive_0x81B;
class S_NationWar_BuyFood_0x81C;
class S_NationWar_Call_0x810;
class S_NationWar_AccCall_0x811;
class S_NationWar_BarAttack_0x818;
class S_NationWar_ResetCondition_0x81A;
class S_NationWar_SCardUse_0x824;
class S_NationWar_Match_0x816;
class S_NationWar_MatchBattle_0x817;
class S_NationWar_CityPlayerBattle_0x806;
class S_Battle_Request_0x210;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleVO;
}

namespace Vek::Module::NationWar {

class NationWar;
class NationWarModel;
struct NationWarCardVO;
class NWUnionService;
struct NationWarNews;
struct NationWarPorts;

class NationWarService : public Engine::CloneableComponent<NationWarService, UI::MView> {
public:
    static constexpr int kNewsBase = 560, kEnterCityNews = 16;
    // The battle systems of the nation war: against legions (guards, barbarians) and against a player.
    static constexpr int kLegionBattle = 13, kPlayerBattle = 14;

    NationWarService() = default;
    NationWarService(const NationWarService& other) : CloneableComponent(other) {}
    ~NationWarService() override;

    Core::PacketManager* packetManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    NWUnionService* nwUnionService = nullptr;
    const NationWarPorts* ports = nullptr;
    NationWar* world = nullptr;
    NationWarModel* model = nullptr;
    bool bQuickBattle = true;
    bool isOver = false;

    // The start-up steps without the deferred request (tests send it themselves).
    void Setup();
    void SendInfoRequest();
    void AddServiceCallBack();
    void RemoveServiceCallBack();
    void UpdateEnvoy(std::uint32_t word);
    void SendNationWarCall(int type, int cityId);
    // Answers a call: a defeated player is told so; one standing in the city opens its
    // battle; otherwise the request goes out.
    void SendNationWarAccCall(int type, int cityId);
    void EnqueueEnterCityNews(int cityId);

    // The player's actions; moving and arriving are not sent once the war is over, the
    // food-costing ones open the buy-food window when the food does not suffice.
    void SendNaitonWarArrive(int cityId);
    void SendNationWarMove(int cityId);
    void SendNationWarRush(int cityId);
    void SendNationWarRetreat(int cityId);
    void SendNationWarReviveNow();
    void SendNationWarBarAttackCall(int type);
    void SendNationWarResetCondition(bool confirm);
    void SendNationWarSCardUse(const NationWarCardVO& card);
    // Asks for a random opponent (`type` only for a chosen enemy, 0 or more), at once and
    // without a reply awaited; `done` runs on the first match reply.
    void SendNationWarMatch(int selectedEnemy, std::function<void()> done = {});

    void OnNationWarArriveCity(const Core::PB::S_NationWar_ArriveCity_0x812& message);
    void OnNationWarMove(const Core::PB::S_NationWar_Move_0x813& message);
    void OnNationWarRush(const Core::PB::S_NationWar_Rush_0x814& message);
    void OnNationWarRetreat(const Core::PB::S_NationWar_Retreat_0x815& message);
    void OnNationWarInstantRevive(const Core::PB::S_NationWar_InstantRevive_0x81B& message);
    void OnNationWarBuyFood(const Core::PB::S_NationWar_BuyFood_0x81C& message);
    void OnNationWarCallReponse(const Core::PB::S_NationWar_Call_0x810& message);
    void OnNationWarAcceptCallReponse(const Core::PB::S_NationWar_AccCall_0x811& message);
    void OnNationWarBarAttackResponse(const Core::PB::S_NationWar_BarAttack_0x818& message);
    void OnNationWarResetCondition(const Core::PB::S_NationWar_ResetCondition_0x81A& message);
    void OnNationWarSCardUse(const Core::PB::S_NationWar_SCardUse_0x824& message);
    void OnNationWarMatch(const Core::PB::S_NationWar_Match_0x816& message);
    void OnMatchBattle(const Core::PB::S_NationWar_MatchBattle_0x817& message);
    void OnNationWarCityPlayerBattle(const Core::PB::S_NationWar_CityPlayerBattle_0x806& message);
    // Battles 13 and 14 run as a quick result, then are previewed or shown again with the
    // same seed and without a second report.
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);

    void OnNationWarInfo(const Core::PB::S_NationWar_Info_0x801& message);
    void OnNationWarCities(const Core::PB::S_NationWar_Cities_0x833& message);
    void OnNationWarCityChange(const Core::PB::S_NationWar_CityChange_0x802& message);
    void OnNationWarPlayerNum(const Core::PB::S_NationWar_PlayerNum_0x803& message);
    void OnNationWarPlayerMove(const Core::PB::S_NationWar_PlayerMove_0x809& message);
    void OnNationWarMyInfoChange(const Core::PB::S_NationWar_MyInfoChange_0x807& message);
    void OnNationWarLords(const Core::PB::S_NationWar_Lords_0x80B& message);
    void OnNationWarNewLord(const Core::PB::S_NationWar_NewLord_0x80C& message);
    void OnNationWarNewCalls(const Core::PB::S_NationWar_NewCalls_0x804& message);
    // The own defeat: the heroes fall; the report shows at once over the world, or waits
    // in the own record until the map shows again.
    void OnNationWarPlayerDefeat(const Core::PB::S_NationWar_DefeatBoard_0x840& message);
    void OnNationWarTreasure(const Core::PB::S_NationWar_Treasure_0x830& message);
    void OnNationWarCapitalCap(const Core::PB::S_NationWar_CapitalCap_0x831& message);
    void OnNationWarEnvoyChange(const Core::PB::S_NationWar_EnvoyChange_0x80D& message);
    void OnNationWarBKingChange(const Core::PB::S_NationWar_BKingChange_0x80E& message);
    void OnNationWarBarTimeChange(const Core::PB::S_NationWar_BarAppear_0x832& message);
    void OnNationWarNews(const NationWarNews& news);
    void OnNationWarOver(const Core::PB::S_NationWar_Over_0x842& message);
    void syncTimeStamp(const Core::PB::S_Core_TimeStamp_0x11& message);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine RequestAtEndOfFrame();
    void resetNationWarPlayer(std::uint64_t word, const std::string& name);
    void RebuildBoxes(const std::vector<std::uint32_t>& words);
    void Handlers(bool add);
    std::shared_ptr<Battle::BattleVO> BuildBattle(const Core::PB::S_Battle_Request_0x210& message) const;
    void ForgetBattle(const Battle::BattleVO& battle);
    // The preview's sides: the own heroes with their battle points; for a legion fight
    // the barbarians, or the city's guards under its owner, with the enemy level.
    void ShowPreviewSides(Battle::BattleVO& battle, const Core::PB::S_Battle_Request_0x210& message) const;
    bool infoHandler_ = false;
    // The battles built here until their preview or their shown copy has closed.
    std::vector<std::shared_ptr<Battle::BattleVO>> battles_;
    int matchWaiter_ = 0;
};

} // namespace Vek::Module::NationWar
