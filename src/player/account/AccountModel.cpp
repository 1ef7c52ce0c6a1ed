/*
 * Turns server packets into fields of the account record inside userData, then raises signals so
 * that listeners can read the new values from it. The order is Inject, Initialize, packets,
 * Cleanup: Inject swaps in the context's signals, and Initialize listens on the instance held at
 * that moment. A full player information packet fills the record without comparing, while later
 * change and sync packets update parts of it. Currency counts come in another way:
 * initCurrencyItems copies them from the item store, and the handlers it leaves there feed
 * OnCurrencyChange afterwards.
 */
#include "player/account/AccountModel.h"

#include "core/Debugger.h"
#include "core/LocalClock.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "data/config/DataConfigRows.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "platform/PlatformManager.h"
#include "platform/RolePlatform.h"
#include "player/ContextSignal.h"
#include "player/CurrencyStore.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/S_Core_TimeStamp_0x11.h"
#include "proto/S_Player_InfoChange_0x21.h"
#include "proto/S_Player_Info_0x20.h"
#include "proto/S_Player_SyncInfo_0x2D.h"
#include "proto/S_User_Login_0x01.h"
#include "proto/S_User_Register_0x02.h"
#include "startup/AppSignals.h"

#include <array>
#include <bit>
#include <string>

