/*
 * Feeds server packets, currency changes and a few direct calls to the account model, then checks
 * the shared account record and the order in which signals are raised. The fixture turns each
 * signal into a text line, and Deliver runs a packet through the model's handlers before the next
 * check. Most tests first deliver a full player information as the known starting state, clear the
 * recorded lines and then send a smaller message. Configuration tables and the platform are
 * attached only by the tests that need them.
 */
#include "player/account/AccountModel.h"

#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/bundle/Asset.h"
#include "platform/PlatformManager.h"
#include "platform/RolePlatform.h"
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
#include "tests/login/LoginTestKit.h"
#include "tools/contentc/ContentCompiler.h"
#include "ui/sysmsg/SysmsgManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

using namespace Vek::Core;
using namespace Vek::Core::Testing;
using Vek::Module::Account::AccountModel;
using Vek::Module::Account::ICurrencyStore;

namespace {

// Each report as one line: what the platform would send on.
class RecordingReports final : public IRolePlatform {
public:
    std::vector<std::string> lines;
    // Fixed prefix for the analytics ids: with user id "u1" the reports carry "ch_u1".
    std::string MapChannelId() override { return "ch"; }
    void SetAccountAnalytic(const std::string& id, const std::string& name, const std::string& type,
                            const std::string& level, const std::string& age, const std::string& operate,
                            const std::string& gender, const std::string& server) override {
        lines.push_back("account " + id + " " + name + " " + type + " " + level + " " + age + " " + operate +
                        " " + gender + " " + server);
    }
    void PlatformSubmitLoginGameRole(const std::vector<std::string>& values) override {
        std::string line = "submit";
        // Values are joined by single spaces, so one that contains a space, such as "S12 Dragon",
        // looks like two in the line.
        for (const std::string& value : values) line += " " + value;
        lines.push_back(line);
    }
    void GDTReportCreateRole(const std::string& name) override { lines.push_back("created " + name); }
    void GDTReportUpdateLevel(int level) override { lines.push_back("level " + std::to_string(level)); }
    void SetEventAnalytic(const std::string& id, const std::string& code) override {
        lines.push_back("event " + id + " " + code);
    }
};

class AccountModelTest : public PacketsFixture, public ::testing::Test {
protected:
    AccountModelTest() {
        model.packets = &pm;
        model.timeManager = &time;
        // Model and tests share this one UserData, which is why Account() shows what a handler has
        // just written.
        model.userData = user;
        model.accountInfoInitSignal->AddListener([this] { signals.push_back("AccountInfoInit"); });
        model.userInfoInitSignal->AddListener([this] { signals.push_back("UserInfoInit"); });
        model.userInfoChangeSignal->AddListener([this] { signals.push_back("UserInfoChange"); });
        // The line keeps both ends of the step, so a rise from 31 to 32 reads "Level 31>32".
        model.userLevelChangeSignal->AddListener([this](int from, int to) {
            signals.push_back("Level " + std::to_string(from) + ">" + std::to_string(to));
        });
        model.userVoucherChangeSignal->AddListener([this] { signals.push_back("Voucher"); });
        model.userCurrencyChangeSignal->AddListener([this](CurrencyType type, std::int64_t count) {
            // The enum is printed as its number; gold reads "Currency 0=150".
            signals.push_back("Currency " + std::to_string(int(type)) + "=" + std::to_string(count));
        });
        model.userExpChangeSignal->AddListener([this] { signals.push_back("Exp"); });
        model.userVipChangeSignal->AddListener([this] { signals.push_back("Vip"); });
        model.userFirstTopupChangeSignal->AddListener([this] { signals.push_back("FirstTopup"); });
        model.userTotalTopupChangeSignal->AddListener([this] { signals.push_back("TotalTopup"); });
        model.userVipMonthCardChangeSignal->AddListener([this] { signals.push_back("MonthCard"); });
        model.topUpStatus2ChangeSignal->AddListener([this] { signals.push_back("Topup2"); });
        // Avatars go to a list of their own, so opening the window leaves no trace in the signal
        // order.
        model.showAvatar = [this](const PB::HeroAvatarConfig& avatar) { avatars.push_back(avatar.name()); };
        // The roster callback is not a signal but writes to the same list, which lets a test check
        // that it runs before the signals.
        model.refreshHeroLevel = [this](int level) { signals.push_back("Roster " + std::to_string(level)); };
        model.reports = reports;
        // Runs last, after collaborators and listeners are in place.
        model.Initialize();
    }

