/*
 * Builds a complete game flow for a test: the constructor installs fakes in the process-wide
 * FlowServices, registers the real states and follows the log to learn which ones are entered. A
 * test fills in the fakes, calls Start and then moves the flow on with Frame, Event or PressOk,
 * while the states read the fakes' status fields and leave their requests in calls. Time stands
 * still unless Frame is given seconds. The destructor restores the services, so two harnesses must
 * not overlap.
 */
#pragma once
// A game flow with the real states over fake services and a virtual clock. The
// fakes record what the states asked of them, in order, in one call journal, and
// answer from plain fields the tests set.

#include "core/FlowIds.h"
#include "core/FlowSession.h"
#include "core/FlowTable.h"
#include "core/GameFlow.h"
#include "engine/log/EngineLog.h"
#include "flow/ErrorCode.h"
#include "flow/FlowServices.h"
#include "flow/FlowStates.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::Testing {

using Calls = std::vector<std::string>;

inline std::string Name(SocketId id) { return id == SocketId::Main ? "Main" : "Chat"; }
// Joined with a plus sign: Main and Chat give "Main+Chat", an empty list gives an empty string.
inline std::string Names(std::initializer_list<SocketId> ids) {
    std::string out;
    for (SocketId id : ids) out += (out.empty() ? "" : "+") + Name(id);
    return out;
}

struct FakePlatform : IFlowPlatform {
    explicit FakePlatform(Calls& c) : calls(c) {}
    Calls& calls;
    int init = 0, list = 0, code = 0, vstate = 0, bind = 0;
    // Counted down by the calls: with failInit = 1 the first GameStart sets init to 3 and the
    // second to 2. Zero or below means no failure.
    int failInit = 0, failList = 0; // failures before the step succeeds
    int listAnswer = 2;             // the server list's outcome once it no longer fails
    // While this is empty, Login returns null, so a test that needs an account has to fill it
    // first.
    std::optional<LoginData> login;
    std::vector<ServerVO> servers;
    std::string assetRevision = "1.0.7", serverRevision = "1.0.7";
    bool registered = true;
    std::string boundError;

    int InitStatus() const override { return init; }
    int ListStatus() const override { return list; }
    int CodeStatus() const override { return code; }
    int VState() const override { return vstate; }
    int BindState() const override { return bind; }
    LoginData* Login() override { return login ? &*login : nullptr; }
    const ServerVO* ServerByUid(int uid) const override {
        for (const ServerVO& server : servers)
            if (server.uid == uid) return &server;
        return nullptr;
    }
    std::optional<std::string> ChatServerAddress() const override { return "chat.test:7100"; }
    std::string AuthPath() const override { return "auth.main"; }
    std::string AuthFallbackPath() const override { return "auth.fallback"; }
    bool ServerListFresh() const override { return listFresh; }
    int CheckGameRevision() override { return revisionChange; }
    bool listFresh = true;
    int revisionChange = 0;
    // Records the request but leaves the login status alone; a test sets the outcome itself.
    void RequestLogin(const std::string& root) override { calls.push_back("RequestLogin " + root); }
    void BindGuest() override { calls.push_back("BindGuest"); }
    void SetRegistered(bool value) override { registered = value; }
    std::string AssetRevision() const override { return assetRevision; }
    std::optional<std::string> ServerFullRevision() const override { return serverRevision; }
    bool IsRegistered() const override { return registered; }
    std::string BoundError() const override { return boundError; }
    void SetBoundError(const std::string& text) override { boundError = text; }

    void GameStart() override {
        calls.push_back("GameStart");
        init = failInit-- > 0 ? 3 : 2;
    }
    void RequestServerList() override {
        calls.push_back("RequestServerList");
        // Fresh even when the request fails, so staleness alone cannot cause a second fetch.
        listFresh = true;
        list = failList-- > 0 ? 3 : listAnswer;
    }
    void RequestCode() override {
        calls.push_back("RequestCode");
        code = codeAnswer;
    }
    int codeAnswer = 1;
    void ApplyAssetRevision() override { calls.push_back("ApplyAssetRevision"); }
    void UnsetAssetRevision() override { calls.push_back("UnsetAssetRevision"); }
    void ShowUpdatePanel() override { calls.push_back("ShowUpdatePanel"); }
    void GameLogout(bool logoutPlatform) override {
        calls.push_back(std::string("GameLogout ") + (logoutPlatform ? "platform" : "game"));
    }
};

// The one status covers both stages: 2 prepared, 3 preparing failed, 5 download done or skipped, 6
// download failed. The calls settle it at once, so there is no state in between to wait through.
struct FakeAssets : IFlowAssets {
    explicit FakeAssets(Calls& c) : calls(c) {}
    Calls& calls;
    int status = 0;
    int failList = 0, failDownload = 0;
    bool missingUpdates = false;