namespace Vek::Module::Account {

using Core::CurrencyType;

namespace {

// The mirrored currencies, in the order the item store is asked for them, with the
// record's count field and its change field (soul gems keep no change).
struct MirroredCurrency {
    CurrencyType type;
    std::int64_t AccountVO::*count;
    std::int64_t AccountVO::*change;
};

// Contribution, NWCredit and Ration have no row, so their changes are ignored. The array size must
// equal the number of rows: a spare element would be zero-filled, which means Gold with a null
// count pointer, and initCurrencyItems uses that pointer without a test.
constexpr std::array<MirroredCurrency, 10> kMirrored{{
    {CurrencyType::Gold, &AccountVO::gold, &AccountVO::goldChange},
    {CurrencyType::Silver, &AccountVO::silver, &AccountVO::silverChange},
    {CurrencyType::Stamina, &AccountVO::stamina, &AccountVO::staminaChange},
    {CurrencyType::Iron, &AccountVO::iron, &AccountVO::ironChange},
    {CurrencyType::Voucher, &AccountVO::voucher, &AccountVO::voucherChange},
    {CurrencyType::HeroSoul, &AccountVO::heroSoul, &AccountVO::heroSoulChange},
    {CurrencyType::MilitaryOrder, &AccountVO::honor, &AccountVO::honorChange},
    {CurrencyType::Jade, &AccountVO::jade, &AccountVO::jadeChange},
    {CurrencyType::SealStone, &AccountVO::sealStone, &AccountVO::sealStoneChange},
    {CurrencyType::SoulGem, &AccountVO::soulGem, nullptr},
}};

// Null means that the currency is not mirrored; the caller must test for it.
const MirroredCurrency* Mirrored(CurrencyType type) {
    for (const MirroredCurrency& entry : kMirrored)
        if (entry.type == type) return &entry;
    return nullptr;
}

// The result is 0 or 1, not the masked word. `bit` must lie in 0 to 31, as a wider shift of a
// 32-bit word is undefined.
std::uint32_t BitOf(std::uint32_t word, int bit) { return (word >> bit) & 1u; }

} // namespace

// The record and the signals exist from the start, so handlers use them without null tests even
// before injection. The raw collaborator pointers stay null and are tested where they are used.
AccountModel::AccountModel()
    : reports(std::make_shared<Core::PlatformServiceRoleReports>()),
      userData(std::make_shared<Core::UserData>()),
      accountInfoInitSignal(std::make_shared<Core::AccountInfoInitSignal>()),
      userInfoInitSignal(std::make_shared<Core::UserInfoInitSignal>()),
      userInfoChangeSignal(std::make_shared<Core::UserInfoChangeSignal>()),
      userLevelChangeSignal(std::make_shared<Core::UserLevelChangeSignal>()),
      userVoucherChangeSignal(std::make_shared<Core::UserVoucherChangeSignal>()),
      userCurrencyChangeSignal(std::make_shared<Core::UserCurrencyChangeSignal>()),
      userExpChangeSignal(std::make_shared<Core::UserExpChangeSignal>()),
      userVipChangeSignal(std::make_shared<Core::UserVipChangeSignal>()),
      userFirstTopupChangeSignal(std::make_shared<Core::UserFirstTopupChangeSignal>()),
      userTotalTopupChangeSignal(std::make_shared<Core::UserTotalTopupChangeSignal>()),
      userVipMonthCardChangeSignal(std::make_shared<Core::UserVipMonthCardChangeSignal>()),
      topUpStatus2ChangeSignal(std::make_shared<Core::TopUpStatus2ChangeSignal>()),
      passDaySignal(std::make_shared<Core::PassDaySignal>()),
      watchAlive_(std::make_shared<int>(0)) {}

// The packet callbacks capture `this`, so they must go before the model does. Inside a destructor
// the virtual call runs this class's own Cleanup. `packets` is a raw pointer and must still be
// alive here.
AccountModel::~AccountModel() {
    if (packets && status != Core::InitState::None) Cleanup();
}

// A collaborator that the injector does not find keeps its earlier value, while the signals are
// replaced in any case. Listeners added to a signal before this call stay on the old instance and
// no longer hear the model.
void AccountModel::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packets = found.get();
    if (auto found = injector.Get<Core::TimeManager>()) timeManager = found.get();
    if (auto found = injector.Get<Core::PlatformManager>()) platform = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Core::UserData>()) userData = found;
    accountInfoInitSignal = Core::ContextSignal<Core::AccountInfoInitSignal>(injector);
    userInfoInitSignal = Core::ContextSignal<Core::UserInfoInitSignal>(injector);
    userInfoChangeSignal = Core::ContextSignal<Core::UserInfoChangeSignal>(injector);
    userLevelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    userVoucherChangeSignal = Core::ContextSignal<Core::UserVoucherChangeSignal>(injector);
    userCurrencyChangeSignal = Core::ContextSignal<Core::UserCurrencyChangeSignal>(injector);
    userExpChangeSignal = Core::ContextSignal<Core::UserExpChangeSignal>(injector);
    userVipChangeSignal = Core::ContextSignal<Core::UserVipChangeSignal>(injector);
    userFirstTopupChangeSignal = Core::ContextSignal<Core::UserFirstTopupChangeSignal>(injector);
    userTotalTopupChangeSignal = Core::ContextSignal<Core::UserTotalTopupChangeSignal>(injector);
    userVipMonthCardChangeSignal = Core::ContextSignal<Core::UserVipMonthCardChangeSignal>(injector);
    topUpStatus2ChangeSignal = Core::ContextSignal<Core::TopUpStatus2ChangeSignal>(injector);
    // Must happen before Initialize: the listener id kept there belongs to the signal instance it
    // was taken from, and Cleanup removes it from the current one.
    passDaySignal = Core::ContextSignal<Core::PassDaySignal>(injector);
}

// Callbacks are registered under `this` as owner, one for each message type. A type added here
// needs its removal in Cleanup, or the packet manager keeps a lambda with a dangling pointer.
// Without a packet manager the model still counts as initialised.
void AccountModel::Initialize() {
    if (packets) {
        packets->AddCallback<Core::PB::S_User_Login_0x01>(this, [this](const auto& m) { OnLogin(m); });
        packets->AddCallback<Core::PB::S_User_Register_0x02>(this, [this](const auto& m) { OnRegister(m); });
        packets->AddCallback<Core::PB::S_Core_TimeStamp_0x11>(this,
                                                              [this](const auto& m) { syncTimeStamp(m); });
        packets->AddCallback<Core::PB::S_Player_Info_0x20>(this, [this](const auto& m) { OnPlayerInfo(m); });
        packets->AddCallback<Core::PB::S_Player_InfoChange_0x21>(
            this, [this](const auto& m) { OnPlayerInfoChange(m); });
        packets->AddCallback<Core::PB::S_Player_SyncInfo_0x2D>(this,
                                                               [this](const auto& m) { OnSyncInfo(m); });
    } else {
        Core::Debugger::LogError("AccountModel: no packet manager, the account record stays empty");
    }
    passDayListener_ = passDaySignal->AddListener([this](const std::vector<std::uint64_t>&) { OnPassDay(); });
    status = Core::InitState::Inited;
}