    Vek::Module::Account::AccountVO& Account() { return user->Account; }

    // Members are destroyed in reverse order, so the clock and the user data, declared before the
    // model, outlive it.
    TimeManager time;
    std::shared_ptr<UserData> user = std::make_shared<UserData>();
    AccountModel model;
    std::vector<std::string> signals;
    std::vector<std::string> avatars;
    std::shared_ptr<RecordingReports> reports = std::make_shared<RecordingReports>();
};

// A configuration bundle of one table, written as the content sources are.
struct Config {
    // Takes the table as JSON text, compiles it from a temporary file and loads the resulting
    // bytes through the manager's own loader, so a test reads rows the way the manager delivers
    // them.
    explicit Config(const std::string& table) {
        // The process id in the folder name keeps test processes that run side by side from
        // sharing a folder.
        const auto folder =
            std::filesystem::temp_directory_path() / ("vek_account_config_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the file before the compiler opens it.
        std::ofstream(folder / "table.json") << table;
        Vek::Tools::Content::ContentCompiler compiler(DataConfigRowClasses());
        const PB::Bytes bytes = compiler.CompileBundle({folder / "table.json"});
        // The compiled bytes are already in memory, so the folder can go before the manager is set
        // up.
        std::filesystem::remove_all(folder);
        auto asset =
            std::make_shared<Vek::Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
        // Whatever name is asked for, the same asset is handed back, and the callback runs before
        // the loader returns. The lambda holds its own shared pointer, so the asset lives as long
        // as the loader.
        manager.assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        manager.Initialize();
    }
    ConfigManager manager;
};

// The starting state of most tests. Values differ from one another where possible, so that fields
// mixed up by a handler show.
PB::S_Player_Info_0x20 PlayerInfo() {
    PB::S_Player_Info_0x20 info;
    // Two values in one number: 64 + 2 = 66, with the sex in bit 6 and the faction below it.
    info.facAndSex = (1u << 6) | 2u; // a woman of faction 2
    info.lord = 0x45;                // rank 5 with high bits the record does not keep
    info.confineOpen = 2;
    info.level = 31;
    info.exp = 900;
    info.vip = 4;
    info.totalTopup = 600;
    info.topupStatus = 1;
    info.topupStatus2 = 3;
    info.serverName = "S12 Dragon";
    info.guildStatus = 0x10;
    // Packed flags: 5 << 7 puts the guide-battle steps in bits 7 to 11, and the single bits 0, 15,
    // 16 and 20 are one flag each. The first test expects exactly four flags at 1 and
    // isWesternTreasure at 0.
    info.status = 1u | (5u << 7) | (1u << 15) | (1u << 16) | (1u << 20);
    info.chatSalt = "salt";
    // Bit n stands for avatar n + 1, so bits 0 and 2 mean avatars 1 and 3.
    info.avatar = 0b101;
    info.phoneNumber = "555";
    return info;
}

} // namespace

TEST_F(AccountModelTest, ThePlayerInformationFillsTheRecordAndAnnouncesIt) {
    Deliver(PlayerInfo());
    const auto& a = Account();
    EXPECT_EQ(a.faction, 2u);
    EXPECT_EQ(a.sex, 1u);
    // 0x45 is 64 + 5; the full information keeps only the low part, 5.
    EXPECT_EQ(a.lord(), 5u);
    EXPECT_EQ(a.level, 31);
    EXPECT_EQ(a.exp, 900u);
    EXPECT_EQ(a.vip, 4);
    EXPECT_EQ(a.totalTopup, 600u);
    EXPECT_EQ(a.topupStatus, 1u);
    EXPECT_EQ(a.topupStatus2, 3u);
    EXPECT_EQ(a.serverName_, "S12 Dragon");
    EXPECT_EQ(a.guildStatus, 0x10u);
    EXPECT_EQ(a.guideBattleSteps, 5u);
    EXPECT_EQ(a.isSendMailNobility, 1u);
    EXPECT_EQ(a.isMergeServer, 1u);
    EXPECT_EQ(a.isAnniversaryCounts, 1u);
    EXPECT_EQ(a.isWesternTreasure, 0u);
    EXPECT_EQ(a.isPickHeroPVPRed, 1u);
    EXPECT_TRUE(a.hasAvatar(1));
    EXPECT_FALSE(a.hasAvatar(2));
    EXPECT_TRUE(a.hasAvatar(3));
    EXPECT_EQ(a.phoneNumber, "555");
    EXPECT_EQ(a.vipMonthEnd, 0u) << "absent month-card end reads 0";
    EXPECT_EQ(user->levelLimit, 2u);
    EXPECT_TRUE(user->isAccountInfoInited);
    EXPECT_EQ(signals, (std::vector<std::string>{"Roster 31", "AccountInfoInit", "UserInfoInit"}))
        << "the roster takes the level before the record is announced";
}

TEST_F(AccountModelTest, AnInformationChangeTouchesOnlyThePresentFieldsAndAlwaysAnnouncesTheChange) {
    Deliver(PlayerInfo());
    // Drops the lines of the first delivery, so the comparison below sees the change message
    // alone.
    signals.clear();
    // The fields of this message are optional: calling a setter makes one present, and those left
    // out must not touch the record. The vip of 4 below is the proof.
    PB::S_Player_InfoChange_0x21 change;
    change.level(32);
    change.name("Renamed");
    // Set by hand so that the test can see an arriving name clear it.
    Account().renameFlg = true;
    Deliver(std::move(change));
    EXPECT_EQ(Account().level, 32);
    EXPECT_EQ(Account().vip, 4);
    EXPECT_EQ(Account().name, "Renamed");
    EXPECT_FALSE(Account().renameFlg);
    EXPECT_EQ(signals, (std::vector<std::string>{"Roster 32", "Level 31>32", "UserInfoChange"}));

    signals.clear();
    // The level equals the stored 32 and the vip rises from 4 to 5, so one signal of its own is
    // due besides the closing UserInfoChange.
    PB::S_Player_InfoChange_0x21 same;
    same.level(32);
    same.vip(5);
    Deliver(std::move(same));
    EXPECT_EQ(Account().vip, 5);
    EXPECT_EQ(signals, (std::vector<std::string>{"Vip", "UserInfoChange"}))
        << "an unchanged level raises no level change";
}

TEST_F(AccountModelTest, AFullInformationChangeRaisesItsSignalsInOrderAndTheChangeLast) {
    Deliver(PlayerInfo());
    signals.clear();
    PB::S_Player_InfoChange_0x21 change;
    change.level(40);
    change.exp(900); // the stored value: still announced
    change.vip(6);
    change.guildStatus(3);
    change.topupStatus(2);
    change.topupStatus2(4);
    change.totalTopup(700);
    change.vipMonthEnd(1234);
    change.lord(0x47); // unmasked
    change.status(0xF80);
    Deliver(std::move(change));
    // Guild status, lord and status are stored without a signal of their own. The order is the
    // model's, not that of the setters: FirstTopup, Topup2 and TotalTopup come before MonthCard,
    // and UserInfoChange closes the list.
    EXPECT_EQ(signals, (std::vector<std::string>{"Roster 40", "Level 31>40", "Exp", "Vip", "FirstTopup",
                                                 "Topup2", "TotalTopup", "MonthCard", "UserInfoChange"}));
    const auto& a = Account();
    EXPECT_EQ(a.guildStatus, 3u);
    EXPECT_EQ(a.totalTopup, 700u);
    EXPECT_EQ(a.vipMonthEnd, 1234u);
    // A change message stores the number as it came, 0x47, where the full information cut 0x45
    // down to 5.
    EXPECT_EQ(a.lord(), 0x47u);
    // Bits 7 to 11 are all set, which gives 31. The flag bits are all 0, so the flags the full
    // information had raised must drop again.
    EXPECT_EQ(a.guideBattleSteps, 31u) << "0xF80: five guide-battle bits";
    for (std::uint32_t flag :
         {a.isMergeServer, a.isSendMailNobility, a.isAnniversaryCounts, a.isWesternTreasure,
          a.isFestivalPresentAn, a.isFestivalPresentRed, a.isPickHeroPVPRed})
        EXPECT_EQ(flag, 0u);
}

TEST_F(AccountModelTest, ANewAvatarBitShowsTheHighestChangedAvatarsRowInTheAvatarWindow) {
    Config config(R"({"row": "Vek.Core.HeroAvatarConfig", "rows": [{"id": 4, "heroId": 40, "name": "Four"},
                                                                {"id": 6, "heroId": 60, "name": "Six"}]})");
    model.configManager = &config.manager;
    Deliver(PlayerInfo()); // avatar pool 0b101
    // The pool equals the stored one, so no bit differs and no avatar is looked up.
    PB::S_Player_InfoChange_0x21 same;
    same.avatar(0b101);
    Deliver(std::move(same));
    EXPECT_TRUE(avatars.empty()) << "an unchanged pool shows nothing";
    PB::S_Player_InfoChange_0x21 more;
    // Against the old pool, bits 3 and 5 are new, meaning avatars 4 and 6. Both have rows, yet
    // only the higher one is shown.
    more.avatar(0b101 | (1u << 3) | (1u << 5));
    Deliver(std::move(more));
    EXPECT_EQ(avatars, std::vector<std::string>{"Six"}) << "bit 5 is avatar 6";
    EXPECT_TRUE(Account().hasAvatar(6));

    PB::S_Player_InfoChange_0x21 unknown;
    // Bit 8 is avatar 9, for which the table has no row. The list keeps its one earlier entry.
    unknown.avatar(0b101 | (1u << 3) | (1u << 5) | (1u << 8));
    Deliver(std::move(unknown));
    EXPECT_EQ(avatars.size(), 1u) << "an avatar the table lacks opens no empty window";
    EXPECT_TRUE(Account().hasAvatar(9)) << "the pool is kept all the same";
    // The configuration is local to this test and ends before the fixture's model does, so the
    // pointer is taken back first.
    model.configManager = nullptr;
}

