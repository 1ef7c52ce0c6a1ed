/*
 * Runs the VIP side of an account: it starts purchases, sends gift and box claims, and applies the
 * answers. The model holds a working copy of the card status, the month card's remaining time and
 * the VIP-plus state; account signals and server messages update it, and VipSignal then tells the
 * listeners. Inject supplies the collaborators and must run before Initialize, which hooks up the
 * callbacks that Cleanup removes. Platform and window calls go through ports, each checked before
 * use because it may be unset.
 */
#include "activities/shop/vip/VipService.h"

#include "activities/shop/vip/VipSignal.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "platform/PlatformTopup.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Player_ChargeByVoucher_0x1056.h"
#include "proto/C_Player_TakeVipGift_0x2A.h"
#include "proto/C_SuperVip_Award_0x1040.h"
#include "proto/S_Player_ChargeByVoucher_0x1056.h"
#include "proto/S_Player_TakeVipGift_0x2A.h"
#include "proto/S_SuperVip_Award_0x1040.h"
#include "proto/S_SuperVip_Info_0x1039.h"
#include "widgets/icons/ItemModel.h"

#include <exception>

namespace Vek::Module::Vip {
namespace {

// Entries of the constant table: the first two hold the item ids of the cards, and the third turns
// voucher payment on when it is 1.
constexpr int kMonthCardConst = 414, kForeverCardConst = 415, kVoucherSwitchConst = 2006;
// Message ids. The voucher result is added to its base, so results 0 to 3 show messages 2550 to
// 2553.
constexpr int kVoucherConfirm = 2549, kPlatformConfirm = 41, kVoucherResultBase = 2550;
constexpr int kNameCutText = 130, kOrderText4 = 349;

} // namespace

// The signals Initialize listens to are created here, so it can use them even if Inject never ran.
// Inject replaces them with the shared ones.
VipService::VipService()
    : userInfoInitSignal(std::make_shared<Core::UserInfoInitSignal>()),
      userLevelChangeSignal(std::make_shared<Core::UserLevelChangeSignal>()),
      userVipMonthCardChangeSignal(std::make_shared<Core::UserVipMonthCardChangeSignal>()),
      userFirstTopupChangeSignal(std::make_shared<Core::UserFirstTopupChangeSignal>()),
      model_(std::make_unique<VIPModel>()) {}

// The registered callbacks hold this object's address, so they have to go before it does. The
// instance is cleared only if it is still this object, since another service may have taken its
// place.
VipService::~VipService() {
    if (status_ != Core::InitState::None) Cleanup();
    if (instance == this) instance = nullptr;
}

void VipService::Inject(Engine::Injector& injector) {
    // The managers are held as plain pointers, so their lifetime is not extended here. One that
    // isn't found leaves the field as it was.
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    userData = injector.Get<Core::UserData>();
    userInfoInitSignal = Core::ContextSignal<Core::UserInfoInitSignal>(injector);
    userLevelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    userVipMonthCardChangeSignal = Core::ContextSignal<Core::UserVipMonthCardChangeSignal>(injector);
    userFirstTopupChangeSignal = Core::ContextSignal<Core::UserFirstTopupChangeSignal>(injector);
    userVipChangeSignal = Core::ContextSignal<Core::UserVipChangeSignal>(injector);
    userTotalTopupChangeSignal = Core::ContextSignal<Core::UserTotalTopupChangeSignal>(injector);
    userCurrencyChangeSignal = Core::ContextSignal<Core::UserCurrencyChangeSignal>(injector);
}

void VipService::Initialize() {
    if (status_ != Core::InitState::None) Cleanup(); // a second initialisation must not listen twice
    // VipPlusBoxCell falls back on this instance when no service was set on it.
    instance = this;
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_Player_TakeVipGift_0x2A>(
            this, [this](const auto& m) { OnTakeVipGiftResult(m); });
        packetManager->AddCallback<Core::PB::S_SuperVip_Info_0x1039>(
            this, [this](const auto& m) { OnVIpPlusInfo(m); });
        packetManager->AddCallback<Core::PB::S_SuperVip_Award_0x1040>(
            this, [this](const auto& m) { OnVIpPlusAward(m); });
        packetManager->AddCallback<Core::PB::S_Player_ChargeByVoucher_0x1056>(
            this, [this](const auto& m) { OnChargeByVoucher(m); });
    } else {
        Core::Debugger::LogError("VipService: no packet manager, VIP messages are not followed");
    }
    // Each entry pairs a signal with its listener so that Cleanup can undo it. The listener sits
    // on the signal held at this moment, which is why Inject has to come earlier.
    listeners_.emplace_back(userInfoInitSignal.get(),
                            userInfoInitSignal->AddListener([this] { OnUserInfoInit(); }));
    listeners_.emplace_back(userLevelChangeSignal.get(),
                            userLevelChangeSignal->AddListener([this](int, int) { OnUserLevelChange(); }));
    listeners_.emplace_back(userVipMonthCardChangeSignal.get(),
                            userVipMonthCardChangeSignal->AddListener([this] { OnVipMonthCardChange(); }));
    listeners_.emplace_back(userFirstTopupChangeSignal.get(),
                            userFirstTopupChangeSignal->AddListener([this] { OnFirstTopupChange(); }));
    listeners_.emplace_back(&VipSignal::unlockGAchievement,
                            VipSignal::unlockGAchievement.AddListener([this] { OnUnlockGAchievement(); }));
    listeners_.emplace_back(
        &VipSignal::unlockAndOpenGAchievement,
        VipSignal::unlockAndOpenGAchievement.AddListener([this] { OnUnlockAndOpenGAchievement(); }));
    // This signal is a pointer that may be null, so its listener is tracked by a separate handle,
    // with -1 meaning none.
    if (VipSignal::topupResultSignal) {
        resultListener_ =
            VipSignal::topupResultSignal->AddListener([this](Core::TopupData* td) { OnTopupResult(td); });
    } else {
        Core::Debugger::LogWarning("VipService: no top-up result signal, payment results are not applied");
    }
    status_ = Core::InitState::Inited;
}

