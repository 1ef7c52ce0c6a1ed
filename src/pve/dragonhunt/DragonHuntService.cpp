/*
 * Keeps the dragon hunt model in step with the server: requests go out through the packet manager,
 * replies are unpacked into model_, and a DragonHuntSignal then tells listeners to read it. Inject
 * supplies the managers and signals, Initialize reads the constants before it registers for
 * replies and signals, and Cleanup undoes those registrations. The VIP and new-day signals bring
 * the flip counts in a data array, without a request. Wherever a reply or such an array sets the
 * flips left, CheckBuildPop runs too, so the city bubble follows the count.
 */
#include "pve/dragonhunt/DragonHuntService.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Precious_BuyCount_0x995.h"
#include "proto/C_Precious_Fresh_0x996.h"
#include "proto/C_Precious_Open_0x997.h"
#include "proto/C_Precious_SignInfo_0x994.h"
#include "proto/C_Precious_UseSign_0x998.h"
#include "proto/S_Precious_BuyCountRes_0x995.h"
#include "proto/S_Precious_FreshRes_0x996.h"
#include "proto/S_Precious_OpenRes_0x997.h"
#include "proto/S_Precious_SignInfoRes_0x994.h"
#include "proto/S_Precious_UseSignRes_0x998.h"
#include "startup/AppSignals.h"

#include <algorithm>

