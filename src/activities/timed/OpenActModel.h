#pragma once
// The player's timed activities (menu 146): unpacks the server's activity records, joins
// them to their table rows, filters and sorts the list, keeps the activity button's marks
// and the limited gift's countdown, and sends the claim and side requests of the views.

#include "activities/timed/OpenActPorts.h"
#include "activities/timed/OpenActVO.h"
#include "core/Hook.h"
#include "core/IModel.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
class TimeManager;
namespace PB {
class S_WonderActivity_Data_0x939;
class S_WonderActivity_InfoRes_0x940;
class S_WonderActivity_NewInfo_0x941;
class S_WonderActivity_GetAwardRes_0x942;
class S_WonderActivity_TotalChanges_0x944;
class S_WonderActivity_BuyRes_0x943;
class S_WonderActivity_FestivalGetRes_0x949;
class S_WonderActivity_CheckibuyRes_0x952;
class S_WonderActivity_SingleInfoRes_0x953;
class S_WonderActivity_CodeInfo_0x93A;
class S_WonderActivity_CodeUse_0x93B;
class S_WonderActivity_GetHeroRes_0x945;
class S_Player_GiftCode_0x2C;
class S_ActPoll_Info_0x96D;
class S_ActPoll_Vote_0x96E;
class S_Player_SendPhoneCode_0x1054;
class S_Player_BindPhoneNumber_0x1055;
class S_Player_AuthenticatePubAccount_0x1057;
class S_FineTreasure_Info_0xA50;
class S_FineTreasure_Refine_0xA51;
class S_FineTreasure_Take_0xA52;
class S_WonderActivity_TurntableRes_0x950;
class S_WonderActivity_TurntableInfoRes_0x951;
class S_WonderActivity_OrderRes_0x954;
class S_WonderActivity_OrderItems_0x955;
class S_WonderActivity_CheckShareRes_0x946;
} // namespace PB
class PassDaySignal;
} // namespace Vek::Core

namespace Vek::Module::Activity {

enum class MarkPointEnum : int { None = 0, RedPoint = 1, NewPoint = 2 };

// The turntable: the slot last hit, the gold and total turns, the last spin's rewards.
struct TurnTableVO {
    int id = 0;
    int goldTurnNum = 0;
    int totalTurnNum = 0;
    std::vector<std::uint64_t> items;
    std::vector<std::uint32_t> inst;
    std::vector<std::uint32_t> heroes;
};

// The refine box: refines left, boxes, the cool-down from when it arrived, and the
// box's items with whether each was taken.
struct RefineBoxVOVO {
    std::uint64_t uItem = 0;
    bool isGet = false;
};
struct RefineBoxVO {
    std::uint32_t count = 0;
    std::uint32_t boxCount = 0;
    std::uint32_t rbTime = 0;
    std::uint32_t rbTimeStamp = 0;
    bool isBoxGet = false;
    std::vector<RefineBoxVOVO> items;
};

class OpenActModel : public Core::IModel {
public:
    static constexpr int kMenuId = 146, kListMarkKey = 149;
    static constexpr int kLimitGiftType = 17, kFestivalType = 14, kShareType = 18, kGroupBuyType = 16;
    static constexpr int kRecruitCardOffset = 17000;
    static constexpr int kFestivalChooseMenu = 506;
    // Reward kinds of getItemsView: the turntable's, and the one shown as a reward list.
    static constexpr int kTurntableRewardKind = 26, kRewardListKind = 41;
    static inline Core::Hook<OpenActModel*> instance{"OpenActModel.instance"};

    ~OpenActModel() override;

    Core::PacketManager* packetManager = nullptr;
    Core::TimeManager* timeManager = nullptr;
    OpenActConfigManager* configs = nullptr;
    OpenActPorts ports;

    // The kept, sorted list and the same activities by id.
    std::vector<OpenActPtr> list;
    std::map<int, OpenActPtr> actDic;
    int SelectTitleId = 1;
    std::uint64_t maxBattlePoint = 0;
    std::uint32_t vipGiftTime = 0;
    std::uint32_t lave_time = 0;
    OpenActPtr hadBuyActVo;
    OpenActCellPtr lastCellVO;
    std::map<int, int> markPointDic;
    // Gold still to come from the growth fund.
    int totalGodNumber = 0;

    // Side-request state.
    std::optional<std::string> inviteCode;
    std::vector<std::uint32_t> pollPoint;
    std::optional<std::uint32_t> voteHero;
    std::vector<std::uint64_t> pollReward;
    int pollStep = 1;
    int updateGradeHero = 100;
    std::uint32_t orderActId = 0;
    std::map<int, OrderBuyVO> orderBuyDic;
    int openDayIndex = -1;
    std::uint32_t shareId = 0;
    // The group buy's buyer thresholds, four per good, from the single-activity reply.
    std::vector<int> stageList;
    static constexpr const char* RefineBoxSaveKey = "RefineBoxKey";
    std::shared_ptr<Core::PassDaySignal> passDaySignal;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }
    bool Sync();