void AccountModel::Cleanup() {
    if (packets) {
        packets->RemoveCallback<Core::PB::S_User_Login_0x01>(this);
        packets->RemoveCallback<Core::PB::S_User_Register_0x02>(this);
        packets->RemoveCallback<Core::PB::S_Core_TimeStamp_0x11>(this);
        packets->RemoveCallback<Core::PB::S_Player_Info_0x20>(this);
        packets->RemoveCallback<Core::PB::S_Player_InfoChange_0x21>(this);
        packets->RemoveCallback<Core::PB::S_Player_SyncInfo_0x2D>(this);
    }
    passDaySignal->RemoveListener(passDayListener_);
    status = Core::InitState::None;
}

// Packet callbacks, currency handlers and the status stay as they are, and so do the record's
// other fields.
void AccountModel::Logout() {
    userData->Account.Logout();
    userData->Clear();
}

void AccountModel::OnLogin(const Core::PB::S_User_Login_0x01& message) {
    Core::Debugger::Log("S_User_Login_0x01 result : " + std::to_string(message.result));
    AccountVO& account = userData->Account;
    if (message.playerIdSpecified()) account.playerId = message.playerId();
    if (message.playerNameSpecified()) {
        // A name ending in "%" must be changed by the player; the mark is not part of
        // it. A name that is only "%" is a name.
        std::string name = message.playerName();
        // The size test comes first, so back() is not called on an empty name. "Bob%" gives "Bob"
        // with the flag set; "Bob" clears the flag.
        account.renameFlg = name.size() > 1 && name.back() == '%';
        if (account.renameFlg) name.pop_back();
        account.name = std::move(name);
    }
    // An optional field that is absent leaves the record's value alone; guideSteps has no presence
    // test and is copied each time.
    if (message.minFactionSpecified()) account.minFaction = int(message.minFaction());
    account.guideSteps = message.guideSteps;
}

void AccountModel::OnRegister(const Core::PB::S_User_Register_0x02& message) {
    Core::Debugger::Log("S_User_Register_0x02 result : " + std::to_string(message.result));
    if (message.playerIdSpecified()) userData->Account.playerId = message.playerId();
}

void AccountModel::syncTimeStamp(const Core::PB::S_Core_TimeStamp_0x11& message) {
    if (timeManager) timeManager->ResetServerTimeStamp(message.now);
}

// Unpacks one status word; both the full information and the change message use it. Bits 7 to 11
// form the five guide battle bits, the others are single flags. For example 0x8180 gives
// guideBattleSteps 3 (bits 7 and 8) and isMergeServer 1 (bit 15), with the remaining flags 0.
void AccountModel::ReadStatusFlags(std::uint32_t word) {
    AccountVO& account = userData->Account;
    account.guideBattleSteps = (word >> 7) & 0x1F;
    account.isMergeServer = BitOf(word, 15);
    account.isSendMailNobility = BitOf(word, 0);
    account.isAnniversaryCounts = BitOf(word, 16);
    account.isWesternTreasure = BitOf(word, 17);
    account.isFestivalPresentAn = BitOf(word, 18);
    account.isFestivalPresentRed = BitOf(word, 19);
    account.isPickHeroPVPRed = BitOf(word, 20);
    account.treasureFlag = BitOf(word, 21);
}