// Undoes Initialize and returns the service to a state from which it can be initialised again. The
// tables and the gap groups derived from them are dropped together, so the next query rebuilds
// both from the same data.
void VipService::Cleanup() {
    vipPlusGapsDic_.reset();
    vipConfigSet.reset();
    _vipPlusConfigSet.reset();
    topupConfigSet.reset();
    constvarConfigset.reset();
    // A new model is put in place instead of null, because some handlers use it without a check.
    model_ = std::make_unique<VIPModel>();
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_Player_TakeVipGift_0x2A>(this);
        packetManager->RemoveCallback<Core::PB::S_SuperVip_Info_0x1039>(this);
        packetManager->RemoveCallback<Core::PB::S_SuperVip_Award_0x1040>(this);
        packetManager->RemoveCallback<Core::PB::S_Player_ChargeByVoucher_0x1056>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    if (resultListener_ >= 0 && VipSignal::topupResultSignal)
        VipSignal::topupResultSignal->RemoveListener(resultListener_);
    resultListener_ = -1;
    // The counter callback also captures this object, so it must not stay hooked.
    UnhookCounter();
    status_ = Core::InitState::None;
}

// Drops the account's data but keeps the callbacks and tables. The next account fills the new
// model through OnUserInfoInit.
void VipService::Logout() { model_ = std::make_unique<VIPModel>(); }

// ---- top-up ----

std::string VipService::ProductIdFor(const TopupConfig& row) const {
    // The channel decides which column of the row names the product. Channels not listed here, or
    // an unset port, use the row's index as text.
    const std::string channel = ports.channelId ? ports.channelId() : std::string();
    if (channel == "500034" || channel == "800003" || channel == "600034" || channel == "000023" ||
        channel == "160153") {
        std::string id = row.erotSA();
        if (channel == "500034") {
            const std::string from = "zivo_topup_", to = "zivo_topup_1";
            // The replacement itself begins with the searched text, so the search must resume
            // behind it or it would never end. "zivo_topup_6" becomes "zivo_topup_16".
            for (std::size_t at = id.find(from); at != std::string::npos; at = id.find(from, at + to.size()))
                id.replace(at, from.size(), to);
        }
        return id;
    }
    if (channel == "000994") return row.lenovo();
    if (channel == "160280") return row.coolpad();
    if (channel == "000973") return row.changba();
    if (channel == "000066") return row.xiaomi();
    return std::to_string(row.idx());
}

