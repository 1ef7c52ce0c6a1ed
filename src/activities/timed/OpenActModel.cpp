/*
 * Keeps the player's timed activities in step with the server and tells the windows about changes
 * through signals. Initialize hooks the packet handlers; Sync asks for the full set, which OnInfo
 * turns into `list` (sorted for display) and `actDic` (by id), both sharing the same objects.
 * Later replies either swap in a newly parsed activity or edit its progress words and cells in
 * place. Handlers update the data first, then the marks, and dispatch last, so listeners read the
 * finished state. Packed progress words carry a serial in the low byte and a value above it.
 */
#include "activities/timed/OpenActModel.h"

#include "activities/timed/OpenActResults.h"
#include "activities/timed/OpenActSignal.h"
#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/city/ImperialCitySignals.h"
#include "proto/C_WonderActivity_Buy_0x943.h"
#include "proto/C_WonderActivity_Checkibuy_0x952.h"
#include "proto/C_WonderActivity_CleanNewAct_0x947.h"
#include "proto/C_WonderActivity_FestivalGet_0x949.h"
#include "proto/C_WonderActivity_GetAward_0x942.h"
#include "proto/C_WonderActivity_InfoReq_0x940.h"
#include "proto/C_WonderActivity_SingleInfo_0x953.h"
#include "proto/S_ActPoll_Info_0x96D.h"
#include "proto/S_ActPoll_Vote_0x96E.h"
#include "proto/S_FineTreasure_Info_0xA50.h"
#include "proto/S_FineTreasure_Refine_0xA51.h"
#include "proto/S_FineTreasure_Take_0xA52.h"
#include "proto/S_Player_AuthenticatePubAccount_0x1057.h"
#include "proto/S_Player_BindPhoneNumber_0x1055.h"
#include "proto/S_Player_GiftCode_0x2C.h"
#include "proto/S_Player_SendPhoneCode_0x1054.h"
#include "proto/S_WonderActivity_BuyRes_0x943.h"
#include "proto/S_WonderActivity_CheckShareRes_0x946.h"
#include "proto/S_WonderActivity_CheckibuyRes_0x952.h"
#include "proto/S_WonderActivity_CodeInfo_0x93A.h"
#include "proto/S_WonderActivity_CodeUse_0x93B.h"
#include "proto/S_WonderActivity_FestivalGetRes_0x949.h"
#include "proto/S_WonderActivity_GetAwardRes_0x942.h"
#include "proto/S_WonderActivity_GetHeroRes_0x945.h"
#include "proto/S_WonderActivity_GetQuestionnaireReward_0x1072.h"
#include "proto/S_WonderActivity_InfoRes_0x940.h"
#include "proto/S_WonderActivity_NewInfo_0x941.h"
#include "proto/S_WonderActivity_OrderItems_0x955.h"
#include "proto/S_WonderActivity_OrderRes_0x954.h"
#include "proto/S_WonderActivity_SingleInfoRes_0x953.h"
#include "proto/S_WonderActivity_TotalChanges_0x944.h"
#include "proto/S_WonderActivity_TurntableInfoRes_0x951.h"
#include "proto/S_WonderActivity_TurntableRes_0x950.h"
#include "startup/AppSignals.h"

#include "ui/text/StringUtils.h"

#include <algorithm>