TEST_F(AccountModelTest, ASynchronisationRaisesOnlyWhatChanged) {
    Deliver(PlayerInfo());
    signals.clear();
    PB::S_Player_SyncInfo_0x2D sync;
    // All values repeat the stored ones, with lord as the masked 5. Unlike the change message, an
    // equal exp is not announced here, and no UserInfoChange follows.
    sync.lord = 5;
    sync.level = 31;
    sync.exp = 900;
    sync.vip = 4;
    sync.totalTopup = 600;
    sync.topupStatus = 1;
    Deliver(std::move(sync));
    EXPECT_TRUE(signals.empty()) << "nothing changed, no month-card end";

    PB::S_Player_SyncInfo_0x2D changed;
    // The lord goes from 5 to 6 in the record but brings no signal, so it is missing from the list
    // below. Vip and topup status stay equal and are silent too.
    changed.lord = 6;
    changed.level = 33;
    changed.exp = 10;
    changed.vip = 4;
    changed.totalTopup = 650;
    changed.topupStatus = 1;
    // Optional in this message, unlike the plain fields above; the first synchronisation left it
    // out and raised no month-card signal.
    changed.vipMonthEnd(99);
    Deliver(std::move(changed));
    EXPECT_EQ(signals,
              (std::vector<std::string>{"Roster 33", "Level 31>33", "Exp", "TotalTopup", "MonthCard"}));
    EXPECT_EQ(Account().lord(), 6u);
    EXPECT_EQ(Account().exp, 10u);
}