namespace Vek::Module::DragonHunt {

namespace PB = Core::PB;

namespace {

// Two 16-bit numbers share one word: 0x00030001 gives 1 from Low16 and 3 from High16.
int Low16(std::uint64_t word) { return static_cast<int>(word & 0xFFFF); }
int High16(std::uint64_t word) { return static_cast<int>((word >> 16) & 0xFFFF); }

} // namespace

// The signals made here serve until Inject replaces them, so Initialize has something to subscribe
// to even without an injector.
DragonHuntService::DragonHuntService()
    : passDaySignal(std::make_shared<Core::PassDaySignal>()),
      vipDataChange(std::make_shared<Core::VipDataChangeSignal>()) {
    instance = this;
}

DragonHuntService::~DragonHuntService() {
    // The callbacks and listeners capture this, so they must go before the service does. The
    // packet manager is held by plain pointer and has to be alive still.
    if (status_ != Core::InitState::None) Cleanup();
    // Another service may have taken the slot since; its entry is left alone.
    if (instance == this) instance = nullptr;
}

// Belongs before Initialize, which subscribes to whichever signal objects are held at that moment.
// A manager that is not found leaves its pointer unchanged.
void DragonHuntService::Inject(Engine::Injector& injector) {
    instance = this;
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    userData = injector.Get<Core::UserData>();
    passDaySignal = Core::ContextSignal<Core::PassDaySignal>(injector);
    vipDataChange = Core::ContextSignal<Core::VipDataChangeSignal>(injector);
}

void DragonHuntService::Initialize() {
    // Running twice must not add the VIP and new-day listeners a second time, so the earlier
    // registrations are dropped first.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    ClearState();
    model_.Init();
    // Comes before the callbacks because the replies rely on these values: ReadSigns adds muSignl
    // and CheckBuildPop compares the level with openLevel.
    ReadConstants();
    if (packetManager) {
        packetManager->AddCallback<PB::S_Precious_SignInfoRes_0x994>(
            this, [this](const auto& m) { OnDragonHuntInfo(m); });
        packetManager->AddCallback<PB::S_Precious_BuyCountRes_0x995>(
            this, [this](const auto& m) { OnBuyCount(m); });
        packetManager->AddCallback<PB::S_Precious_FreshRes_0x996>(this,
                                                                  [this](const auto& m) { OnRefresh(m); });
        packetManager->AddCallback<PB::S_Precious_OpenRes_0x997>(this,
                                                                 [this](const auto& m) { OnCardInfo(m); });
        packetManager->AddCallback<PB::S_Precious_UseSignRes_0x998>(
            this, [this](const auto& m) { OnUsingSign(m); });
    } else {
        Core::Debugger::LogError(
            "DragonHuntService: no packet manager, dragon hunt messages are not followed");
    }
    listeners_.emplace_back(
        vipDataChange.get(),
        vipDataChange->AddListener([this](std::vector<std::uint64_t> d) { refreshVip(d); }));
    listeners_.emplace_back(passDaySignal.get(), passDaySignal->AddListener(
                                                     [this](std::vector<std::uint64_t> d) { OnPassDay(d); }));
    status_ = Core::InitState::Inited;
}

// Also drops the constants and tables, so Initialize has to run before the service is used again.
// The model is not emptied here.
void DragonHuntService::Cleanup() {
    ClearCofnig();
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_Precious_SignInfoRes_0x994>(this);
        packetManager->RemoveCallback<PB::S_Precious_BuyCountRes_0x995>(this);
        packetManager->RemoveCallback<PB::S_Precious_FreshRes_0x996>(this);
        packetManager->RemoveCallback<PB::S_Precious_OpenRes_0x997>(this);
        packetManager->RemoveCallback<PB::S_Precious_UseSignRes_0x998>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    status_ = Core::InitState::None;
}

void DragonHuntService::Logout() {
    model_.Init();
    ClearState();
}

void DragonHuntService::ClearCofnig() {
    constVarsConfigSet.reset();
    cardConfigSet.reset();
    dragonItemId = muSignl = openLevel = 0;
}

Core::ConstVars DragonHuntService::Consts() {
    // Loaded on first use and kept until ClearCofnig; as long as no table was obtained, each call
    // tries again.
    if (!constVarsConfigSet && configManager)
        constVarsConfigSet = configManager->GetConfig<std::int32_t, PB::ConstVarsConfig>();
    return Core::ConstVars(constVarsConfigSet.get());
}

void DragonHuntService::ReadConstants() {
    const Core::ConstVars consts = Consts();
    struct Constant {
        int id;
        int* field;
        const char* name;
    };
    const Constant constants[] = {{kRefreshGoldConst, &refreshGold, "DragonHuntRefreshNeed"},
                                  {kMuSignConst, &muSignl, "DragonHuntMuSign"},
                                  {kItemConst, &dragonItemId, "DragonHuntItemId"},
                                  {kOpenLevelConst, &openLevel, "DragonHuntOpenLevel"}};
    for (const Constant& constant : constants) {
        const auto values = consts.GetIntValues(constant.id);
        // Only a constant's first value is used. An empty one is logged and its field keeps the
        // value it had.
        if (values.empty())
            Core::Debugger::LogError(std::string("const_vars ") + constant.name +
                                     " is nul = " + std::to_string(constant.id));
        else
            *constant.field = values[0];
    }
}

// Loads the card table on first use. Gives null when there is no table, and the card then stays
// without a config.
const DragonHuntConfig* DragonHuntService::GetCardConfig(int cardId) {
    if (!cardConfigSet && configManager)
        cardConfigSet = configManager->GetConfig<std::int32_t, DragonHuntConfig>();
    return cardConfigSet ? (*cardConfigSet)[cardId] : nullptr;
}

// More than a lookup: the card found is also marked open and given its config. The pointer leads
// into cardList, so it holds only until the next info reply rebuilds that list.
DragonHuntCardVO* DragonHuntService::GetCardVO(int index, int cardId) {
    const auto found = std::find_if(model_.cardList.begin(), model_.cardList.end(),
                                    [index](const DragonHuntCardVO& card) { return card.index == index; });
    if (found == model_.cardList.end()) return nullptr;
    found->isOpen = true;
    found->config = GetCardConfig(cardId);
    return &*found;
}

void DragonHuntService::CheckBuildPop() {
    if (!ports.cityBubble) return;
    // Without user data the level counts as 0, which fails the test for any openLevel above 0.
    const int level = userData ? static_cast<int>(userData->Account.level) : 0;
    if (model_.leftCount >= 1 && level >= openLevel)
        ports.cityBubble(kStructure, kMenuId, kBubble, kBubblePriority);
    else
        ports.cityBubble(kStructure, kMenuId, "", 0);
}

void DragonHuntService::ShowSysmsg(int id) {
    if (ports.showSysmsg) ports.showSysmsg(id);
}

// Both counts come from the one number: with muSignl at 10, 3 signs give a signDragonCount of 3
// and a signMuCount of 13.
void DragonHuntService::ReadSigns(int signs) {
    model_.signDragonCount = signs;
    model_.signMuCount = muSignl + signs;
}

// ---- requests ----

void DragonHuntService::SendSeachDragon() {
    // Wait gets the number that the request shares with its reply; the other requests do the same.
    if (packetManager) packetManager->Session().Proto(PB::C_Precious_SignInfo_0x994{}).Wait({0x994}).Exec();
}

void DragonHuntService::SendBuyCount(std::uint32_t count) {
    if (!packetManager) return;
    PB::C_Precious_BuyCount_0x995 request;
    request.count = count;
    packetManager->Session().Proto(request).Wait({0x995}).Exec();
}

void DragonHuntService::SendRefesh() {
    // Lets OnRefresh tell the reply to this request from a refresh that was not asked for here.
    dhRefresh = true;
    if (packetManager) packetManager->Session().Proto(PB::C_Precious_Fresh_0x996{}).Wait({0x996}).Exec();
}

void DragonHuntService::SendOpenCard(int index) {
    if (!packetManager) return;
    PB::C_Precious_Open_0x997 request;
    request.id = static_cast<std::uint32_t>(index);
    packetManager->Session().Proto(request).Wait({0x997}).Exec();
}

void DragonHuntService::SendUsingSign() {
    if (packetManager) packetManager->Session().Proto(PB::C_Precious_UseSign_0x998{}).Wait({0x998}).Exec();
}

// ---- replies ----

void DragonHuntService::OnDragonHuntInfo(const PB::S_Precious_SignInfoRes_0x994& message) {
    model_.leftCount = High16(message.count);
    model_.todayBuyCount = Low16(message.count);
    // The lowest bit says whether a sign is in use and the rest is the count: 7 means 3 signs with
    // one in use.
    ReadSigns(static_cast<int>(message.signCount >> 1));
    model_.isUsingSign = (message.signCount & 1) != 0;
    // The board is rebuilt from nothing, so card pointers handed out earlier, such as those sent
    // with DHOpenCardSignal, are invalid from here on.
    model_.cardList.clear();
    CheckBuildPop();
    for (std::size_t k = 0; k < message.openCount.size(); ++k) {
        const std::uint32_t word = message.openCount[k];
        DragonHuntCardVO& card = model_.cardList.emplace_back();
        // A card's index is its place in the reply, and later flip replies find it by that number.
        card.index = static_cast<int>(k);
        // The lowest bit is the open flag and the rest the card id: 11 is an open card with id 5.
        card.isOpen = (word & 1) != 0;
        card.config = GetCardConfig(static_cast<int>(word >> 1));
    }
    DragonHuntSignal::DHInfoSignal.Dispatch();
}

void DragonHuntService::OnBuyCount(const PB::S_Precious_BuyCountRes_0x995& message) {
    // Results 1 and 3 end silently and 2 shows a message; in all three cases the counts stay as
    // they were.
    if (message.result == 1 || message.result == 3) return;
    if (message.result == 2) return ShowSysmsg(kGoldShortMessage);
    model_.leftCount = High16(message.count);
    model_.todayBuyCount = Low16(message.count);
    CheckBuildPop();
    DragonHuntSignal::DHBuyCountSignal.Dispatch();
}

void DragonHuntService::OnRefresh(const PB::S_Precious_FreshRes_0x996& message) {
    if (message.result == 1) return;
    if (message.result == 2) return ShowSysmsg(kGoldShortMessage);
    // Done before the signal, so listeners already find the cards face down. The list keeps its
    // size, and card pointers stay valid.
    model_.TurnDown();
    // A refresh that SendRefesh did not announce is recorded as automatic.
    if (!dhRefresh) isAuToRefersh = true;
    dhRefresh = false;
    DragonHuntSignal::DHRefreshSignal.Dispatch();
}

void DragonHuntService::OnCardInfo(const PB::S_Precious_OpenRes_0x997& message) {
    if (message.result == 1) return;
    if (ports.touchItem) ports.touchItem(kFlipItem);
    model_.leftCount = static_cast<int>(message.leftCount);
    // A successful flip ends the use of the sign, whichever card it turned.
    model_.isUsingSign = false;
    // The low half is the board index and the high half the card id: 0x00070002 opens the card at
    // index 2 as id 7.
    DragonHuntCardVO* card = GetCardVO(Low16(message.id), High16(message.id));
    ReadSigns(static_cast<int>(message.signCount));
    CheckBuildPop();
    if (!card) {
        Core::Debugger::LogWarning("DragonHuntService S_Precious_OpenRes_0x997: no card at index " +
                                   std::to_string(Low16(message.id)));
        // The counts and signs read above stand even so; only the rewards and the signal are
        // skipped.
        return;
    }
    // Turning the board down keeps old rewards, so they are cleared here before the new ones are
    // added.
    card->itemlist.clear();
    // Words for which no item is made are left out, so the list can be shorter than the reply's.
    for (const std::uint64_t word : message.items)
        if (Inventory::ItemPtr item = ports.makeItem ? ports.makeItem(word) : nullptr)
            card->itemlist.push_back(std::move(item));
    // Sent last, with the card complete; the flag is true only for result 2.
    DragonHuntSignal::DHOpenCardSignal.Dispatch(card, message.result == 2);
}

void DragonHuntService::OnUsingSign(const PB::S_Precious_UseSignRes_0x998& message) {
    if (message.result == 2) return ShowSysmsg(kNoSignMessage);
    if (message.result == 1) return;
    // Only result 0 puts a sign in use. Other results that get this far still update the counts
    // and send the signal.
    if (message.result == 0) model_.isUsingSign = true;
    ReadSigns(static_cast<int>(message.signCount));
    DragonHuntSignal::DHUseingSignSignal.Dispatch();
}

bool DragonHuntService::ReadDayWord(const std::vector<std::uint64_t>& data) {
    // An array too short to hold the daily entry changes nothing, and the callers then send no
    // signal.
    if (data.size() <= kDailyEntry) return false;
    // In this word the low half is the flips left and the high half the tries bought: 0x00010003
    // means 3 left and 1 bought.
    model_.leftCount = Low16(data[kDailyEntry]);
    model_.todayBuyCount = High16(data[kDailyEntry]);
    CheckBuildPop();
    return true;
}

void DragonHuntService::refreshVip(const std::vector<std::uint64_t>& data) {
    if (ReadDayWord(data)) DragonHuntSignal::DHBuyCountSignal.Dispatch();
}

void DragonHuntService::OnPassDay(const std::vector<std::uint64_t>& data) {
    if (!ReadDayWord(data)) return;
    // A new day also turns the board down, which refreshVip does not. It happens before both
    // signals, so listeners see the new counts and the closed cards together.
    model_.TurnDown();
    DragonHuntSignal::DHInfoSignal.Dispatch();
    DragonHuntSignal::DHBuyCountSignal.Dispatch();
}

} // namespace Vek::Module::DragonHunt