// The offset belongs to GameTimer, not to the account. Without a config manager or a constants
// table it keeps its value.
void AccountModel::ReadServerTimeZone() {
    auto constants =
        configManager ? configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    if (!constants) return;
    // A missing constant leaves the offset as it was.
    if (const auto* row = (*constants)[std::int32_t(Core::ConstVarsConfigID::OffsetUnixHours)])
        Core::GameTimer::OffsetUnixHours = Core::GetIntValue(*row);
}

// Fills the record from a full message. The name is not part of it: that comes from the login
// reply, which ReportRoleLogin relies on at the end.
void AccountModel::OnPlayerInfo(const Core::PB::S_Player_Info_0x20& message) {
    ReadServerTimeZone();
    AccountVO& account = userData->Account;
    // Faction and sex share one number: the low six bits are the faction, the rest the sex. 0x43
    // gives faction 3 and sex 1.
    account.faction = message.facAndSex & 0x3F;
    account.level = int(message.level);
    account.exp = message.exp;
    account.vip = int(message.vip);
    account.totalTopup = message.totalTopup;
    ReadStatusFlags(message.status);
    account.lord(message.lord & 0x3F);
    account.sex = message.facAndSex >> 6;
    account.topupStatus = message.topupStatus;
    account.topupStatus2 = message.topupStatus2;
    account.serverName_ = message.serverName.value_or(std::string());
    account.avatarPool = message.avatar;
    account.phoneNumber = message.phoneNumber.value_or(std::string());
    // Absence means 0 here, whereas in the change and sync messages it means that the old value
    // stands.
    account.vipMonthEnd = message.vipMonthEndSpecified() ? message.vipMonthEnd() : 0;
    account.guildStatus = message.guildStatus;
    refreshHeroLevel(account.level);
    userData->levelLimit = message.confineOpen;
    // Drops the display names built from the earlier name and faction; PlayerHtmlName builds them
    // again on demand.
    userData->Refresh();
    // Set before the signals, so that a listener asking for it during the dispatch already sees
    // true.
    userData->isAccountInfoInited = true;
    accountInfoInitSignal->Dispatch();
    userInfoInitSignal->Dispatch();
    ReportRoleLogin();
}

void AccountModel::ReportRoleLogin() {
    const Core::ServerVO* server = platform ? platform->CurrentServerVO() : nullptr;
    const AccountVO& account = userData->Account;
    // A non-null server implies a non-null platform, which makes the mLoginData access valid. An
    // empty user id is refused because the account id is built from it: channel id, "_", user id.
    if (!server || !platform->mLoginData || account.userId.empty() || !reports) return;
    const std::string accountId = reports->MapChannelId() + "_" + account.userId;
    const std::string level = std::to_string(account.level);
    reports->SetAccountAnalytic(accountId, account.name, "1", level, level, "0", "2", server->name);
    // The list is positional, so its order must be kept. ReportLevel sends the same layout with
    // "3" in front and the time stamp at the end.
    reports->PlatformSubmitLoginGameRole(
        {"1", std::to_string(account.playerId), account.name, level, std::to_string(server->uid),
         server->name, std::to_string(account.gold), "zivo", std::to_string(account.vip), "-1", "-1"});
    reports->GDTReportUpdateLevel(account.level);
    reports->SetEventAnalytic(accountId, "Role_game_server_login");
}

// Builds no account id, so unlike the login report it needs neither login data nor a user id.
// Without a time manager the time sent is 0.
void AccountModel::ReportLevel() {
    const Core::ServerVO* server = platform ? platform->CurrentServerVO() : nullptr;
    if (!server || !reports) return;
    const AccountVO& account = userData->Account;
    const std::uint32_t now = timeManager ? timeManager->RealTimeStamp() : 0u;
    reports->PlatformSubmitLoginGameRole({"3", std::to_string(account.playerId), account.name,
                                          std::to_string(account.level), std::to_string(server->uid),
                                          server->name, std::to_string(account.gold), "zivo",
                                          std::to_string(account.vip), "-1", std::to_string(now)});
    reports->GDTReportUpdateLevel(account.level);
}