std::string VipService::ProductNameFor(const std::string& itemName) const {
    std::string name = itemName;
    const std::string cut = ports.text ? ports.text(kNameCutText) : std::string();
    // An empty search text would match at position 0 and erase the whole name, hence the check.
    if (!cut.empty()) {
        if (const auto at = name.find(cut); at != std::string::npos) name.erase(at);
    }
    // Drops everything from the first bracket on, so "Gems(60)" becomes "Gems".
    if (const auto at = name.find('('); at != std::string::npos) name.erase(at);
    const bool android = ports.isAndroid && ports.isAndroid();
    const bool nostalgic = ports.isNostalgic && ports.isNostalgic();
    // Text ids of the prefix, chosen by platform and by the nostalgic flag: Android takes 897 or
    // 448, other platforms 898 or 449.
    const int prefix = android ? (nostalgic ? 897 : 448) : (nostalgic ? 898 : 449);
    return (ports.text ? ports.text(prefix) : std::string()) + name;
}

// Checks whether the purchase may go ahead, asks for confirmation, then pays by voucher or hands
// the order to the platform. If a check fails or the player doesn't confirm, the callback is not
// run.
void VipService::TopupByItemId(int itemId, std::function<void()> callback) {
    if (ports.isOpenRealNamePanel && ports.isOpenRealNamePanel(2)) {
        if (ports.openRealNamePanel) ports.openRealNamePanel();
        return;
    }
    TopupConfigSet* table = TopupConfigSet_();
    const TopupConfig* row = table ? (*table)[itemId] : nullptr;
    if (row == nullptr) return;
    // The port takes the price in fen, so a price of 6 is passed as 600. Only the answer 1020 lets
    // the purchase go on, and an unset port blocks it.
    if (!ports.checkPayLimit || ports.checkPayLimit(row->price() * 100) != 1020) return;
    const std::shared_ptr<CommonUI::Item> item = ports.makeItem ? ports.makeItem(itemId) : nullptr;
    if (!item) return;
    const std::string price = std::to_string(row->price());
    const std::string productId = ProductIdFor(*row);
    const std::string productName = ProductNameFor(item->FullName());
    Core::Debugger::Log(
        "VipService TopupByItemId : channelId = " + (ports.channelId ? ports.channelId() : std::string()) +
        "   productId = " + productId + "   productName = " + productName);

    // Vouchers are used only if they cover the full price: for a price of 30, a balance of 30 will
    // do and 29 won't. The choice is made before the message opens and captured, so the player
    // gets the payment way the message announced.
    const bool byVoucher = ConstvarConfigset().GetIntValue(kVoucherSwitchConst) == 1 && userData &&
                           userData->Account.voucher >= row->price();
    const int shown = byVoucher ? kVoucherConfirm : kPlatformConfirm;
    if (!ports.confirm) return;
    // The row's values are copied: the table may be replaced while the message is open.
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    const Core::TopupConfig order{
        .price = row->price(), .idx = row->idx(), .mtype = row->mtype(), .itemId = row->itemId()};
    ports.confirm(
        shown, price, [this, shown, byVoucher, pending, order, productId, productName, price](int id) {
            // Only the id of the message that was opened counts as a confirmation.
            if (id != shown) return;
            // The callback sits behind a shared pointer so that all copies of this lambda see it
            // cleared, and it runs at most once. An exception from it is logged and doesn't stop
            // the order.
            if (*pending) {
                try {
                    (*pending)();
                } catch (const std::exception& e) {
                    Core::Debugger::LogError(std::string("VipService: top-up callback failed: ") + e.what());
                }
                *pending = nullptr;
            }
            Core::TopupData* td = ports.topupData ? ports.topupData() : nullptr;
            // The pending order is written down before payment starts, because OnTopupResult reads
            // the row back from it when the result arrives.
            if (td) {
                td->Reset();
                td->productId = productId;
                td->productName = productName;
                td->productCount = 1;
                td->config = order;
            }
            if (byVoucher) {
                ChargeByVoucher(order.idx);
                return;
            }
            if (!ports.platformTopup || !userData) return;
            const auto& account = userData->Account;
            const auto server = ports.serverName ? ports.serverName() : std::nullopt;
            // The platform reads these by position, so an unknown value is passed as a filler
            // rather than left out. The order id comes last and is empty without a top-up record.
            ports.platformTopup(
                {productId, productName, price, "1", ports.text ? ports.text(kOrderText4) : std::string(),
                 "10", std::to_string(account.playerId), account.name, std::to_string(account.level),
                 std::to_string(account.gold), std::to_string(account.vip), "xxx",
                 std::to_string(ports.serverId ? ports.serverId() : 0), server ? *server : "xxx", "normal",
                 td ? td->orderId : std::string()});
        });
}