    OpenActPtr parseActInfo(const Core::PB::S_WonderActivity_Data_0x939& record) const;
    void OnInfo(const Core::PB::S_WonderActivity_InfoRes_0x940& message);
    void OnNewInfo(const Core::PB::S_WonderActivity_NewInfo_0x941& message);
    void OnGetAward(const Core::PB::S_WonderActivity_GetAwardRes_0x942& message);
    void OnTotalChanges(const Core::PB::S_WonderActivity_TotalChanges_0x944& message);
    void OnSingleInfo(const Core::PB::S_WonderActivity_SingleInfoRes_0x953& message);
    void OnBuy(const Core::PB::S_WonderActivity_BuyRes_0x943& message);
    void OnFestivalGet(const Core::PB::S_WonderActivity_FestivalGetRes_0x949& message);
    void OnCheckibuy(const Core::PB::S_WonderActivity_CheckibuyRes_0x952& message);
    void OnCodeInfo(const Core::PB::S_WonderActivity_CodeInfo_0x93A& message);
    void OnCodeUse(const Core::PB::S_WonderActivity_CodeUse_0x93B& message);
    void OnGiftCode(const Core::PB::S_Player_GiftCode_0x2C& message);
    void OnPollInfo(const Core::PB::S_ActPoll_Info_0x96D& message);
    void OnPollVote(const Core::PB::S_ActPoll_Vote_0x96E& message);
    void OnGetHero(const Core::PB::S_WonderActivity_GetHeroRes_0x945& message);
    void OnPhoneCode(const Core::PB::S_Player_SendPhoneCode_0x1054& message);
    void OnBindPhone(const Core::PB::S_Player_BindPhoneNumber_0x1055& message);
    void OnAuthenticate(const Core::PB::S_Player_AuthenticatePubAccount_0x1057& message);
    void OnFineTreasureInfo(const Core::PB::S_FineTreasure_Info_0xA50& message);
    void OnFineTreasureRefine(const Core::PB::S_FineTreasure_Refine_0xA51& message);
    void OnFineTreasureTake(const Core::PB::S_FineTreasure_Take_0xA52& message);
    void OnTurntable(const Core::PB::S_WonderActivity_TurntableRes_0x950& message);
    void OnTurntableInfo(const Core::PB::S_WonderActivity_TurntableInfoRes_0x951& message);
    void OnOrder(const Core::PB::S_WonderActivity_OrderRes_0x954& message);
    void OnOrderItems(const Core::PB::S_WonderActivity_OrderItems_0x955& message);
    void OnCheckShare(const Core::PB::S_WonderActivity_CheckShareRes_0x946& message);
    // The day's values: entry 21 holds the turntable's turns.
    void passDay(const std::vector<std::uint64_t>& values);

    void WonderActivityGetAward(int activityId);
    void SendSingleInfo(int id);
    // A purchase: item id 0 buys with gold, a positive one reserves the pack and then
    // tops up that product; the top-up's confirmation sends the purchase again (item -1).
    void WonderActivityBuy(std::uint32_t activityId, int itemId, std::uint32_t buyId);
    void UpdateCashBuy();
    // An exchange (type 0, with its count) or a group buy.
    void getFestivalGift(std::uint32_t id, std::uint32_t type, int count);
    void SenduCheckibuyRes(std::uint32_t id);
    // The roster's battle points rose: the battle-point activity's reached cells open.
    void showPanel();
    // The growth fund's gold not yet claimed.
    void updateOneData();
    void cleanNewPoint(int actId);
    void SendCodeInfo(int type);
    void SendCodeUse(int type, const std::string& code);
    void on_CS_PlayerGiftCode(const std::string& exchCode);
    void SendPollInfo();
    void SendPollVote(int index);
    void wonderActivityGetHero(int id);
    void SendPhoneCode(const std::string& phoneNumber);
    void BindPhoneNumber(const std::string& phoneNumber, const std::string& phoneCode);
    // Refused locally (nothing sent, false) when the platform has no token to send.
    bool AuthenticatePubAccount(const std::string& accessToken);
    void GetQuestionnaireReward_0x1072(std::uint32_t uid);
    void Send_FineTreasure_Info_0xA50();
    void Send_FineTreasure_Refine_0xA51();
    void SendC_FineTreasure_Take_0xA52();
    void on_CS_TurntableStart(int times);
    // uid: orderActId | the index of the order being filled << 16.
    void On_CS_Send_OrderRes(std::uint32_t uid, const std::vector<int>& itemIds);
    void On_CS_Send_OrderItems(std::uint32_t actId);
    void CheckShare(int id);
    void actShareSuccess(std::uint32_t id);
    const TurnTableVO& turnTableVO() const { return turnTable_; }
    const RefineBoxVO& refineBoxVO() const { return refineBox_; }
    // The refine-box view's stored number (0 when never written).
    void SetRFBSaveInt(int value);
    int GetRFBSaveInt() const;

    int GetProgressValue(int actId, int serialId) const;
    int GetMarkPoint(int tabType) const;
    static MarkPointEnum CalcMarkPoint(int redState, int newState);
    bool GetActivityCount(int tabType) const;
    void UpdateMenuMarkPoint(int key, int state);
    void getItemsView(std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst,
                      std::vector<std::uint32_t> heroes, int typeId);
    const std::string& InviteCode() const;
    // The limited gift's countdown: started by the list, ticked by the per-second counter.
    void timeStart(const OpenActVO& act);
    void countDown(std::uint32_t elapsed);

private:
    void updateRedpoint();
    void StopCountdown();
    void ReplaceKnown(const OpenActPtr& act);
    void Message(int id, std::vector<std::string> args = {}) const { ports.showSysmsg(id, std::move(args)); }

    Core::InitState status_ = Core::InitState::None;
    TurnTableVO turnTable_;
    RefineBoxVO refineBox_;
    std::optional<int> countdownHook_;
    int buyItemId_ = 0;
    std::uint32_t buyId_ = 0;
    std::vector<std::function<void()>> removers_;
};

} // namespace Vek::Module::Activity
