/*
 * Drives role creation from both ends on the fixture's packet manager. SendRegister goes out and
 * is read back from the recorded frames, while Registered hands in the server's answer as the
 * socket would. What the service does next shows up in three places: the static warning signal,
 * the list of report calls and the path that PersistService gives out. The test class replaces the
 * reports, the word check, the storage and the clock before a test body runs, so expected values
 * can be written as plain text.
 */
#include "tests/login/LoginFixture.h"

#include "data/persist/PersistService.h"
#include "login/CreateRoleSignal.h"
#include "login/HarmonyCheck.h"
#include "platform/RolePlatform.h"
#include "proto/C_User_Register_0x02.h"
#include "proto/S_User_Register_0x02.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

class RecordingReports final : public IRolePlatform {
public:
    // One line for each report, in call order, so a single vector comparison checks the contents
    // and the sequence together.
    std::vector<std::string> calls;
    std::vector<std::string> submitted;

    std::string MapChannelId() override { return "ch"; }
    void SetAccountAnalytic(const std::string& accountId, const std::string& accountName,
                            const std::string& accountType, const std::string& accountLevel,
                            const std::string& accountage, const std::string& accountOperate,
                            const std::string& accountGender, const std::string& serverId) override {
        // The fields are joined by single spaces, so an expected line has to list them in
        // parameter order; a value with a space in it, such as "S12 Dragon", is not set apart.
        calls.push_back("account " + accountId + " " + accountName + " " + accountType + " " + accountLevel +
                        " " + accountage + " " + accountOperate + " " + accountGender + " " + serverId);
    }
    void PlatformSubmitLoginGameRole(const std::vector<std::string>& values) override {
        calls.push_back("submit");
        submitted = values;
    }
    void GDTReportCreateRole(const std::string& roleName) override { calls.push_back("created " + roleName); }
    void GDTReportUpdateLevel(int level) override { calls.push_back("level " + std::to_string(level)); }
    void SetEventAnalytic(const std::string& accountId, const std::string& eventCode) override {
        calls.push_back("event " + accountId + " " + eventCode);
    }
};

// Refuses names that contain "bad".
class WordList final : public IHarmonyCheck {
public:
    bool HarmonyCheck(const std::string& text) override { return text.find("bad") != std::string::npos; }
};

class CreateRoleServiceTest : public LoginFixture, public ::testing::Test {
protected:
    CreateRoleServiceTest() {
        role.reports = reports;
        role.harmony = std::make_shared<WordList>();
        role.persist = &persist;
        // A fixed clock, so that the time in the submitted values is known in advance.
        role.serverTime = [] { return 1'700'000'000u; };
        // The signal is static and outlives the test object. The listener captures this, so its id
        // is kept and the destructor removes it; otherwise a later test's warning would write into
        // a destroyed vector.
        warningListener =
            CreateRoleSignal::warningSignal.AddListener([this](int value) { warnings.push_back(value); });
    }
    ~CreateRoleServiceTest() override {
        CreateRoleSignal::warningSignal.RemoveListener(warningListener);
        // The overload with an error code does not throw, so a folder that was never created or
        // cannot be deleted does not end the run from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(storageRoot, ignored);
    }

    void Registered(std::uint32_t result) {
        PB::S_User_Register_0x02 reply;
        reply.result = result;
        reply.checkNum = 5;
        Deliver(std::move(reply));
    }

    std::shared_ptr<RecordingReports> reports = std::make_shared<RecordingReports>();
    // The signed-in player as the storage folder is named after him.
    std::uint32_t storagePlayer = 1;
    // The process id keeps test programs running at the same time out of each other's folders.
    // Tests in one process share the path and remove it when they end.
    std::filesystem::path storageRoot =
        std::filesystem::temp_directory_path() / ("vek_login_test_" + std::to_string(::getpid()));
    // Both callbacks read the members when they are called, so a test that changes storagePlayer
    // changes the identity for the next lookup without building a new PersistService.
    PersistService persist{[this]() -> std::optional<PlayerServerIdentity> {
                               return PlayerServerIdentity{storagePlayer, "S12 Dragon", 12};
                           },
                           [this] { return storageRoot.string(); }};
    std::vector<int> warnings;
    Vek::Engine::ListenerId warningListener = 0;
};

} // namespace