TEST_F(AccountModelTest, ANewDayClearsTheMailFlags) {
    Account().isSendMailNobility = 1;
    Account().isSendMailGuild = 1;
    // The test raises the day change itself; the model listens to this signal from Initialize on.
    model.passDaySignal->Dispatch({});
    EXPECT_EQ(Account().isSendMailNobility, 0u);
    EXPECT_EQ(Account().isSendMailGuild, 0u);
}

TEST_F(AccountModelTest, SpendingGoldAnswersIn64Bits) {
    struct Case {
        // The balance before, the price, and the answer expected: balance minus price, negative
        // when the gold falls short.
        std::int64_t gold, amount, left;
    };
    std::vector<int> shown;
    // The message signal is shared beyond this test and the lambda refers to a local list, so the
    // listener has to be removed before the test returns.
    const auto listener = Vek::Module::Sysmsg::SysmsgManager::Signal().AddListener(
        [&](int id, const SysmsgArgs&, const SysmsgOk&, const SysmsgClose&) { shown.push_back(id); });
    // 30 - 50 gives -20. 1 << 33 is 8589934592, beyond 32 bits, and must come back as 8589934591
    // without being cut. 100 - 100 gives 0, which still counts as affordable and shows no message.
    for (const Case& c : {Case{30, 50, -20}, Case{std::int64_t(1) << 33, 1, (std::int64_t(1) << 33) - 1},
                          Case{100, 100, 0}}) {
        Account().gold = c.gold;
        EXPECT_EQ(user->TrySpendGold(c.amount), c.left) << c.gold;
    }
    EXPECT_EQ(shown, std::vector<int>{1}) << "only the short purchase tells the player";
    Vek::Module::Sysmsg::SysmsgManager::Signal().RemoveListener(listener);
}