// The argument is the row's index, not its item id. The answer arrives in OnChargeByVoucher.
void VipService::ChargeByVoucher(int productId) {
    if (!packetManager) return;
    Core::PB::C_Player_ChargeByVoucher_0x1056 request;
    request.productId = static_cast<std::uint32_t>(productId);
    packetManager->Session().Proto(request).Wait({0x1056}).Exec();
}

// The answer arrives in OnTakeVipGiftResult.
void VipService::SendGotVipGift(int vipLevel) {
    if (!packetManager) return;
    Core::PB::C_Player_TakeVipGift_0x2A request;
    request.vip = static_cast<std::uint32_t>(vipLevel);
    packetManager->Session().Proto(request).Wait({0x2A}).Exec();
}

// The index counts boxes from 0, and OnVIpPlusAward uses the same number as a bit position when
// the answer comes.
void VipService::SendSuperVip_Award_0x1040(int index) {
    if (!packetManager) return;
    Core::PB::C_SuperVip_Award_0x1040 request;
    request.index = static_cast<std::uint32_t>(index);
    packetManager->Session().Proto(request).Wait({0x1040}).Exec();
}

void VipService::OpenVipPanel() {
    if (ports.isOpenTopup && ports.isOpenTopup() && ports.openMenu) ports.openMenu(kVipMenu);
}

void VipService::OnChargeByVoucher(const Core::PB::S_Player_ChargeByVoucher_0x1056& message) {
    // Results above 3 show no message.
    if (message.result <= 3 && ports.showSysmsg)
        ports.showSysmsg(kVoucherResultBase + static_cast<int>(message.result));
}

// Applies a paid order to the model at once, without waiting for the account data. It acts only on
// a record with a row, an order id and a prc of 0. The change is provisional: the delayed
// OnUserInfoInit overwrites it with the account's values.
void VipService::OnTopupResult(Core::TopupData* td) {
    if (!model_ || !userData || !td || !td->config || td->orderId.empty() || td->prc != 0) return;
    const Core::TopupConfig& row = *td->config;
    if (row.mtype == VIPModel::SPECIAL_TOPUP) {
        // In this server mode the cards are the server's alone.
        if (ports.iserotSAveRC && ports.iserotSAveRC()) return;
        const Core::ConstVars consts = ConstvarConfigset();
        if (row.itemId == consts.GetIntValue(kMonthCardConst)) {
            // Adds to the time left instead of setting it, so buying a second card early loses
            // nothing. The counter is hooked again to count the new time down.
            model_->vipMonthEnd += kMonthCardSeconds;
            ReHookCounter();
        } else if (row.itemId == consts.GetIntValue(kForeverCardConst)) {
            model_->topupStatus |= VIPModel::kForeverCardBit;
        }
    } else if (row.mtype == VIPModel::FIRST_TOPUP) {
        // Each first top-up has its own bit, picked by the row's index: index 3 sets the value 8.
        // The mask keeps the shift below 32, where it would otherwise be undefined.
        model_->topupStatus |= 1u << (static_cast<unsigned>(row.idx) & 31u);
    }
    Core::Debugger::Log(
        "VipService OnTopupResult : model.vipMonthEnd = " + std::to_string(model_->vipMonthEnd) +
        "   model.topupStatus = " + std::to_string(model_->topupStatus));
    // The flag is false for this local change and true when the values were copied from the
    // account.
    VipSignal::topupUpdateSignal.Dispatch(false);
    if (ports.delay) {
        ports.delay(
            [this] {
                Core::Debugger::Log("VipService SyncTopupData");
                OnUserInfoInit();
            },
            kResyncSeconds);
    }
}

// ---- account copies and the month card ----

// A level change or an unlocked achievement has nothing to update here.
void VipService::OnUserLevelChange() {}
void VipService::OnUnlockGAchievement() {}

void VipService::OnUnlockAndOpenGAchievement() {
    if (ports.openAchievementView) ports.openAchievementView();
}