    int Status() const override { return status; }
    void PrepareAssets() override {
        calls.push_back("PrepareAssets");
        status = failList-- > 0 ? 3 : 2;
    }
    bool ValidateAssets() override { return missingUpdates; }
    void CleanUp() override { calls.push_back("Assets.CleanUp"); }
    void SkipUpdateDownload() override {
        calls.push_back("SkipUpdateDownload");
        status = 5;
    }
    void DownloadUpdates() override {
        calls.push_back("DownloadUpdates");
        status = failDownload-- > 0 ? 6 : 5;
    }
    void PlayGameMusic() override { calls.push_back("PlayGameMusic"); }
};

struct FakeNet : IFlowNet {
    explicit FakeNet(Calls& c) : calls(c) {}
    Calls& calls;
    SocketStatus main = SocketStatus::None;
    // What a connect or reconnect leads to.
    SocketStatus onConnect = SocketStatus::Connecting;

    // The game server's cipher key has arrived on the main connection.
    bool keyed = true;

    // Chat is reported as connected whatever happens; main is the one connection a test controls.
    SocketStatus Status(SocketId id) const override { return id == SocketId::Main ? main : SocketStatus::Ok; }
    bool CipherReady(SocketId id) const override { return id != SocketId::Main || keyed; }
    void Connect(const std::string& host, int port) override {
        calls.push_back("Connect " + host + ":" + std::to_string(port));
        main = onConnect;
    }
    void ReConnect() override {
        calls.push_back("ReConnect");
        main = onConnect;
    }
    // Close and Stop are recorded without touching main, so a test that needs a dropped connection
    // sets that itself.
    void Close(std::initializer_list<SocketId> ids) override { calls.push_back("Close " + Names(ids)); }
    void Run(SocketId id) override { calls.push_back("Run " + Name(id)); }
    void Stop(std::initializer_list<SocketId> ids) override { calls.push_back("Stop " + Names(ids)); }
    void Clear(int mask, std::initializer_list<SocketId> ids) override {
        calls.push_back("Clear " + std::to_string(mask) + " " + Names(ids));
    }
    void ChatURL(const std::string& address) override { calls.push_back("ChatURL " + address); }
    void SendPause(bool paused) override {
        calls.push_back(std::string("SendPause ") + (paused ? "true" : "false"));
    }
};

struct FakeLogin : IFlowLogin {
    explicit FakeLogin(Calls& c) : calls(c) {}
    Calls& calls;
    int status = LS_None, errorCode = 0;
    int onLogin = LS_Ing;

    void Login() override {
        calls.push_back("Login");
        status = onLogin;
    }
    void ReLogin() override {
        calls.push_back("ReLogin");
        status = onLogin;
    }
    int Status() const override { return status; }
    int ErrorCode() const override { return errorCode; }
};

struct FakeRecover : IFlowRecover {
    explicit FakeRecover(Calls& c) : calls(c) {}
    Calls& calls;
    bool recovered = false;
    void Recover() override { calls.push_back("Recover"); }
    void CancelRecover() override { calls.push_back("CancelRecover"); }
    bool IsRecovered() const override { return recovered; }
};

struct FakeDataInit : IFlowDataInit {
    explicit FakeDataInit(Calls& c) : calls(c) {}
    Calls& calls;
    void Cleanup() override { calls.push_back("Data.Cleanup"); }
};

// Does not write to the shared journal: alerts and indicator changes are kept in lists here, so
// their order against the service calls is not recorded.
struct FakeView : IFlowView {
    std::vector<std::string> alerts;
    std::function<void()> onOk;
    std::vector<std::pair<int, int>> reconnTexts;

    void Alert(const std::string& text, std::function<void()> ok) override {
        alerts.push_back(text);
        // A second alert replaces the callback of the first, while both texts stay in alerts.
        onOk = std::move(ok);
    }
    std::vector<std::pair<int, int>> indicatorChanges;
    int startupShows = 0;
    void StartupWindowOnShow() override { ++startupShows; }
    void IndicumReconn(int attempt, int attempts) override { reconnTexts.emplace_back(attempt, attempts); }
    void IndicumChange(int value, int mask) override { indicatorChanges.emplace_back(value, mask); }
};

struct FakePrefs : IFlowPrefs {
    std::map<std::string, int> ints;
    int GetInt(const std::string& key, int fallback) const override {
        const auto found = ints.find(key);
        return found == ints.end() ? fallback : found->second;
    }
    void SetInt(const std::string& key, int value) override { ints[key] = value; }
};

