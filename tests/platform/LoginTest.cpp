// The login road of the platform manager: SDK start, simulated login, authorisation
// of an SDK token and the game-server login key.

#include "ServiceFixture.h"
#include "data/config/ConfigManager.h"
#include "data/config/RowListReader.h"
#include "engine/bundle/Asset.h"
#include "platform/RolePlatform.h"
#include "proto/ChannelMapConfig.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"
#include "proto/ConfigInfoList.h"
#include "tests/core/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

namespace Vek::Testing {
namespace {

using namespace Core;

// Drives a PlatformManager through start, sign-in, server choice and login key against canned HTTP
// replies, then through logout, quit, cached login and guest binding. Requests finish over later
// frames, so a test sets the reply first, makes the request, and runs frames until the account
// status leaves Acc::Ing or codestatus leaves CS_Get. The account in mLoginData carries one step
// into the next: the secret from sign-in goes into the key request, and the key's server and
// expiry decide whether another request is made. SignedIn takes the first steps for tests that
// begin with a signed-in account.
class LoginTest : public PlatformFixture {
protected:
    // Started and signed in with the simulated SDK; the account holds secret "s1".
    PlatformManager& SignedIn(const std::function<void(PlatformManager&)>& configure = {}) {
        // Overwrites whatever the caller has set for "user/su", so a test that needs another
        // sign-in reply has to make its own manager.
        http->bodies["user/su"] = R"({"secret":"s1","privilege":3,"recents":[2,1]})";
        PlatformManager& pm = MakeManager(PlatformMode::Simulate, configure);
        pm.GameStart();
        pm.RequestLogin();
        // Waits for any outcome, so a failed sign-in also returns a manager. EXPECT is used
        // because ASSERT_TRUE returns void from its function and would not compile here.
        EXPECT_TRUE(RunUntil([&] { return pm.mLoginData->Platform().status != Acc::Ing; }));
        return pm;
    }
};

TEST_F(LoginTest, SimulatedLoginReachesTheLoginKey) {
    std::vector<std::string> reported;
    // The hook goes in through the configure callback so that it is in place before GameStart
    // runs.
    PlatformManager& pm = MakeManager(PlatformMode::Simulate, [&](PlatformManager& m) {
        m.ecodePlatform = [&](const std::string& channel) { reported.push_back(channel); };
    });
    pm.GameStart();
    EXPECT_EQ(pm.initstatus, PlatformManager::IS_OK) << "the simulated SDK starts at once";
    EXPECT_EQ(pm.mLoginData->channelId_SDK, "001134");
    EXPECT_EQ(reported, std::vector<std::string>{"001134"}) << "the error reports carry the SDK's channel";
    ASSERT_TRUE(ProxyConf::pathes);
    EXPECT_EQ(ProxyConf::pathes->apipath, "127.0.0.1:18080");

    http->bodies["user/su"] = R"({"secret":"s1","privilege":3,"recents":[2,1],"name":"Guan"})";
    pm.RequestLogin();
    // RequestLogin marks the account Ing before it returns. SignedIn depends on this: its wait for
    // a status other than Ing would otherwise end at once.
    EXPECT_EQ(pm.mLoginData->Platform().status, Acc::Ing);
    ASSERT_TRUE(RunUntil([&] { return pm.mLoginData->Platform().status == Acc::LoggedIn; }));
    // Held by reference, so the later checks of key, secret and mapping see what the key reply
    // writes to the same account.
    const Acc& account = pm.mLoginData->Platform();
    EXPECT_EQ(account.secret, "s1");
    EXPECT_EQ(account.privilege, 3);
    EXPECT_EQ(account.defname, "Guan");
    EXPECT_EQ(account.uid, sim->getUserID());
    EXPECT_EQ(pm.mLoginData->recents, (std::vector<int>{2, 1}));
    EXPECT_EQ(pm.mLoginData->loginMode, LoginData::Mode_Platform);
    EXPECT_EQ(prefs->GetInt("platform_login"), 1);

    http->bodies["user/login"] = R"({"key":"k1","sid":2,"expire":0,"userid":"u-77","secret":"s2"})";
    pm.SetServerId(2);
    pm.RequestCode();
    EXPECT_EQ(pm.codestatus, PlatformManager::CS_Get);
    ASSERT_TRUE(RunUntil([&] { return pm.codestatus != PlatformManager::CS_Get; }));
    EXPECT_EQ(pm.codestatus, PlatformManager::CS_OK);
    EXPECT_EQ(account.key, "k1");
    EXPECT_EQ(account.keyUid, 2);
    EXPECT_EQ(account.secret, "s2");
    EXPECT_EQ(pm.mLoginData->loginId, "u-77");
    EXPECT_EQ(account.mapping, "u-77");
    const AccountHttp::Call* call = http->Last("user/login");
    ASSERT_NE(call, nullptr);
    // The form still carries "s1": the reply's "s2" replaces the secret only after the request has
    // gone out.
    EXPECT_EQ(call->form,
              (std::map<std::string, std::string>{{"secret", "s1"}, {"uid", account.uid}, {"sid", "2"}}));
}

// Separates three outcomes of a key reply. An object without an error is CS_OK, valid JSON with an
// err or of the wrong shape is CS_ReLogin, and text that does not parse or never arrives is
// CS_Error. So [1,2] gives CS_ReLogin, while <html> gives CS_Error.
TEST_F(LoginTest, LoginKeyReplyTable) {
    const struct {
        const char* name;
        std::string body; // empty: the request fails
        int expected;
    } cases[] = {
        {"key for the server", R"({"key":"k","sid":1})", PlatformManager::CS_OK},
        {"null err is no error", R"({"key":"k","sid":1,"err":null})", PlatformManager::CS_OK},
        {"server error", R"({"err":"banned","key":"k","sid":1})", PlatformManager::CS_ReLogin},
        // Without "err" the reply is a success, whatever it holds: the game server judges
        // the key the game login carries.
        {"no key", R"({"sid":1})", PlatformManager::CS_OK},
        {"null key", R"({"key":null,"sid":1})", PlatformManager::CS_OK},
        {"key of another server", R"({"key":"k","sid":2})", PlatformManager::CS_OK},
        {"key without a server", R"({"key":"k"})", PlatformManager::CS_OK},
        {"not an object", R"([1,2])", PlatformManager::CS_ReLogin},
        {"wrong type", R"({"key":5,"sid":1})", PlatformManager::CS_ReLogin},
        {"not JSON", "<html>", PlatformManager::CS_Error},
        {"transport failure", "", PlatformManager::CS_Error},
    };
    for (const auto& c : cases) {
        http->calls.clear();
        // The http fake is shared by the rows while SignedIn makes a new manager for each, so an
        // error set for one row has to be removed before the next.
        http->errors.clear();
        PlatformManager& pm = SignedIn();
        if (c.body.empty())
            http->errors["user/login"] = "connection refused";
        else
            http->bodies["user/login"] = c.body;
        pm.SetServerId(1);
        pm.RequestCode();
        ASSERT_TRUE(RunUntil([&] { return pm.codestatus != PlatformManager::CS_Get; })) << c.name;
        EXPECT_EQ(pm.codestatus, c.expected) << c.name;
        // Only the "server error" row holds this text; its err string is kept on the account as
        // errCode.
        if (c.body.find("banned") != std::string::npos) {
            EXPECT_EQ(pm.mLoginData->Platform().errCode, "banned");
        }
    }
}

// A reply of the wrong shape fails its step with an error line naming the key.
TEST_F(LoginTest, AccountRepliesOfTheWrongShapeFailAtTheirStep) {
    // The step picks both the request that gets the bad body and the name in the expected log
    // line: OnGameLogin, RequestPubAuth or RequestCode.
    enum Step { SignIn, Authorise, LoginKey };
    // The messages name the JSON type that was found, so 7 under "secret" is reported as a number.
    // The values 1e34 for sid and -1 for expire are numbers, which is why they fail on range and
    // not on type.
    const struct {
        Step step;
        std::string body;
        const char* why; // in the error line of the step
    } cases[] = {
        {SignIn, R"({"secret":7})", "\"secret\" has the wrong type (number)"},
        {SignIn, R"({"secret":"s","privilege":"high"})", "\"privilege\" has the wrong type (string)"},
        {SignIn, R"({"secret":"s","guest":"no"})", "\"guest\" has the wrong type (string)"},
        {SignIn, "[]", "the login reply is not a JSON object"},
        {Authorise, R"({"secret":"s","uid":12})", "\"uid\" has the wrong type (number)"},
        {Authorise, R"({"secret":["s"],"uid":"u"})", "\"secret\" has the wrong type (array)"},
        {Authorise, "[1]", "the authorisation reply is not a JSON object"},
        {LoginKey, R"({"key":"k","sid":"1"})", "\"sid\" has the wrong type (string)"},
        {LoginKey, R"({"key":"k","sid":1,"expire":"soon"})", "\"expire\" has the wrong type (string)"},
        {LoginKey, R"({"key":"k","sid":1e34})", "\"sid\" is out of range"},
        {LoginKey, R"({"key":"k","sid":1,"expire":-1})", "\"expire\" is out of range"},
        {LoginKey, R"({"key":"k","sid":1,"userid":5})", "\"userid\" has the wrong type (number)"},
    };
    for (const auto& c : cases) {
        // Removes the bad bodies of earlier rows; SignedIn puts a good sign-in body back for the
        // LoginKey rows.
        http->bodies.clear();
        // One capture per row, so that a line logged for an earlier row cannot satisfy this row's
        // check.
        Core::Testing::LogCapture log;
        if (c.step == SignIn) {
            http->bodies["user/su"] = c.body;
            PlatformManager& pm = MakeManager();
            pm.GameStart();
            pm.RequestLogin();
            ASSERT_TRUE(RunUntil([&] { return pm.mLoginData->Platform().status != Acc::Ing; })) << c.body;
            // A bad sign-in reply shows in the account status, whereas the other two steps report
            // theirs through codestatus.
            EXPECT_EQ(pm.mLoginData->Platform().status, Acc::Error) << c.body;
            EXPECT_TRUE(log.Contains("PlatformManager OnGameLogin : " + std::string(c.why))) << c.body;
        } else if (c.step == Authorise) {
            http->bodies["user/pubauth"] = c.body;
            PlatformManager& pm = MakeManager();
            pm.GameStart();
            // Called without a RequestLogin before it: the authorisation step needs only a started
            // manager and a token.
            pm.RequestPubAuth("sdk-token");
            ASSERT_TRUE(RunUntil([&] { return pm.codestatus != PlatformManager::CS_Get; })) << c.body;
            EXPECT_EQ(pm.codestatus, PlatformManager::CS_ReLogin) << c.body;
            EXPECT_TRUE(log.Contains("PlatformManager RequestPubAuth : " + std::string(c.why))) << c.body;
        } else {
            PlatformManager& pm = SignedIn();
            http->bodies["user/login"] = c.body;
            pm.SetServerId(1);
            pm.RequestCode();
            ASSERT_TRUE(RunUntil([&] { return pm.codestatus != PlatformManager::CS_Get; })) << c.body;
            EXPECT_EQ(pm.codestatus, PlatformManager::CS_ReLogin) << c.body;
            EXPECT_TRUE(log.Contains("PlatformManager RequestCode : " + std::string(c.why))) << c.body;
        }
    }
}

// Reuse depends on the key's server and on its expiry against unixNow. A key that expires at
// 1800000100 is reused at 1800000000 and refused at exactly 1800000100, so the expiry second
// itself no longer counts.
TEST_F(LoginTest, ALoginKeyIsReusedOnlyForItsServerUntilItExpires) {
    PlatformManager& pm = SignedIn();
    std::int64_t now = 1'800'000'000;
    // The clock reads the local through a reference, so assigning now further down moves the
    // manager's time.
    pm.unixNow = [&now] { return now; };
    // The secret is sent back on purpose. A reply without one clears the account's secret, and the
    // later key steps would then pass without a request and leave the count at 1.
    http->bodies["user/login"] = R"({"key":"k","sid":1,"expire":1800000100,"secret":"s1"})";
    pm.SetServerId(1);
    pm.RequestCode();
    ASSERT_TRUE(RunUntil([&] { return pm.codestatus == PlatformManager::CS_OK; }));
    // A reused key settles inside the call: codestatus is CS_OK on return, with no frames run.
    pm.RequestCode();
    EXPECT_EQ(pm.codestatus, PlatformManager::CS_OK);
    EXPECT_EQ(http->Count("user/login"), 1);

    now = 1'800'000'100; // expired
    pm.RequestCode();
    EXPECT_EQ(pm.codestatus, PlatformManager::CS_Get);
    ASSERT_TRUE(RunUntil([&] { return pm.codestatus != PlatformManager::CS_Get; }));
    EXPECT_EQ(http->Count("user/login"), 2);

    // This reply may leave out the secret because no further key step follows in this test.
    http->bodies["user/login"] = R"({"key":"k2","sid":2})";
    pm.SetServerId(2); // another server needs its own key
    pm.RequestCode();
    ASSERT_TRUE(RunUntil([&] { return pm.codestatus != PlatformManager::CS_Get; }));
    EXPECT_EQ(http->Count("user/login"), 3);
    EXPECT_EQ(pm.codestatus, PlatformManager::CS_OK);
}

TEST_F(LoginTest, WithoutASecretTheLoginKeyStepPassesWithoutARequest) {
    // The key reply carries no "secret", so the account's secret is cleared; the next
    // key step, for any server, logs in with the account's own user id.
    PlatformManager& pm = SignedIn();
    http->bodies["user/login"] = R"({"key":"k","sid":1,"userid":"u-9"})";
    pm.SetServerId(1);
    pm.RequestCode();
    ASSERT_TRUE(RunUntil([&] { return pm.codestatus == PlatformManager::CS_OK; }));
    EXPECT_TRUE(pm.mLoginData->Platform().secret.empty());
    EXPECT_EQ(pm.mLoginData->loginId, "u-9");

    pm.SetServerId(2);
    // Set by hand so that the CS_OK below has to come from this RequestCode and cannot be left
    // over from the first one.
    pm.codestatus = PlatformManager::CS_Get;
    pm.RequestCode();
    EXPECT_EQ(pm.codestatus, PlatformManager::CS_OK);
    EXPECT_EQ(http->Count("user/login"), 1);
    const std::string uid = pm.mLoginData->Platform().uid;
    // The "u-9" of the first server's reply is replaced here by the account's own uid, in loginId
    // and in mapping alike.
    EXPECT_EQ(pm.mLoginData->loginId, uid);
    EXPECT_EQ(pm.mLoginData->Platform().mapping, uid);

    // A sign-in reply without a secret is a login all the same.
    http->bodies["user/su"] = R"({"privilege":1})";
    PlatformManager& unsecret = MakeManager();
    unsecret.GameStart();
    unsecret.RequestLogin();
    ASSERT_TRUE(RunUntil([&] { return unsecret.mLoginData->Platform().status != Acc::Ing; }));
    EXPECT_EQ(unsecret.mLoginData->Platform().status, Acc::LoggedIn);

    PlatformManager& dev = MakeManager(PlatformMode::Dev);
    dev.GameStart();
    dev.RequestLogin();
    EXPECT_EQ(dev.mLoginData->Platform().status, Acc::LoggedIn) << "Dev mode signs in at once";
    EXPECT_TRUE(dev.mLoginData->Platform().uid.empty());
    // There is neither a secret nor a uid in Dev mode, so the key step passes without a request
    // and loginId ends up empty.
    dev.RequestCode();
    EXPECT_EQ(dev.codestatus, PlatformManager::CS_OK);
    EXPECT_TRUE(dev.mLoginData->loginId.empty());
    // Still the one request of the first manager: all three managers of this test share http, and
    // its count runs on across them.
    EXPECT_EQ(http->Count("user/login"), 1);
}

// Chooses the root for a request that carries a secret. The first root is used if it is https or
// loopback, otherwise the second is tried, and with neither the step ends in CS_Error and nothing
// is sent. In the "plain root dropped" row acct.example.com is passed over and the URL is built on
// gf.example.com.
TEST_F(LoginTest, AccountSecretsTravelOverHttpsOrToThisMachineOnly) {
    const struct {
        const char* name;
        PathItem roots;
        std::string expectedUrl; // empty: refused without a request
    } cases[] = {
        {"https root",
         {0, true, "acct.example.com", true, "gf.example.com", "", ""},
         "https://acct.example.com/user/login"},
        {"plain root dropped",
         {0, false, "acct.example.com", true, "gf.example.com", "", ""},
         "https://gf.example.com/user/login"},
        {"both plain", {0, false, "acct.example.com", false, "gf.example.com", "", ""}, ""},
        {"loopback address",
         {0, false, "127.0.0.1:18080", false, "127.0.0.1:18081", "", ""},
         "http://127.0.0.1:18080/user/login"},
        {"localhost", {0, false, "localhost:18080", false, "", "", ""}, "http://localhost:18080/user/login"},
    };
    for (const auto& c : cases) {
        PlatformManager& pm = SignedIn();
        // Drops the sign-in call made by SignedIn, so that calls.empty() and calls.front() below
        // speak of the key request alone.
        http->calls.clear();
        http->bodies["user/login"] = R"({"key":"k","sid":1})";
        // Replaced only after sign-in, so that sign-in runs with the simulated SDK's roots and
        // just the key request meets those of the row.
        ProxyConf::pathes = c.roots;
        pm.SetServerId(1);
        pm.RequestCode();
        ASSERT_TRUE(RunUntil([&] { return pm.codestatus != PlatformManager::CS_Get; })) << c.name;
        if (c.expectedUrl.empty()) {
            EXPECT_EQ(pm.codestatus, PlatformManager::CS_Error) << c.name;
            EXPECT_TRUE(http->calls.empty()) << c.name;
        } else {
            EXPECT_EQ(pm.codestatus, PlatformManager::CS_OK) << c.name;
            ASSERT_FALSE(http->calls.empty()) << c.name;
            EXPECT_EQ(http->calls.front().url, c.expectedUrl) << c.name;
        }
    }
}

// RequestPubAuth shows success in the account status and failure in codestatus. The first half
// therefore waits for LoggedIn, and the second for codestatus to leave CS_Get; waiting for
// codestatus in the first half would not end.
TEST_F(LoginTest, AuthorisationTurnsTheTokenIntoTheAccountSecret) {
    PlatformManager& pm = MakeManager();
    int loginViews = 0;
    pm.showLoginView = [&] { ++loginViews; };
    pm.GameStart();
    // A stale entry, so that the empty list checked below proves that the reply cleared it.
    pm.mLoginData->recents = {9};
    http->bodies["user/pubauth"] = R"({"secret":"acct-secret","uid":"u1","authoriz_state":null})";
    pm.mLoginData->Platform().status = Acc::Ing; // the SDK's own login screen has run
    pm.RequestPubAuth("sdk-token");
    ASSERT_TRUE(RunUntil([&] { return pm.mLoginData->Platform().status == Acc::LoggedIn; }));
    const AccountHttp::Call* call = http->Last("user/pubauth");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->form.at("sid"), "sdk-token");
    EXPECT_EQ(call->form.at("channel"), "001134");
    EXPECT_EQ(pm.mLoginData->Platform().secret, "acct-secret");
    EXPECT_TRUE(pm.mLoginData->recents.empty()) << "a reply without recents clears them";
    // The reply's authoriz_state is null, which reads as 0 and does not count as a wrong type.
    EXPECT_EQ(pm.mLoginData->Platform().authorize, 0);
    EXPECT_EQ(pm.codestatus, PlatformManager::CS_Get) << "left in place on success";
    EXPECT_EQ(loginViews, 1);