// An unchanged level does nothing. Otherwise the record and the heroes are updated first, so
// listeners find both in step, and the signal carries the old and the new level.
void AccountModel::ChangeLevel(int level) {
    AccountVO& account = userData->Account;
    if (level == account.level) return;
    const int old = account.level;
    account.level = level;
    refreshHeroLevel(level);
    userLevelChangeSignal->Dispatch(old, level);
}

// Applies only the fields that the message carries. Most of them raise their own signal as soon as
// they are stored, even if the value is the same as before.
void AccountModel::OnPlayerInfoChange(const Core::PB::S_Player_InfoChange_0x21& message) {
    AccountVO& account = userData->Account;
    // Compared here as well as in ChangeLevel, because that method does not tell whether the level
    // changed and ReportLevel must run only when it did.
    if (message.levelSpecified() && int(message.level()) != account.level) {
        ChangeLevel(int(message.level()));
        ReportLevel();
    }
    if (message.expSpecified()) {
        account.exp = message.exp();
        userExpChangeSignal->Dispatch();
    }
    if (message.vipSpecified()) {
        account.vip = int(message.vip());
        userVipChangeSignal->Dispatch();
    }
    if (message.guildStatusSpecified()) account.guildStatus = message.guildStatus();
    if (message.topupStatusSpecified()) {
        account.topupStatus = message.topupStatus();
        userFirstTopupChangeSignal->Dispatch();
    }
    if (message.topupStatus2Specified()) {
        account.topupStatus2 = message.topupStatus2();
        topUpStatus2ChangeSignal->Dispatch();
    }
    if (message.totalTopupSpecified()) {
        // Logged before the total is overwritten, as the old value is needed. The signed casts let
        // a drop from 500 to 300 show as -200 instead of wrapping around.
        Core::Debugger::Log(
            "AccountModel OnPlayerInfoChange : topup change = " +
            std::to_string(std::int64_t(message.totalTopup()) - std::int64_t(account.totalTopup)) +
            "   time = " + Core::FormatClock12(Core::LocalClock::Now()));
        account.totalTopup = message.totalTopup();
        userTotalTopupChangeSignal->Dispatch();
    }
    if (message.vipMonthEndSpecified()) {
        account.vipMonthEnd = message.vipMonthEnd();
        userVipMonthCardChangeSignal->Dispatch();
    }
    if (message.lordSpecified()) account.lord(message.lord());
    if (message.statusSpecified()) {
        Core::Debugger::Log(
            "BattleHelpContrller S_Player_InfoChange_0x21 msg.status = " + std::to_string(message.status()) +
            " guideBattleSteps  = " + std::to_string(message.status() >> 7));
        ReadStatusFlags(message.status());
    }
    if (message.nameSpecified()) {
        // A name from this message is taken whole, without looking for a "%" mark, and ends a
        // pending rename.
        account.name = message.name();
        account.renameFlg = false;
    }
    if (message.avatarSpecified()) ChangeAvatarPool(message.avatar());
    // Raised once per message after all fields are stored, whichever of them were present.
    userInfoChangeSignal->Dispatch();
}

// Stores the pool, then shows the avatar whose bit changed. From 0b0101 to 0b1101 the difference
// is 0b1000, with 60 leading zeros, so avatar 4 is shown. If several bits differ, only the highest
// one is shown.
void AccountModel::ChangeAvatarPool(std::uint64_t pool) {
    AccountVO& account = userData->Account;
    const std::uint64_t changed = pool ^ account.avatarPool;
    account.avatarPool = pool;
    // With no difference the formula below would give avatar 0, which no bit stands for.
    if (changed == 0) return;
    // The highest bit that differs names the avatar to show (bit i is avatar i + 1).
    const int avatar = 64 - std::countl_zero(changed);
    auto avatars =
        configManager ? configManager->GetConfig<std::int32_t, Core::PB::HeroAvatarConfig>() : nullptr;
    // A table that is not available and a row that is not there both end in the warning; the new
    // pool is kept either way.
    const Core::PB::HeroAvatarConfig* row = avatars ? (*avatars)[avatar] : nullptr;
    if (!row) {
        Core::Debugger::LogWarning("AccountModel: avatar " + std::to_string(avatar) +
                                   " is owned now, but the hero avatar table has no row for it");
        return;
    }
    showAvatar(*row);
}