namespace Vek::Module::Activity {
namespace {

namespace PB = Core::PB;

// Each row holds a result code, a message id and sometimes a text argument: claim result 4 shows
// message 601 with "1". A code without a row is dropped silently by the handlers.
constexpr ResultMessage kClaimMessages[] = {{1, 602}, {2, 603}, {3, 1}, {4, 601, "1"}};
constexpr ResultMessage kBuyMessages[] = {{1, 1}, {2, 604}, {3, 602}, {4, 602}, {5, 601, "4"}, {6, 631}};
constexpr ResultMessage kFestivalMessages[] = {{1, 109}, {2, 21}, {3, 109}, {4, 602}, {5, 1032}};

} // namespace

// The removers call through `packetManager` and `passDaySignal`, so both must outlive this model
// or its last Cleanup.
OpenActModel::~OpenActModel() {
    if (status_ != Core::InitState::None) Cleanup();
    if (instance == this) instance = nullptr;
}

void OpenActModel::Inject(Engine::Injector& injector) {
    // The table's service is not asked for here: the wiring makes this model before the
    // data initialisation binds that service, which then starts first (see Initialize).
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
}

void OpenActModel::Initialize() {
    // A second start first drops the old callbacks; otherwise each listener added to a signal
    // would be there twice.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    // The table's service starts before this one in the start-up list.
    if (!configs) configs = OpenActConfigManager::instance;
    // The model still counts as started, so start-up can go on, but no callback or signal listener
    // is added and requests return without sending.
    if (!packetManager) {
        Core::Debugger::LogError("OpenActModel: no packet manager, the timed activities are not followed");
        status_ = Core::InitState::Inited;
        return;
    }
    // Deduces the packet type from the handler's signature, and stores the matching removal beside
    // each registration. A handler added through this helper therefore needs no separate line in
    // Cleanup.
    auto on = [this]<class M>(void (OpenActModel::*handler)(const M&)) {
        packetManager->AddCallback<M>(this, [this, handler](const M& m) { (this->*handler)(m); });
        removers_.push_back([this] { packetManager->RemoveCallback<M>(this); });
    };
    on(&OpenActModel::OnInfo);
    on(&OpenActModel::OnNewInfo);
    on(&OpenActModel::OnGetAward);
    on(&OpenActModel::OnTotalChanges);
    on(&OpenActModel::OnSingleInfo);
    on(&OpenActModel::OnBuy);
    on(&OpenActModel::OnFestivalGet);
    on(&OpenActModel::OnCheckibuy);
    on(&OpenActModel::OnCodeInfo);
    on(&OpenActModel::OnCodeUse);
    on(&OpenActModel::OnGiftCode);
    on(&OpenActModel::OnPollInfo);
    on(&OpenActModel::OnPollVote);
    on(&OpenActModel::OnGetHero);
    on(&OpenActModel::OnPhoneCode);
    on(&OpenActModel::OnBindPhone);
    on(&OpenActModel::OnAuthenticate);
    on(&OpenActModel::OnFineTreasureInfo);
    on(&OpenActModel::OnFineTreasureRefine);
    on(&OpenActModel::OnFineTreasureTake);
    on(&OpenActModel::OnTurntable);
    on(&OpenActModel::OnTurntableInfo);
    on(&OpenActModel::OnOrder);
    on(&OpenActModel::OnOrderItems);
    on(&OpenActModel::OnCheckShare);
    if (passDaySignal) {
        const Engine::ListenerId id =
            passDaySignal->AddListener([this](const std::vector<std::uint64_t>& values) { passDay(values); });
        removers_.push_back([this, id] { passDaySignal->RemoveListener(id); });
    }
    // A touch on the home city's map means the player has turned away from the window.
    const Engine::ListenerId mapTouch = ImperialCity::ImperialCitySignal::imperialCityMapClick.AddListener(
        [this] { ports.closeMenu(kMenuId); });
    removers_.push_back(
        [mapTouch] { ImperialCity::ImperialCitySignal::imperialCityMapClick.RemoveListener(mapTouch); });
    using Questionnaire = PB::S_WonderActivity_GetQuestionnaireReward_0x1072;
    packetManager->AddCallback<Questionnaire>(
        this, [](const Questionnaire&) { OpenActSignal::QuestionnaireSignal.Dispatch(); });
    removers_.push_back([this] { packetManager->RemoveCallback<Questionnaire>(this); });
    status_ = Core::InitState::Inited;
}

void OpenActModel::Cleanup() {
    StopCountdown();
    // The countdown is stopped separately above because it is hooked on demand by timeStart and
    // has no entry in `removers_`.
    for (const auto& remove : removers_) remove();
    removers_.clear();
    status_ = Core::InitState::None;
}

// Callbacks stay registered, so the next login's info reply can fill the dictionary again without
// a new Initialize.
void OpenActModel::Logout() {
    actDic.clear();
    SelectTitleId = 1;
}

bool OpenActModel::Sync() {
    if (!packetManager) return false;
    packetManager->Session().Empty<PB::C_WonderActivity_InfoReq_0x940>().Sys().Wait({0x940}).Exec();
    return true;
}

// Builds a fresh object and leaves `list` and `actDic` alone; the caller decides where it goes.
// The title row is looked up before the cells because it supplies `typeId`, which selects how the
// cell keys are formed. Without a title row, `config` is not set, and the tab queries skip such an
// activity.
OpenActPtr OpenActModel::parseActInfo(const PB::S_WonderActivity_Data_0x939& record) const {
    auto act = std::make_shared<OpenActVO>();
    const ActivityWord word = DecodeActivityWord(record.activityInfo);
    act->id = word.id;
    act->state = word.state;
    act->redState = word.redState;
    act->newState = word.newState;
    act->day = word.day;
    act->progressList = record.totalData;
    act->startTime = record.startTime;
    act->endTime = record.finishTime;
    Core::Debugger::Log("redState = " + std::to_string(act->redState) +
                        ", newState = " + std::to_string(act->newState));
    if (configs) {
        if (const auto it = configs->titleDic.find(act->id); it != configs->titleDic.end()) {
            act->config = it->second;
            act->sortId = it->second->sortId;
            act->vip = it->second->need_vip;
            act->typeId = it->second->typeId;
            act->iconId = it->second->iconId;
        }
    }
    for (std::size_t n = 0; n < record.award.size(); ++n) {
        auto cell = std::make_shared<OpenActCellVO>();
        const CellWord decoded = DecodeCellWord(record.award[n]);
        // Cells count from 1 in the order of the award words, as the config keys do.
        cell->index = static_cast<int>(n) + 1;
        cell->state = decoded.state;
        cell->secondId = decoded.secondId;
        cell->maxCount = decoded.maxCount;
        // For a festival with id 31 on day 2, the third cell looks up 31 * 100 + 2 * 10 + 3 =
        // 3123. A key that is not in the table leaves `configVO` unset, so code that reads it
        // checks for null first.
        if (act->typeId != kGroupBuyType && configs) {
            // A festival's cells are numbered per day; a share cell also by its second id.
            const int key = act->typeId == kFestivalType ? act->id * 100 + act->day * 10 + cell->index
                            : act->typeId == kShareType  ? OpenActKey(act->id, cell->index, cell->secondId)
                                                         : OpenActKey(act->id, cell->index, 0);
            if (const auto it = configs->allDic.find(key); it != configs->allDic.end())
                cell->configVO = it->second;
            // `grpBuy` may be shorter than `award`; cells past its end keep their default numbers.
            // A word of 0x0305 gives 3 persons and discount number 5.
            if (n < record.grpBuy.size()) {
                cell->buyPersonsNum = static_cast<int>(record.grpBuy[n] >> 8);
                cell->discountNum = static_cast<int>(record.grpBuy[n] & 0xFF);
            }
        }
        act->cellList.push_back(std::move(cell));
    }
    return act;
}

// Rebuilds everything from the full reply, so objects taken from an earlier reply are no longer
// updated. Activities that the current mode, the top-up switch or the channel rules out are
// skipped before timeStart, and so neither appear in a window nor start the countdown.
void OpenActModel::OnInfo(const PB::S_WonderActivity_InfoRes_0x940& message) {
    list.clear();
    actDic.clear();
    const bool flag1 = ports.isFlag1Mode();
    const bool topup = ports.isOpenTopup();
    const bool channel = ports.channelId() == "160136";
    for (auto it = message.activityInfo.rbegin(); it != message.activityInfo.rend(); ++it) {
        OpenActPtr act = parseActInfo(*it);
        if (flag1 && (act->vip >= 1 || act->typeId == 17 || act->typeId == 18 || act->typeId == 21)) continue;
        if (act->typeId == 7 && !topup) continue;
        if (act->typeId == 32 && !channel) continue;
        timeStart(*act);
        list.push_back(std::move(act));
    }
    std::sort(list.begin(), list.end(),
              [](const OpenActPtr& a, const OpenActPtr& b) { return a->sortId < b->sortId; });
    // An activity whose id decodes to 0 stays in the list but cannot be found by id, and so adds
    // nothing to the marks.
    for (const OpenActPtr& act : list)
        if (act->id != 0) actDic[act->id] = act;
    // The two parameters go together: when the first comes without the second, the open day is set
    // to 0; when the first is absent, both old values stay.
    if (message.param1Specified()) {
        maxBattlePoint = message.param1();
        ports.setServerOpenDay(message.param2Specified() ? message.param2() : 0);
    }
    if (message.paraSpecified()) vipGiftTime = message.para();
    // Both updates walk `actDic`, so they have to follow the loop that fills it.
    updateRedpoint();
    updateOneData();
    OpenActSignal::initSignal.Dispatch();
}

// Swaps the object in both containers so that they go on sharing one instance. The list is
// searched for the old pointer, hence it is done before the dictionary entry is overwritten. An
// activity not yet known is left out of both.
void OpenActModel::ReplaceKnown(const OpenActPtr& act) {
    if (const auto it = actDic.find(act->id); it != actDic.end()) {
        std::replace(list.begin(), list.end(), it->second, act);
        it->second = act;
    }
}

// The parsed activity is remembered in `hadBuyActVo` even when ReplaceKnown does not find it,
// because the signal and the reward window's close callback use it.
void OpenActModel::OnNewInfo(const PB::S_WonderActivity_NewInfo_0x941& message) {
    if (!message.activityInfo) return;
    hadBuyActVo = parseActInfo(*message.activityInfo);
    ReplaceKnown(hadBuyActVo);
    updateRedpoint();
    if (hadBuyActVo->typeId == kShareType) OpenActSignal::playReceiveSignal.Dispatch(hadBuyActVo);
    OpenActSignal::receiveSignal.Dispatch();
}

void OpenActModel::OnGetAward(const PB::S_WonderActivity_GetAwardRes_0x942& message) {
    if (message.result != 0) {
        if (const ResultMessage* row = Find(kClaimMessages, message.result))
            Message(row->message,
                    row->argument ? std::vector<std::string>{row->argument} : std::vector<std::string>{});
        return;
    }
    if (!message.activityInfo) return;
    hadBuyActVo = parseActInfo(*message.activityInfo);
    // A festival's claim number includes the day: gid 3 on day 2 becomes 23. Other types keep the
    // server's number.
    hadBuyActVo->gid =
        static_cast<int>(message.gid) + (hadBuyActVo->typeId == kFestivalType ? hadBuyActVo->day * 10 : 0);
    ReplaceKnown(hadBuyActVo);
    // Needs `hadBuyActVo` already set, since the close callback captures it at this point.
    getItemsView(message.items, message.inst, message.hero, hadBuyActVo->typeId);
    updateRedpoint();
    // A claim in the growth activity lowers the gold still to be had, so that total is counted
    // again.
    if (configs && hadBuyActVo->id == configs->growthId()) updateOneData();
    OpenActSignal::receiveSignal.Dispatch();
}

// The branch depends on what WonderActivityBuy stored with the request. Item 0 means the reply
// itself carries the updated activity; a positive item opens the top-up, whose callback sends a
// second request; the -1 of that second request matches neither branch, so its reply only
// refreshes the marks and cannot start another top-up.
void OpenActModel::OnBuy(const PB::S_WonderActivity_BuyRes_0x943& message) {
    if (message.result != 0) {
        if (const ResultMessage* row = Find(kBuyMessages, message.result))
            Message(row->message,
                    row->argument ? std::vector<std::string>{row->argument} : std::vector<std::string>{});
        return;
    }
    if (buyItemId_ == 0 && message.activityInfo) {
        hadBuyActVo = parseActInfo(*message.activityInfo);
        ReplaceKnown(hadBuyActVo);
        OpenActSignal::receiveSignal.Dispatch();
    } else if (buyItemId_ > 0) {
        ports.topupByItemId(buyItemId_, [this] { UpdateCashBuy(); });
    }
    updateRedpoint();
}

void OpenActModel::UpdateCashBuy() {
    // `buyId_` is passed by value, so the request still gets the old id although the call resets
    // the member to 0.
    WonderActivityBuy(buyId_, -1, 0);
    OpenActSignal::cashBuyingSignal.Dispatch();
}

void OpenActModel::OnFestivalGet(const PB::S_WonderActivity_FestivalGetRes_0x949& message) {
    if (message.result != 0) {
        if (const ResultMessage* row = Find(kFestivalMessages, message.result)) Message(row->message);
        return;
    }
    // The id packs activity and serial in decimal: 1203 is activity 12, serial 3.
    const int actId = static_cast<int>(message.aid / 100);
    const int serial = static_cast<int>(message.aid % 100);
    // Used when the activity is not in the dictionary, so the rewards are still shown.
    int rewardKind = kFestivalType;
    if (const auto it = actDic.find(actId); it != actDic.end()) {
        OpenActVO& act = *it->second;
        rewardKind = act.typeId;
        const auto sameSerial = [serial](std::uint32_t word) {
            return static_cast<int>(word & 0xFF) == serial;
        };
        if (message.type != 0) {
            if (auto word = std::find_if(act.progressList.begin(), act.progressList.end(), sameSerial);
                word != act.progressList.end())
                *word = message.type;
            for (const OpenActCellPtr& cell : act.cellList)
                if (cell->configVO && cell->configVO->serialId == serial) {
                    cell->buyPersonsNum = static_cast<int>(message.gettimes >> 8);
                    cell->discountNum = static_cast<int>(message.gettimes & 0xFF);
                    break;
                }
        } else {
            // Writes the count above the serial byte: 3 times for serial 5 gives 0x0305, the form
            // GetProgressValue reads back.
            for (std::uint32_t& word : act.progressList)
                if (sameSerial(word)) word = message.gettimes << 8 | static_cast<std::uint32_t>(serial);
            ports.closeMenu(kFestivalChooseMenu);
        }
    }
    getItemsView(message.items, message.inst, message.hero, rewardKind);
    OpenActSignal::festivalSignal.Dispatch(serial);
}

// The activity id sits above the low 16 bits: a uid of 0x00150003 means activity 21. The signal
// goes out even for an unknown activity, so a waiting window still gets its answer.
void OpenActModel::OnCheckibuy(const PB::S_WonderActivity_CheckibuyRes_0x952& message) {
    if (const auto it = actDic.find(static_cast<int>(message.uid >> 16)); it != actDic.end())
        it->second->progressList = message.count;
    OpenActSignal::cashBuySignal.Dispatch();
}

// `maxBattlePoint` is the highest value seen, and nothing happens until it is beaten. Going from
// 5000 to 5200 makes a cell with condition 5100 claimable without asking the server. Claimed cells
// and cells without a config row are passed over.
void OpenActModel::showPanel() {
    const std::uint64_t total = ports.battlePoints();
    if (total <= maxBattlePoint) return;
    maxBattlePoint = total;
    // Without the configs there is no battle activity id to look up, so this takes the same exit
    // as an activity that is not running.
    const auto it = configs ? actDic.find(configs->battleId()) : actDic.end();
    if (it == actDic.end()) return;
    for (const OpenActCellPtr& cell : it->second->cellList) {
        if (!cell->configVO || cell->configVO->get_condition > maxBattlePoint || cell->state == kClaimed)
            continue;
        cell->state = kClaimable;
        it->second->redState = 1;
        updateRedpoint();
        OpenActSignal::receiveSignal.Dispatch();
    }
}

// Starts from the configured total and subtracts what the claimed growth cells have paid. With a
// total of 3000 and one claimed cell holding "7,500", 2500 remain. The count starts afresh on each
// call, so repeated calls do not subtract twice; entries without a comma are ignored.
void OpenActModel::updateOneData() {
    totalGodNumber = configs ? configs->totalGoldNum : 0;
    const auto it = configs ? actDic.find(configs->growthId()) : actDic.end();
    if (it == actDic.end()) return;
    for (const OpenActCellPtr& cell : it->second->cellList) {
        if (cell->state != kClaimed || !cell->configVO || !cell->configVO->row) continue;
        for (const std::string& entry : cell->configVO->row->goods_info) {
            const auto comma = entry.find(',');
            if (comma != std::string::npos)
                totalGodNumber -= Utils::StringUtils::ToInt32(entry.substr(comma + 1));
        }
    }
}

// The whole word is replaced where the serial bytes agree: 0x0402 takes the place of 0x0302 and
// leaves 0x0303 alone. A serial not in the list is not added.
void OpenActModel::OnTotalChanges(const PB::S_WonderActivity_TotalChanges_0x944& message) {
    const auto it = actDic.find(static_cast<int>(message.actId));
    if (it == actDic.end()) return;
    for (std::uint32_t& word : it->second->progressList)
        if ((word & 0xFF) == (message.toTalData & 0xFF)) word = message.toTalData;
}

void OpenActModel::OnSingleInfo(const PB::S_WonderActivity_SingleInfoRes_0x953& message) {
    if (!message.activityInfo) return;
    OpenActPtr act = parseActInfo(*message.activityInfo);
    const int id = static_cast<int>(message.uid);
    if (const auto it = actDic.find(id); it != actDic.end())
        std::replace(list.begin(), list.end(), it->second, act);
    // Unlike ReplaceKnown, this stores the activity under the requested id even when it was
    // unknown; the list only has an existing entry exchanged and does not grow.
    actDic[id] = act;
    stageList.assign(message.buyCount.begin(), message.buyCount.end());
    OpenActSignal::festivalSignal.Dispatch(0);
}

void OpenActModel::timeStart(const OpenActVO& act) {
    if (act.typeId != kLimitGiftType) return;
    // The gift's end may already lie behind the server's clock: nothing is left then.
    const std::int64_t end = std::int64_t(act.day) * 86400 + act.startTime;
    const std::int64_t now = ports.serverNow();
    // Clamped before the cast, because a negative difference would turn into a huge unsigned
    // number.
    lave_time = static_cast<std::uint32_t>(std::max<std::int64_t>(0, end - now));
    // With the counter already hooked, only the remaining time is renewed; a second listener would
    // make it run down twice as fast.
    if (countdownHook_ || !timeManager) return;
    countdownHook_ = timeManager->OnCounter.AddListener([this](std::uint32_t n) { countDown(n); });
}

void OpenActModel::countDown(std::uint32_t elapsed) {
    // Compared first because the subtraction is unsigned and would wrap. With 5 left and 5 elapsed
    // the result is 0 and the hook stays; the next non-zero tick removes it. The signal below is
    // sent in both cases, so listeners also see the final 0.
    if (lave_time < elapsed) {
        lave_time = 0;
        StopCountdown();
    } else {
        lave_time -= elapsed;
    }
    OpenActSignal::onCitySecond.Dispatch(lave_time);
}

void OpenActModel::StopCountdown() {
    if (countdownHook_ && timeManager) timeManager->OnCounter.RemoveListener(*countdownHook_);
    // An empty hook is what lets timeStart subscribe again, so it is reset even without a time
    // manager.
    countdownHook_.reset();
}

// ---- requests ----

void OpenActModel::WonderActivityGetAward(int activityId) {
    if (!packetManager) return;
    PB::C_WonderActivity_GetAward_0x942 request;
    request.activityId = static_cast<std::uint32_t>(activityId);
    packetManager->Session().Proto(request).Wait({0x942}).Exec();
}

void OpenActModel::WonderActivityBuy(std::uint32_t activityId, int itemId, std::uint32_t buyId) {
    // Stored before sending, as OnBuy has only these members to tell which kind of purchase was
    // answered. A second purchase sent before the first reply overwrites them.
    buyItemId_ = itemId;
    buyId_ = buyId;
    if (!packetManager) return;
    PB::C_WonderActivity_Buy_0x943 request;
    request.activityId = activityId;
    packetManager->Session().Proto(request).Wait({0x943}).Exec();
}

void OpenActModel::getFestivalGift(std::uint32_t id, std::uint32_t type, int count) {
    if (!packetManager) return;
    PB::C_WonderActivity_FestivalGet_0x949 request;
    request.sid = id;
    request.type = type;
    // The count belongs to type 0 only and is left unset for other types. A negative count is sent
    // as 0, since the cast would make it enormous.
    if (type == 0) request.count(static_cast<std::uint32_t>(std::max(0, count)));
    packetManager->Session().Proto(request).Wait({0x949}).Exec();
}

void OpenActModel::SenduCheckibuyRes(std::uint32_t id) {
    if (!packetManager) return;
    PB::C_WonderActivity_Checkibuy_0x952 request;
    request.uid = id;
    packetManager->Session().Proto(request).Wait({0x952}).Exec();
}

void OpenActModel::SendSingleInfo(int id) {
    if (!packetManager) return;
    PB::C_WonderActivity_SingleInfo_0x953 request;
    request.uid = static_cast<std::uint32_t>(id);
    packetManager->Session().Proto(request).Wait({0x953}).Exec();
}

// The mark is cleared locally at once and the server is told afterwards without waiting for a
// reply. An activity that is not new sends nothing, so repeated calls cost no traffic.
void OpenActModel::cleanNewPoint(int actId) {
    const auto it = actDic.find(actId);
    if (it == actDic.end() || it->second->newState != 1) return;
    it->second->newState = 0;
    updateRedpoint();
    if (!packetManager) return;
    PB::C_WonderActivity_CleanNewAct_0x947 request;
    request.aid = static_cast<std::uint32_t>(actId);
    packetManager->Session().Proto(request).Exec();
}

// ---- marks and queries ----

int OpenActModel::GetProgressValue(int actId, int serialId) const {
    const auto it = actDic.find(actId);
    if (it == actDic.end()) return 0;
    int value = 0;
    for (const std::uint32_t word : it->second->progressList)
        if (static_cast<int>(word & 0xFF) == serialId) value = static_cast<int>(word >> 8);
    return value;
}

// A new activity outranks a claimable reward, so an activity with both states shows only the new
// mark.
MarkPointEnum OpenActModel::CalcMarkPoint(int redState, int newState) {
    if (newState == 1) return MarkPointEnum::NewPoint;
    return redState == 1 ? MarkPointEnum::RedPoint : MarkPointEnum::None;
}

// Takes the numerically highest mark on the tab, so the order of the enum's values decides which
// one wins.
int OpenActModel::GetMarkPoint(int tabType) const {
    int mark = 0;
    for (const auto& [id, act] : actDic) {
        if (!act->config || act->config->tabType != tabType) continue;
        mark = std::max(mark, static_cast<int>(CalcMarkPoint(act->redState, act->newState)));
    }
    return mark;
}

// Answers whether the tab has an activity, not how many.
bool OpenActModel::GetActivityCount(int tabType) const {
    return std::any_of(actDic.begin(), actDic.end(), [tabType](const auto& entry) {
        return entry.second->config && entry.second->config->tabType == tabType;
    });
}

void OpenActModel::updateRedpoint() {
    int mark = 0;
    for (const auto& [id, act] : actDic) {
        Core::Debugger::Log("---------------" + std::to_string(act->newState) + "-----------------------");
        mark = std::max(mark, static_cast<int>(CalcMarkPoint(act->redState, act->newState)));
    }
    UpdateMenuMarkPoint(kListMarkKey, mark);
}

// Each source keeps its state under its own key, and the button shows the highest of them.
// Clearing one source with 0 therefore does not hide another's mark, and at most one of the two
// flags is true.
void OpenActModel::UpdateMenuMarkPoint(int key, int state) {
    markPointDic[key] = state;
    int most = 0;
    for (const auto& [k, value] : markPointDic) most = std::max(most, value);
    ports.markButton(most == 1, most == 2);
}

void OpenActModel::getItemsView(std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst,
                                std::vector<std::uint32_t> heroes, int typeId) {
    // A copy of the pointer, so the callback reports this purchase even if another reply changes
    // `hadBuyActVo` while the window is open.
    const OpenActPtr done = hadBuyActVo;
    // The turntable's window frees its spin button on close; the others tell the
    // purchase is complete.
    std::function<void()> onClosed = [done] { OpenActSignal::completeSignal.Dispatch(done); };
    if (typeId == kTurntableRewardKind) onClosed = [] { OpenActSignal::turnTableClickSignal.Dispatch(); };
    const auto& show = typeId == kRewardListKind ? ports.showRewardList : ports.showItems;
    // A true result means a window was opened and will run the callback on closing, so nothing
    // more is done here.
    if (show(std::move(items), std::move(inst), std::move(heroes), std::move(onClosed))) return;
    Core::Debugger::Log("typeId: " + std::to_string(typeId) + ", 物品奖励为空时不弹奖励获取界面!");
    // No window will close to free the spin buttons: free them now.
    if (typeId == kTurntableRewardKind) OpenActSignal::turnTableClickSignal.Dispatch();
}

} // namespace Vek::Module::Activity