    // An answer of the wrong shape still reaches the login completion, which settles
    // the account on what it can read.
    http->bodies["user/pubauth"] = R"({"secret":"s2","uid":12})";
    pm.RequestPubAuth("sdk-token");
    ASSERT_TRUE(RunUntil([&] { return pm.codestatus != PlatformManager::CS_Get; }));
    EXPECT_EQ(pm.codestatus, PlatformManager::CS_ReLogin);
    EXPECT_EQ(loginViews, 2);
    // The readable secret is taken although the uid beside it, a number, fails the reply.
    EXPECT_EQ(pm.mLoginData->Platform().secret, "s2");
}

TEST_F(LoginTest, FailedAuthorisationLeavesTheAccountWaiting) {
    PlatformManager& pm = MakeManager();
    pm.GameStart();
    http->errors["user/pubauth"] = "connection refused";
    pm.mLoginData->Platform().status = Acc::Ing; // the SDK's own login screen has run
    pm.RequestPubAuth("sdk-token");
    ASSERT_TRUE(RunUntil([&] { return pm.codestatus != PlatformManager::CS_Get; }));
    EXPECT_EQ(pm.codestatus, PlatformManager::CS_Error);
    // A transport failure moves codestatus but not the account, so the Ing set above stays. Code
    // that waits for the account status alone would not notice this failure.
    EXPECT_EQ(pm.mLoginData->Platform().status, Acc::Ing);
}

// OnGameLogin gets the reply text directly, so the status can be read without running frames. In
// these rows an object with no err, or a null one, is a login even without a secret; an err text,
// a bare JSON string or broken JSON gives Acc::Error.
TEST_F(LoginTest, LoginRepliesSetTheAccountStatus) {
    const struct {
        std::string ext;
        int status;
    } cases[] = {
        {R"({"secret":"s"})", Acc::LoggedIn},
        {R"({"secret":"s","err":null})", Acc::LoggedIn},
        {R"({"err":"no such user"})", Acc::Error},
        {R"("just text")", Acc::Error},
        {"{broken", Acc::Error},
        {R"({"recents":[1,"x",3]})", Acc::LoggedIn},
        {R"({"secret":"s","recents":[1,"x",3]})", Acc::LoggedIn},
    };
    for (const auto& c : cases) {
        PlatformManager& pm = MakeManager();
        // Brings the account to Ing first. No frames run after it, so the status checked below
        // comes from c.ext and not from a reply to this request.
        pm.RequestLogin();
        pm.OnGameLogin(c.ext);
        EXPECT_EQ(pm.mLoginData->Platform().status, c.status) << c.ext;
    }
    PlatformManager& pm = MakeManager();
    pm.OnGameLogin(R"({"secret":"s","recents":[1,"x",3]})");
    EXPECT_EQ(pm.mLoginData->recents, (std::vector<int>{1, 3})) << "invalid elements are skipped";

    // Drops the platform account left by the login above; the platfAcc check at the end would
    // otherwise find that one.
    pm.OnGameLogout();
    pm.mLoginData->loginMode = LoginData::Mode_Guest;
    pm.mLoginData->freeze = true;
    pm.OnGameLogin(R"({"secret":"s"})");
    // Checked on the pointer because Platform() returns a reference and so cannot show that there
    // is no account.
    EXPECT_FALSE(pm.mLoginData->platfAcc) << "a frozen guest login is not switched to platform mode";
}

// The account analytics of each logout, one line per report.
class LogoutReports final : public IRolePlatform {
public:
    std::vector<std::string> accounts;
    // The expected reports start with the id from the configured channel map or the channel's own
    // id, so "mapped" in a line would show that the id was taken from here.
    std::string MapChannelId() override { return "mapped"; }
    // Joins the arguments with spaces in parameter order, so a whole report compares as one
    // string; in "009999_u42 Guan 1 12 12 1 2 7" the last field is the server id.
    void SetAccountAnalytic(const std::string& accountId, const std::string& accountName,
                            const std::string& accountType, const std::string& accountLevel,
                            const std::string& accountage, const std::string& accountOperate,
                            const std::string& accountGender, const std::string& serverId) override {
        accounts.push_back(accountId + " " + accountName + " " + accountType + " " + accountLevel + " " +
                           accountage + " " + accountOperate + " " + accountGender + " " + serverId);
    }
    // Keeps the values in the order given, one line per role report. The separator is left out
    // while the line is still empty, so no line starts with a space.
    void PlatformSubmitLoginGameRole(const std::vector<std::string>& values) override {
        std::string line;
        for (const std::string& value : values) line += (line.empty() ? "" : " ") + value;
        roles.push_back(line);
    }
    std::vector<std::string> roles;
    void GDTReportCreateRole(const std::string&) override {}
    void GDTReportUpdateLevel(int) override {}
    void SetEventAnalytic(const std::string&, const std::string&) override {}
};

// The channel map of the configuration: the analytics id of channel 001134 is 009999's.
ConfigManager* ChannelMap(Engine::GameObject& holder) {
    auto* config = holder.AddComponent<ConfigManager>();
    PB::ChannelMapConfig row;
    row.origin("001134");
    row.mapping("009999");
    // The data is encoded twice: the row goes into the content of a table named "channel_map", and
    // the list holding that table is encoded again to become the asset's bytes.
    PB::ConfigInfoList list;
    PB::ConfigInfo& table = list.datas.emplace_back();
    table.name("channel_map");
    PB::Bytes rows;
    AppendRow(rows, PB::Encode(row));
    table.content(std::move(rows));
    const PB::Bytes bytes = PB::Encode(list);
    // Built from an iterator pair, which keeps zero bytes in the encoded data; a C string
    // constructor would stop at the first one.
    const auto bundle =
        std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
    // The loader holds the bundle by value, so the data outlives this function. It answers inside
    // the call, whatever name is asked for, and has to be set before Initialize so that the table
    // can be loaded there.
    config->assetLoader = [bundle](const std::string& name, bool, auto callback) { callback(name, bundle); };
    config->Initialize();
    return config;
}

TEST_F(LoginTest, ALogoutReportsTheLordWhoWasSignedIn) {
    PlatformManager& pm = SignedIn();
    pm.configManager = ChannelMap(*pm.GetGameObject());
    auto reports = std::make_shared<LogoutReports>();
    pm.reports = reports;
    pm.mLoginData->serverId = 7;
    std::optional<PlatformManager::PlayedAccount> played = PlatformManager::PlayedAccount{"u42", "Guan", 12};
    // Reads played through a reference, so the edits further down are seen by the next logout.
    pm.playedAccount = [&] { return played; };
    pm.GameLogout(false);
    pm.mLoginData->channelId_SDK = "800002"; // a channel the map does not list keeps its own id
    pm.OnGameLogout();
    // The 12 of the played account fills both accountLevel and accountage. The first line ends
    // with server 7 and the second with 0, as the first logout has left no server behind.
    EXPECT_EQ(reports->accounts,
              (std::vector<std::string>{"009999_u42 Guan 1 12 12 1 2 7", "800002_u42 Guan 1 12 12 1 2 0"}));
    // Before a game login there is no lord to report.
    played->userId.clear();
    pm.OnGameLogout();
    played.reset();
    pm.OnGameLogout();
    // An empty user id and a missing account are both silent, so the count stays at the two
    // reports made before.
    EXPECT_EQ(reports->accounts.size(), 2u);
}

TEST_F(LoginTest, LogoutClearsTheRememberLoginCheckBox) {
    PlatformManager& pm = SignedIn();
    // Counts both roads: the platform logout and the guest logout each run the hook once.
    int cleared = 0;
    pm.cancelLoginCheckBox = [&] { ++cleared; };
    pm.GameLogout(false);
    EXPECT_EQ(cleared, 1);
    pm.GuestLogout();
    EXPECT_EQ(cleared, 2);
}

// In Simulate mode the role and account reports go out only if a lord is being played, but the SDK
// gets its play-time, destroy and release calls either way. In Dev mode neither side hears of the
// quit.
TEST_F(LoginTest, QuittingReportsTheLordAndLetsTheSdkGoInTheSdkModesOnly) {
    RecordingSim fakeSim;
    fakeSim.supported = {"reportPlayTimeInfo", "destroy"};
    const struct {
        PlatformMode mode;
        bool played;
        // In the first row, 7 comes from SetServerId and Red Cliff from the server list, while
        // 9001, Guan, 12, 350 and 3 come from PlayedAccount.
        std::vector<std::string> roles;
        std::vector<std::string> simCalls;
    } cases[] = {
        {PlatformMode::Simulate,
         true,
         {"4 9001 Guan 12 7 Red Cliff 350 zivo 3 -1 -1"},
         {"func reportPlayTimeInfo", "func destroy", "release"}},
        {PlatformMode::Simulate, false, {}, {"func reportPlayTimeInfo", "func destroy", "release"}},
        {PlatformMode::Dev, true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        fakeSim.calls.clear();
        PlatformManager& pm = MakeManager(c.mode);
        // The recorder is installed after MakeManager, so that the calls made at quit reach it and
        // can be compared in order.
        ProxyConf::initSDK(SDKType::Simulate, &fakeSim);
        auto reports = std::make_shared<LogoutReports>();
        pm.reports = reports;
        pm.mLoginData->channelId_SDK = "800002";
        pm.SetServerId(7);
        ASSERT_TRUE(
            pm.HandleServerData(R"({"serVos":[{"uid":7,"name":"Red Cliff","addr":"s7.example.com:9000"}]})"));
        const bool played = c.played;
        pm.playedAccount = [played]() -> std::optional<PlatformManager::PlayedAccount> {
            if (!played) return std::nullopt;
            return PlatformManager::PlayedAccount{"u42", "Guan", 12, 9001, 350, 3};
        };
        QuitApplication();
        EXPECT_EQ(reports->roles, c.roles);
        // There is one account report per role line, so the expected roles give both counts: 1 for
        // the played Simulate row and 0 for the other two.
        EXPECT_EQ(reports->accounts.size(), c.roles.size()) << "the account report goes with the role";
        EXPECT_EQ(fakeSim.calls, c.simCalls);
        // ProxyConf holds static state, which would otherwise carry over into the next row's
        // manager.
        ProxyConf::Reset();
    }
}

// SDK events arrive as "code=N&msg=M" text. Code 6 takes the account back to None, code 5 makes it
// an error with the message as errCode, and a text without a code leaves the status as it was.
TEST_F(LoginTest, SdkAccountEventsDriveTheLoginState) {
    PlatformManager& pm = SignedIn();
    EXPECT_EQ(pm.mLoginData->Platform().status, Acc::LoggedIn);
    pm.UserExternalCall("code=6&msg=");
    EXPECT_EQ(pm.mLoginData->Platform().status, Acc::None);
    pm.UserExternalCall("code=5&msg=timeout");
    EXPECT_EQ(pm.mLoginData->Platform().errCode, "timeout");
    EXPECT_EQ(pm.mLoginData->Platform().status, Acc::Error);
    pm.UserExternalCall("nonsense");
    EXPECT_EQ(pm.mLoginData->Platform().status, Acc::Error);

    // The switch is answered with a new login inside the call: the account goes from Error to
    // LoggedIn with no frames run.
    sim->callFuncWithParam("accountSwitch", {});
    EXPECT_EQ(pm.mLoginData->Platform().secret, "mirtle");
    EXPECT_EQ(pm.mLoginData->Platform().status, Acc::LoggedIn);

    pm.GameLogout(true); // the simulated SDK answers with code 7
    EXPECT_FALSE(pm.mLoginData->platfAcc);
    EXPECT_FALSE(pm.isPlatformAccountLogined);
}

TEST_F(LoginTest, AccountEventsAreLoggedWithTheDateAndTime) {
    PlatformManager& pm = SignedIn();
    Core::Testing::LogCapture log;
    pm.UserExternalCall("code=99&msg=");
    // The pattern fixes the shape and not the value: four digits for the year and two for each
    // other part, so an hour of 9 has to be written 09. It is used with regex_search, so the
    // message may hold more text around it.
    const std::regex line(
        R"(PlatformManager SDK CallBack UserExternalCall \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
    EXPECT_TRUE(std::any_of(
        log.entries.begin(), log.entries.end(),
        [&](const Core::Testing::LogEntry& entry) { return std::regex_search(entry.message, line); }));
}

TEST_F(LoginTest, AccountListWithoutAnAccessTokenAnswersNothingOneFrameLater) {
    PlatformManager& pm = SignedIn();
    int calls = 0;
    // Starts out holding a value, so that the empty result below must have come from the callback.
    std::optional<MyServerData> received = MyServerData{};
    pm.RequestUserAuthList([&](std::optional<MyServerData> result) {
        ++calls;
        received = std::move(result);
    });
    // The answer is put off even though no request is needed, so the callback does not run inside
    // the call that registers it.
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(received);
    EXPECT_EQ(http->Count("user/pubauthlist"), 0);
}

// Without guest support a cached login goes ahead even if nothing is remembered. With it, the
// stored platform_login must be 1; a missing value and 0 both refuse.
TEST_F(LoginTest, CachedLoginFollowsTheLastLoginKind) {
    const struct {
        bool guestSupported;
        std::optional<int> platformLogin;
        bool cacheLogin;
        bool autoLogin;
    } cases[] = {
        {false, std::nullopt, true, true},
        {true, std::nullopt, false, false},
        {true, 0, false, false},
        {true, 1, true, true},
    };
    for (const auto& c : cases) {
        // The rows share prefs, and a finished platform login also writes this key, so a row
        // without a value needs it removed first.
        prefs->DeleteKey("platform_login");
        if (c.platformLogin) prefs->SetInt("platform_login", *c.platformLogin);
        PlatformManager& pm = MakeManager();
        // The flag in the server data carries guest support: 1 turns it on and 0 turns it off.
        ASSERT_TRUE(pm.HandleServerData(c.guestSupported ? R"({"flag":1})" : R"({"flag":0})"));
        EXPECT_EQ(pm.IsAutoLogin(), c.autoLogin) << c.guestSupported << " " << c.platformLogin.value_or(-1);
        // Asked after IsAutoLogin because this call also starts the platform login when it returns
        // true.
        EXPECT_EQ(pm.RequestCacheLogin(), c.cacheLogin)
            << c.guestSupported << " " << c.platformLogin.value_or(-1);
        EXPECT_EQ(pm.mLoginData->platfAcc != nullptr, c.cacheLogin)
            << "a cached login starts the platform login";
    }
}

TEST_F(LoginTest, BindingTheGuestNeedsBothAccountsLoggedInAndLeavesThePlatformAccount) {
    PlatformManager& pm = SignedIn();
    pm.BindGuest();
    EXPECT_EQ(pm.bindstate, PlatformManager::BS_ERROR) << "no guest account is logged in";

    // Refers to the account behind guestAcc, which a successful BindGuest sets to null, so guest
    // is not to be used after that call.
    Acc& guest = pm.mLoginData->Guest();
    guest.status = Acc::LoggedIn;
    pm.mLoginData->loginMode = LoginData::Mode_Bind;
    pm.BindGuest();
    EXPECT_EQ(pm.bindstate, PlatformManager::BS_OK);
    EXPECT_EQ(pm.mLoginData->loginMode, LoginData::Mode_Platform);
    EXPECT_EQ(pm.mLoginData->guestAcc, nullptr);
    EXPECT_EQ(pm.mLoginData->Platform().secret, "s1");
}

// Missing fields of a role are allowed, as in {"sid":7}, but the outer shape is not negotiable:
// null, an array, an object in place of the serVos list and broken JSON all give no value.
TEST(MyServerDataTest, ReadsTheRolesOfTheAccount) {
    auto data = ReadMyServerData(R"({"uid":"u1","serVos":[{"level":30,"sid":4,"name":"Zhang"},{"sid":7}]})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->uid, "u1");
    ASSERT_EQ(data->serVos.size(), 2u);
    EXPECT_EQ(data->serVos[0].level, 30);
    EXPECT_EQ(data->serVos[0].name, "Zhang");
    EXPECT_EQ(data->serVos[1].sid, 7);
    for (const char* bad : {"null", "[]", R"({"serVos":{}})", "{"})
        EXPECT_FALSE(ReadMyServerData(bad)) << bad;
}

} // namespace
} // namespace Vek::Testing