// Copies the account's values over the model, including anything OnTopupResult had set in advance.
// The signal goes out last so that listeners read the new values.
void VipService::OnUserInfoInit() {
    if (!model_ || !userData) return;
    model_->topupStatus = userData->Account.topupStatus;
    model_->vipMonthEnd = userData->Account.vipMonthEnd;
    ReHookCounter();
    VipSignal::topupUpdateSignal.Dispatch(true);
}

void VipService::OnVipMonthCardChange() {
    if (!model_ || !userData) return;
    model_->vipMonthEnd = userData->Account.vipMonthEnd;
    ReHookCounter();
    VipSignal::topupUpdateSignal.Dispatch(true);
}

void VipService::OnFirstTopupChange() {
    if (!model_ || !userData) return;
    model_->topupStatus = userData->Account.topupStatus;
    VipSignal::topupUpdateSignal.Dispatch(true);
}

// Counts down both the account's and the model's remaining time, so a later copy from the account
// doesn't bring elapsed time back. The values are unsigned, so with 3 left and a step of 5 the
// result is set to 0 instead of wrapping round to a huge number.
void VipService::OnVipMonthCardCounter(std::uint32_t delta) {
    if (userData) {
        auto& end = userData->Account.vipMonthEnd;
        end = end > delta ? end - delta : 0;
    }
    if (model_) model_->vipMonthEnd = model_->vipMonthEnd > delta ? model_->vipMonthEnd - delta : 0;
}

// Resetting the handle makes a second call harmless.
void VipService::UnhookCounter() {
    if (counterHandle_ >= 0 && ports.removeCounter) ports.removeCounter(counterHandle_);
    counterHandle_ = -1;
}

// Removes the old hook first, as two hooked counters would take each second off twice.
void VipService::ReHookCounter() {
    UnhookCounter();
    if (ports.addCounter)
        counterHandle_ = ports.addCounter([this](std::uint32_t delta) { OnVipMonthCardCounter(delta); });
}

// ---- gift and VIP-plus messages ----

void VipService::OnTakeVipGiftResult(const Core::PB::S_Player_TakeVipGift_0x2A& message) {
    if (message.result != 0 || !userData) return;
    // An answer for a level above the account's own is ignored: a gift for level 5 means nothing
    // to an account at 4.
    if (static_cast<int>(message.vip) > userData->Account.vip) return;
    VipSignal::getVipGiftResult.Dispatch(static_cast<int>(message.vip));
}

void VipService::OnVIpPlusInfo(const Core::PB::S_SuperVip_Info_0x1039& message) {
    model_->vipPlusExp = message.region;
    model_->vipPlusBoxState = message.award;
    model_->vipPlusRefreshCount = message.count;
    // The flag set by OnVIpPlusAward silences just one info message. The model is still updated,
    // and the refresh signal is left to the closing of the item window.
    if (!isAwardRefresh_) VipSignal::vipPlusRefreshState.Dispatch(false);
    isAwardRefresh_ = false;
}

void VipService::OnVIpPlusAward(const Core::PB::S_SuperVip_Award_0x1040& message) {
    if (message.result != 0) return;
    // Each box owns one bit, so claiming box 2 adds the value 4.
    model_->vipPlusBoxState |= 1u << (message.index & 31u);
    bool effect = false;
    // Boxes 0 to 2 together make 7 and boxes 1 to 3 make 14, so with four boxes only the full set,
    // 15, passes this test.
    if (model_->vipPlusBoxState > 14) {
        // All four boxes are claimed: the new cycle's info that follows raises nothing itself.
        effect = true;
        isAwardRefresh_ = true;
    }
    // Reads the model when the window closes, because the new cycle's info may have arrived in the
    // meantime. If the refresh limit is reached and the boxes still stand as claimed, no new cycle
    // has begun and the effect is left out.
    auto onClose = [this, effect]() mutable {
        if (model_ && static_cast<int>(model_->vipPlusRefreshCount) >= VipPlusConfigRereshCount() &&
            model_->vipPlusBoxState > 14)
            effect = false;
        VipSignal::vipPlusRefreshState.Dispatch(effect);
    };
    // Without an item window the refresh is raised right away, so listeners are told in either
    // case.
    if (ports.showItems)
        ports.showItems(message.items, std::move(onClose));
    else
        onClose();
}

} // namespace Vek::Module::Vip