// Carries whole values, so each is compared with the record and signalled only on a difference;
// the optional month card end is the exception and is signalled whenever present.
// userInfoChangeSignal is not raised here.
void AccountModel::OnSyncInfo(const Core::PB::S_Player_SyncInfo_0x2D& message) {
    AccountVO& account = userData->Account;
    account.lord(message.lord);
    // Raises the level signal on a change but, unlike the change message, sends no level report.
    ChangeLevel(int(message.level));
    if (message.exp != account.exp) {
        account.exp = message.exp;
        userExpChangeSignal->Dispatch();
    }
    if (int(message.vip) != account.vip) {
        account.vip = int(message.vip);
        userVipChangeSignal->Dispatch();
    }
    if (message.topupStatus != account.topupStatus) {
        account.topupStatus = message.topupStatus;
        userFirstTopupChangeSignal->Dispatch();
    }
    if (message.totalTopup != account.totalTopup) {
        account.totalTopup = message.totalTopup;
        userTotalTopupChangeSignal->Dispatch();
    }
    if (message.vipMonthEndSpecified()) {
        account.vipMonthEnd = message.vipMonthEnd();
        userVipMonthCardChangeSignal->Dispatch();
    }
}

void AccountModel::OnPassDay() {
    userData->Account.isSendMailNobility = 0;
    userData->Account.isSendMailGuild = 0;
}

// Returns without a signal for a currency that is not mirrored.
void AccountModel::OnCurrencyChange(CurrencyType currency, std::int64_t count) {
    const MirroredCurrency* entry = Mirrored(currency);
    if (!entry) return;
    AccountVO& account = userData->Account;
    // Must run before the count is overwritten: gold going from 100 to 130 gives goldChange 30.
    // The null test covers soul gems.
    if (entry->change) account.*(entry->change) = count - account.*(entry->count);
    account.*(entry->count) = count;
    if (currency == CurrencyType::Voucher) userVoucherChangeSignal->Dispatch();
    userCurrencyChangeSignal->Dispatch(currency, count);
}

// Call it after userData is in place. The store must stay alive as long as its handlers can run,
// since they hold it by reference.
void AccountModel::initCurrencyItems(ICurrencyStore& store) {
    AccountVO& account = userData->Account;
    // The handlers of an earlier login go quiet: a store that keeps its items (and
    // their handlers) must not apply one change twice.
    watchAlive_ = std::make_shared<int>(0);
    const std::weak_ptr<int> alive = watchAlive_;
    for (const MirroredCurrency& entry : kMirrored) {
        // The handler holds only a weak token. It expires when the next call replaces watchAlive_
        // or when the model is destroyed, so `this` is not used after that.
        store.Watch(entry.type, [this, alive, &store, type = entry.type] {
            if (alive.expired()) return;
            // Updated before OnCurrencyChange, so that listeners to the iron change also find the
            // new accumulated gain.
            if (type == CurrencyType::Iron) userData->Account.ironAccu = store.IronAddup();
            OnCurrencyChange(type, store.Count(type));
        });
        // Copied directly instead of through OnCurrencyChange: the starting counts raise no
        // signals and do not appear as gains.
        account.*(entry.count) = store.Count(entry.type);
        if (entry.change) account.*(entry.change) = 0;
    }
    account.ironAccu = store.IronAddup();
}

} // namespace Vek::Module::Account