TEST_F(AccountModelTest, TheLoginReplyStoresIdentityAndTheRenameMark) {
    struct Case {
        std::string sent, name;
        bool rename;
    };
    // A trailing % is cut off and sets the rename mark: "Lord%" becomes "Lord". The plain "Lord"
    // comes second, so it also shows the mark being taken back. A lone "%" is kept as the name and
    // sets no mark.
    for (const Case& c : {Case{"Lord%", "Lord", true}, Case{"Lord", "Lord", false}, Case{"%", "%", false}}) {
        PB::S_User_Login_0x01 reply;
        reply.result = 0;
        reply.playerId(77);
        reply.playerName(c.sent);
        reply.minFaction(2);
        reply.guideSteps = 0x1234;
        Deliver(std::move(reply));
        EXPECT_EQ(Account().name, c.name) << c.sent;
        EXPECT_EQ(Account().renameFlg, c.rename) << c.sent;
    }
    EXPECT_EQ(Account().playerId, 77u);
    EXPECT_EQ(Account().minFaction, 2);
    EXPECT_EQ(Account().guideSteps, 0x1234u);

    // Carries a result and none of the optional fields, so the id and name from the loop have to
    // survive.
    PB::S_User_Login_0x01 bare;
    bare.result = 2;
    Deliver(std::move(bare));
    EXPECT_EQ(Account().playerId, 77u) << "absent fields leave the record";
    // The name left by the last case of the loop.
    EXPECT_EQ(Account().name, "%");

    // The register reply stores the player id just as the login reply does.
    PB::S_User_Register_0x02 registered;
    registered.result = 0;
    registered.playerId(88);
    Deliver(std::move(registered));
    EXPECT_EQ(Account().playerId, 88u);
}