TEST_F(CreateRoleServiceTest, TheRegistrationCarriesTheAccountNameAndSexAndRenamesTheRecord) {
    role.SendRegister("Lady Wen", CreateRoleModel::WOMAN);
    const auto sent = Sent<PB::C_User_Register_0x02>();
    ASSERT_EQ(sent.size(), 1u);
    // The channel goes out with 0x10000 added: 7 becomes 65543.
    EXPECT_EQ(sent[0]->channelId, kNativeChannel + 0x10000);
    EXPECT_EQ(sent[0]->serverId, std::uint32_t(kServer));
    EXPECT_EQ(sent[0]->userId, "u1");
    EXPECT_EQ(sent[0]->passhash, "k1");
    EXPECT_EQ(sent[0]->playerName, "Lady Wen");
    EXPECT_EQ(sent[0]->sex, 1u);
    // The record already has the new name here, before any reply has been delivered.
    EXPECT_EQ(user->Account.name, "Lady Wen");
    AckAll();
    // AckAll reports the frame as written. A request that expected an answer would still be queued
    // after that, so zero shows that writing alone completes it.
    EXPECT_EQ(Pending(), 0u) << "the registration waits for no reply of its own";
    EXPECT_TRUE(warnings.empty());
}

TEST_F(CreateRoleServiceTest, ARefusedNameNeverReachesTheServer) {
    user->Account.name = "before";
    // WordList answers true for this text, and true means refused. The -1 is raised locally, since
    // no reply is delivered in this test, and the record keeps its old name because the refusal
    // comes before the renaming.
    role.SendRegister("a bad name", CreateRoleModel::MAN);
    EXPECT_TRUE(Sent<PB::C_User_Register_0x02>().empty());
    EXPECT_EQ(warnings, std::vector<int>{-1});
    EXPECT_EQ(user->Account.name, "before");
}

TEST_F(CreateRoleServiceTest, AnAcceptedRegistrationStartsTheGameDropsTheStorageFolderAndReportsTheRole) {
    // The folder was cached for the account's earlier role; the new role needs its own.
    const std::optional<std::string> before = persist.UserPath();
    ASSERT_TRUE(before);
    // The identity changes after the first path was handed out. The second path can differ only if
    // the accepted reply makes the storage look the identity up again.
    storagePlayer = 2;
    user->Account.userId = "u1";
    user->Account.name = "Lord";
    user->Account.playerId = 1234;
    user->Account.level = 1;
    user->Account.gold = 50;
    user->Account.vip = 0;
    Registered(0);
    const std::optional<std::string> after = persist.UserPath();
    ASSERT_TRUE(after);
    EXPECT_NE(*after, *before);
    EXPECT_EQ(loginOk, 1);
    EXPECT_EQ(warnings, std::vector<int>{0});
    // The reported account id is the mapped channel, an underscore and the user id: "ch" and "u1"
    // give "ch_u1".
    EXPECT_EQ(reports->calls,
              (std::vector<std::string>{"account ch_u1 Lord 1 1 1 2 2 S12 Dragon", "submit", "created Lord",
                                        "level 1", "event ch_u1 Create_role"}));
    // The values are positional strings. Among them are the player id 1234, the level 1, the
    // server id 9, the gold 50 and the fixed server time.
    EXPECT_EQ(reports->submitted, (std::vector<std::string>{"2", "1234", "Lord", "1", "9", "S12 Dragon", "50",
                                                            "zivo", "0", "1700000000", "-1"}));
}

TEST_F(CreateRoleServiceTest, WithoutAnAccountIdTheRoleIsNotReportedButTheGameStillStarts) {
    // The id is the only thing taken away, so the empty report list is due to it, while the start
    // signal still fires once.
    user->Account.userId.clear();
    Registered(0);
    EXPECT_EQ(loginOk, 1);
    EXPECT_TRUE(reports->calls.empty());
}

TEST_F(CreateRoleServiceTest, ARefusedRegistrationOnlyWarnsWithItsResult) {
    for (const std::uint32_t result : {400u, 3u}) {
        // The listener appends for the whole test, so without clearing, the second round would see
        // {400, 3}.
        warnings.clear();
        Registered(result);
        EXPECT_EQ(warnings, std::vector<int>{int(result)});
    }
    EXPECT_EQ(loginOk, 0);
    EXPECT_TRUE(reports->calls.empty());
}

TEST_F(CreateRoleServiceTest, InitializeStartsANewModelAtTheManAndCleanupStopsFollowingReplies) {
    // Both fields get values other than the starting ones, so that the reset by Initialize can be
    // seen. The fixture has already initialized the service once, so the checks after Cleanup also
    // show that no handler from either run is left.
    role.Model().sexId = CreateRoleModel::WOMAN;
    role.Model().playerName = "x";
    role.Initialize();
    EXPECT_EQ(role.Model().sexId, CreateRoleModel::MAN);
    EXPECT_EQ(role.Model().playerName, "");
    role.Cleanup();
    Registered(0);
    EXPECT_EQ(loginOk, 0);
    EXPECT_TRUE(warnings.empty());
}