class FlowHarness {
public:
    FlowHarness() {
        ClearSession();
        // The whole set is copied before the first write, so services that a test plugs in later,
        // such as startPreload, are put back as well.
        saved_ = services();
        FlowServices& s = services();
        s.platform = platform;
        s.assets = assets;
        s.net = net;
        s.login = login;
        s.recover = recover;
        s.dataInit = dataInit;
        s.view = view;
        s.prefs = prefs;
        s.errors = std::make_shared<ErrorCode>();
        s.errors->textOf = [](int id) { return "T" + std::to_string(id); };
        // Both clocks are read through the harness, so a state sees the value at the time it asks.
        // Frame moves clock; unixClock changes when a test sets it.
        s.now = [this] { return clock; };
        s.unixNow = [this] { return unixClock; };
        s.gameLogout = [this] { calls.push_back("GameLogoutSignal"); };
        s.fetchLogin = [this] { calls.push_back("FetchLogin"); };
        Engine::EngineLog::SetConsoleEnabled(false);
        // State entries are taken from the log. A message counts if it starts with the arrow of
        // equal signs and contains " -> Vek.Core."; what follows is looked up as a class name in
        // FlowTable. A message ending in " -> Vek.Core.X" adds the id of the row whose className
        // is X, and a name without a row adds nothing.
        listener_ = Engine::EngineLog::AddListener(
            [this](Engine::LogType, std::string_view message, std::string_view, bool) {
                const std::string_view marker = " -> Vek.Core.";
                const std::size_t at = message.find(marker);
                if (message.rfind("================>", 0) != 0 || at == std::string_view::npos) return;
                const std::string_view cls = message.substr(at + marker.size());
                for (const FlowStateRow& row : FlowTable())
                    if (row.className == cls) path.push_back(row.id);
            });
        // The catalogue is process-wide, so it is emptied before the states register. Registration
        // has to come before the loop, which dereferences what Find returns.
        FlowStateCatalog::Clear();
        RegisterFlowStates();
        flow->Init(StateID::Max);
        for (const int id : FlowRegistrationOrder()) flow->RegState(id, *FlowStateCatalog::Find(id));
    }
    ~FlowHarness() {
        // The listener holds this harness and writes to its path, so it must be gone before the
        // harness is.
        Engine::EngineLog::RemoveListener(listener_);
        Engine::EngineLog::SetConsoleEnabled(true);
        FlowStateCatalog::Clear();
        services() = saved_;
        ClearSession();
    }
    // The fakes and the lambdas point into this object, so a copy would still write to the first
    // one.
    FlowHarness(const FlowHarness&) = delete;
    FlowHarness& operator=(const FlowHarness&) = delete;

    // A logged-in platform account on server 9 with a main and a fallback address.
    void LoggedInOnServer(std::uint32_t maintainUntil = 0) {
        platform->login.emplace();
        platform->login->serverId = 9;
        platform->login->Current().status = Acc::LoggedIn;
        platform->login->Current().uid = "u1";
        ServerVO server;
        // Has to equal serverId above, or ServerByUid finds no server.
        server.uid = 9;
        server.addr = "main.test:7001";
        server.antiaddr = "fallback.test:7002";
        server.maintain = maintainUntil;
        platform->servers = {server};
    }

    void Start(int id) {
        flow->Run(id);
        flow->CheckAll();
    }
    // With no argument the flow is checked again at the same time, which is enough for a state
    // that waits for a fake's field to change.
    void Frame(double seconds = 0) {
        clock += seconds;
        flow->CheckAll();
    }
    void Event(int id, int parameter = 0) { flow->HandleEvent(id, std::any(parameter)); }
    void PressOk() {
        // Taken out and cleared before the call, because ok may raise a further alert; clearing
        // afterwards would lose that one's callback. A moved-from std::function need not be empty,
        // hence the explicit null.
        auto ok = std::move(view->onOk);
        view->onOk = nullptr;
        ASSERT_TRUE(ok) << "no alert is waiting for OK";
        ok();
        flow->CheckAll();
    }
    int Status() const { return flow->Status(); }
    Calls CallsStartingWith(std::string_view prefix) const {
        Calls out;
        for (const std::string& call : calls)
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        return out;
    }

    // Declared before the fakes, which take a reference to it as they are built; members are built
    // in this order and destroyed in reverse.
    Calls calls;
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>(calls);
    std::shared_ptr<FakeAssets> assets = std::make_shared<FakeAssets>(calls);
    std::shared_ptr<FakeNet> net = std::make_shared<FakeNet>(calls);
    std::shared_ptr<FakeLogin> login = std::make_shared<FakeLogin>(calls);
    std::shared_ptr<FakeRecover> recover = std::make_shared<FakeRecover>(calls);
    std::shared_ptr<FakeDataInit> dataInit = std::make_shared<FakeDataInit>(calls);
    std::shared_ptr<FakeView> view = std::make_shared<FakeView>();
    std::shared_ptr<FakePrefs> prefs = std::make_shared<FakePrefs>();
    std::shared_ptr<GameFlow> flow = std::make_shared<GameFlow>();
    std::vector<int> path; // every state entered, in order
    double clock = 100;
    std::int64_t unixClock = 1'800'000'000;

private:
    static FlowServices& services() { return FlowServices::Current(); }
    // The session outlives a harness. A further key that the states start using has to be added
    // here, or it leaks from one test into the next.
    static void ClearSession() {
        for (const char* key :
             {"auto-reconn", "autologin-game", "login-error", "bind-previous", "relogin-times",
              "reget-serverlist", "force_update", "first-recover", "non-auto-loginplat", "pre-login"}) {
            FlowSession::UnSet(key);
        }
    }

    FlowServices saved_;
    int listener_ = 0;
};

} // namespace Vek::Core::Testing