TEST_F(AccountModelTest, TheServerTimeStampResetsTheServerClock) {
    PB::S_Core_TimeStamp_0x11 stamp;
    stamp.now = 1'700'000'000;
    Deliver(std::move(stamp));
    // The clock takes over the server's stamp, so it reads the same number right after delivery.
    EXPECT_EQ(time.RealTimeStamp(), 1'700'000'000u);
}

TEST_F(AccountModelTest, ACurrencyChangeStoresCountAndChangeAndRaisesItsSignals) {
    // Pointers to members let one loop check a different pair of fields for each currency. A null
    // pointer means there is no such field to check.
    struct Case {
        CurrencyType type;
        std::int64_t Vek::Module::Account::AccountVO::*count;
        std::int64_t Vek::Module::Account::AccountVO::*change; // none for soul gems
        std::vector<std::string> signals;
    };
    using VO = Vek::Module::Account::AccountVO;
    // The expected lines hold the enum's numbers, which have gaps: jade is 6 and seal stone 8.
    // Voucher raises its own signal before the general one, and ration neither changes the record
    // nor raises anything.
    const Case cases[] = {
        {CurrencyType::Gold, &VO::gold, &VO::goldChange, {"Currency 0=150"}},
        {CurrencyType::Silver, &VO::silver, &VO::silverChange, {"Currency 1=150"}},
        {CurrencyType::HeroSoul, &VO::heroSoul, &VO::heroSoulChange, {"Currency 2=150"}},
        {CurrencyType::MilitaryOrder, &VO::honor, &VO::honorChange, {"Currency 3=150"}},
        {CurrencyType::Jade, &VO::jade, &VO::jadeChange, {"Currency 6=150"}},
        {CurrencyType::SealStone, &VO::sealStone, &VO::sealStoneChange, {"Currency 8=150"}},
        {CurrencyType::SoulGem, &VO::soulGem, nullptr, {"Currency 9=150"}},
        {CurrencyType::Stamina, &VO::stamina, &VO::staminaChange, {"Currency 11=150"}},
        {CurrencyType::Iron, &VO::iron, &VO::ironChange, {"Currency 12=150"}},
        {CurrencyType::Voucher, &VO::voucher, &VO::voucherChange, {"Voucher", "Currency 13=150"}},
        {CurrencyType::Ration, nullptr, nullptr, {}}, // not mirrored
    };
    for (const Case& c : cases) {
        signals.clear();
        // Starting from 100, the new count 150 must leave a change of 50: new count minus old.
        if (c.count) Account().*(c.count) = 100;
        model.OnCurrencyChange(c.type, 150);
        if (c.count) {
            // The number after the check names the currency that failed.
            EXPECT_EQ(Account().*(c.count), 150) << int(c.type);
        }
        if (c.change) {
            EXPECT_EQ(Account().*(c.change), 50) << int(c.type);
        }
        EXPECT_EQ(signals, c.signals) << int(c.type);
    }
}

TEST_F(AccountModelTest, TheCurrencyItemsAreCopiedOnceAndFollowedAfterwards) {
    // Keeps one watcher per currency, a later one replacing the earlier, and answers 0 for
    // currencies without a count.
    class Store final : public ICurrencyStore {
    public:
        std::map<CurrencyType, std::int64_t> counts;
        std::map<CurrencyType, std::function<void()>> watchers;
        std::int64_t ironAddup = 0;
        std::int64_t Count(CurrencyType type) const override {
            const auto found = counts.find(type);
            return found == counts.end() ? 0 : found->second;
        }
        std::int64_t IronAddup() const override { return ironAddup; }
        void Watch(CurrencyType type, std::function<void()> changed) override {
            watchers[type] = std::move(changed);
        }
    } store;
    store.counts = {{CurrencyType::Gold, 10}, {CurrencyType::Iron, 20}, {CurrencyType::SoulGem, 3}};
    store.ironAddup = 5;
    // A left-over difference, to show that the first copy sets the change back to 0.
    Account().goldChange = 99;
    model.initCurrencyItems(store);
    // One watcher for each of the ten currencies with a field in the record; ration, the eleventh
    // in the table of the test above, is not watched.
    EXPECT_EQ(store.watchers.size(), 10u);
    EXPECT_EQ(Account().gold, 10);
    EXPECT_EQ(Account().goldChange, 0);
    EXPECT_EQ(Account().iron, 20);
    EXPECT_EQ(Account().soulGem, 3);
    EXPECT_EQ(Account().ironAccu, 5);
    EXPECT_TRUE(signals.empty()) << "copying raises nothing";

    // A watcher carries no value: the model asks the store again when it is called. The count must
    // therefore be changed before the call.
    store.counts[CurrencyType::Gold] = 100;
    store.watchers[CurrencyType::Gold]();
    store.counts[CurrencyType::Gold] = 70;
    signals.clear();
    store.watchers[CurrencyType::Gold]();
    // The change is measured from the last count seen, 70 - 100 = -30, not from the 10 copied at
    // the start.
    EXPECT_EQ(Account().goldChange, -30);
    EXPECT_EQ(signals, std::vector<std::string>{"Currency 0=70"});
    signals.clear();

    // Iron goes from 20 to 26, a change of 6. Its accumulated amount is read from the store in the
    // same step and moves from 5 to 11.
    store.counts[CurrencyType::Iron] = 26;
    store.ironAddup = 11;
    store.watchers[CurrencyType::Iron]();
    EXPECT_EQ(Account().iron, 26);
    EXPECT_EQ(Account().ironChange, 6);
    EXPECT_EQ(Account().ironAccu, 11);
    EXPECT_EQ(signals, std::vector<std::string>{"Currency 12=26"});
}

TEST_F(AccountModelTest, TheLogoutForgetsTheRenameMarkGuideProgressAndServerNames) {
    Account().renameFlg = true;
    Account().guideSteps = 9;
    Account().guideBattleSteps = 3;
    Account().gold = 40;
    user->serverNames = "S1,S2";
    model.Logout();
    EXPECT_FALSE(Account().renameFlg);
    EXPECT_EQ(Account().guideSteps, 0u);
    EXPECT_EQ(Account().guideBattleSteps, 0u);
    EXPECT_EQ(user->serverNames, "");
    // Logout clears only part of the record, so gold still holds its value here.
    EXPECT_EQ(Account().gold, 40) << "the next login's messages overwrite the rest";
}

TEST_F(AccountModelTest, AfterCleanupTheMessagesNoLongerReachTheRecord) {
    model.Cleanup();
    // Cleanup returns the model to the state it had before Initialize, and a packet delivered
    // afterwards finds no handler that writes.
    EXPECT_EQ(model.Status(), InitState::None);
    Deliver(PlayerInfo());
    EXPECT_FALSE(user->isAccountInfoInited);
    EXPECT_EQ(Account().gold, 0);
    EXPECT_TRUE(signals.empty());
}

TEST_F(AccountModelTest, ARoleOnAKnownServerIsReportedAtThePlayerInformationAndAtEachNewLevel) {
    // Delivered before a platform is attached, to show that the missing data stops the report and
    // not the filling of the record.
    Deliver(PlayerInfo());
    EXPECT_TRUE(reports->lines.empty()) << "no current server, no login data, no user id: no report";

    PlatformManager platform;
    platform.mLoginData.emplace().serverId = 12;
    ServerVO server;
    // Equals the serverId of the login data; the current server is found by this match and
    // supplies the id and name in the reports.
    server.uid = 12;
    server.name = "S12 Dragon";
    platform.mServerData.emplace().serVos = {server};
    model.platform = &platform;
    // The player information does not carry user id, name, player id or gold, so these report
    // values are put into the record by hand.
    Account().userId = "u1";
    Account().name = "Lord";
    Account().playerId = 7;
    Account().gold = 50;
    // Gives the clock a known value, which turns up as the last number of the level report below.
    time.ResetServerTimeStamp(1'700'000'000);
    Deliver(PlayerInfo());
    // The account line follows the parameters of SetAccountAnalytic, with 31 standing for both
    // level and age. The submit line holds kind 1, player id 7, name, level 31, server 12 and its
    // name, gold 50 and, after a fixed word, vip 4.
    EXPECT_EQ(reports->lines, (std::vector<std::string>{"account ch_u1 Lord 1 31 31 0 2 S12 Dragon",
                                                        "submit 1 7 Lord 31 12 S12 Dragon 50 zivo 4 -1 -1",
                                                        "level 31", "event ch_u1 Role_game_server_login"}));
    reports->lines.clear();
    PB::S_Player_InfoChange_0x21 up;
    up.level(32);
    Deliver(std::move(up));
    PB::S_Player_InfoChange_0x21 same;
    same.level(32);
    Deliver(std::move(same));
    // A new level is submitted as kind 3 with the clock's time as last value, where the login had
    // -1. The account and event lines are not repeated, and the second message with the same level
    // adds nothing.
    EXPECT_EQ(reports->lines, (std::vector<std::string>{
                                  "submit 3 7 Lord 32 12 S12 Dragon 50 zivo 4 -1 1700000000", "level 32"}));
    model.platform = nullptr;
}

TEST_F(AccountModelTest, ASecondGameStartOnAStoreThatKeepsItsHandlersAppliesEachChangeOnce) {
    // Unlike the store above, this one adds each gold handler to a list, so one from an earlier
    // game start stays active.
    class KeepingStore final : public ICurrencyStore {
    public:
        std::int64_t gold = 10;
        std::vector<std::function<void()>> goldWatchers;
        std::int64_t Count(CurrencyType type) const override { return type == CurrencyType::Gold ? gold : 0; }
        std::int64_t IronAddup() const override { return 0; }
        void Watch(CurrencyType type, std::function<void()> changed) override {
            if (type == CurrencyType::Gold) goldWatchers.push_back(std::move(changed));
        }
    } store;
    model.initCurrencyItems(store);
    model.initCurrencyItems(store); // the relogin's game start
    store.gold = 25;
    // Calls every handler the store has kept, as a store would on one change.
    for (const auto& watcher : store.goldWatchers) watcher();
    EXPECT_EQ(signals, std::vector<std::string>{"Currency 0=25"});
    // 25 - 10 = 15. A change applied twice would be measured the second time as 25 - 25 = 0 and
    // would add a second signal line.
    EXPECT_EQ(Account().goldChange, 15);
}

TEST_F(AccountModelTest, ThePlayerInformationTakesTheServerTimeZoneFromTheConstantTable) {
    // The constant table holds 602 (the zone) as 7 hours.
    Config config(R"({"row": "Vek.Core.ConstVarsConfig", "rows": [{"id": 602, "value": [7]}]})");
    model.configManager = &config.manager;

    // The offset is static and shared with other tests, so it is saved here and put back. The
    // check between is an EXPECT, which does not leave the test on failure, so the restoring line
    // is reached.
    const int before = GameTimer::OffsetUnixHours;
    Deliver(PlayerInfo());
    EXPECT_EQ(GameTimer::OffsetUnixHours, 7);
    GameTimer::OffsetUnixHours = before;
    model.configManager = nullptr;
}
