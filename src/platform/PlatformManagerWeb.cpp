// The account web API requests of the platform manager: authorisation of the SDK's
// token, the game-server login key and the list of servers where the account has roles.

#include "core/Debugger.h"
#include "data/DataComponents.h"
#include "platform/ApiRoute.h"
#include "platform/IPlatformService.h"
#include "platform/JsonRead.h"
#include "platform/NetworkReporter.h"
#include "platform/PlatformManager.h"

namespace Vek::Core {

using PlatformJson::Json;

namespace {

// The roots for a request that carries account secrets; nothing, with an error line,
// when there is none that may carry them.
std::optional<ApiRoute> SecretRoute(const char* what) {
    // This preset text survives only while ProxyConf::pathes is empty; it explains the missing
    // route in the error line below.
    std::string error = "no account web API roots for the channel";
    std::optional<ApiRoute> route;
    // The assignment empties the preset text and hands the same string to RouteFor, so afterwards
    // it holds only what that call reported. Without it, a route that was found would still be
    // logged below with the preset text as a warning.
    if (ProxyConf::pathes) route = RouteFor(*ProxyConf::pathes, true, error = {});
    if (!route)
        Debugger::LogError(std::string("PlatformManager ") + what + " : " + error);
    else if (!error.empty())
        Debugger::LogWarning(std::string("PlatformManager ") + what + " : " + error);
    return route;
}

} // namespace

// Checks syntax only and does not throw. Texts such as [1] or 5 pass as well, which is why the
// coroutines that use this check still test for a JSON object themselves.
bool PlatformManager::ValidateJson(const std::string& text) { return !text.empty() && Json::accept(text); }

// The token is stored in the account's secret because the coroutine sends it from there. Current()
// makes the platform account when it is missing, so the pointer handed to the coroutine is not
// null.
void PlatformManager::RequestPubAuth(const std::string& token) {
    if (!mLoginData) return;
    Acc& account = mLoginData->Current();
    account.secret = token;
    codestatus = CS_Get;
    // A routine that cannot start never touches the status, which would then stay at CS_Get.
    if (!StartRoutine(CoRequestPubAuth(mLoginData->platfAcc)).Valid()) codestatus = CS_Error;
}

// Holds the account by shared pointer, so it outlives the wait even if LoginData drops it in the
// meantime; the reply is then written to that detached account.
Engine::Routine PlatformManager::CoRequestPubAuth(std::shared_ptr<Acc> account) {
    Debugger::Log("Requesting Code");
    codestatus = CS_Get;
    std::optional<ApiRoute> route = SecretRoute("RequestPubAuth");
    if (!route) {
        codestatus = CS_Error;
        co_await Engine::NextFrame{};
        co_return;
    }
    Engine::HttpForm form;
    // Here "sid" carries the SDK token. In CoRequestCode the field of the same name carries the
    // server id.
    form.AddField("sid", account->secret);
    form.AddField("channel", service->PlatformChannelId());
    auto request =
        BuildRequest(*route, "user/pubauth", &ValidateJson, std::move(form), NetworkReporter::instance());
    Engine::WaitUntil finished = Utils::BehaviourEx::Wait(request);
    co_await finished;
    if (!request->error().empty()) {
        codestatus = CS_Error;
        co_await Engine::NextFrame{};
        co_return;
    }
    const std::string reply = request->Data();
    try {
        Json json = Json::parse(reply);
        if (!json.is_object()) throw std::invalid_argument("the authorisation reply is not a JSON object");
        // From here on the secret is the one the server gave, not the SDK token, and it is what
        // CoRequestCode sends.
        PlatformJson::Read(json, "secret", account->secret);
        PlatformJson::Read(json, "uid", account->uid);
        if (mLoginData) mLoginData->recents = PlatformJson::IntArray(PlatformJson::Valid(json, "recents"));
    } catch (const std::exception& e) {
        // Values read before the exception stay in the account. Unlike a failed request, an
        // unreadable reply does not end the routine here.
        codestatus = CS_ReLogin;
        Debugger::LogError(std::string("PlatformManager RequestPubAuth : ") + e.what());
    }
    // The login completion reads the whole reply again and settles the account's status.
    if (showLoginView) showLoginView();
    OnGameLogin(reply);
}

// Ends in one of three ways: without a secret the login goes on with the plain user id, a key
// still valid for this server is reused, and otherwise a new key is requested. The first two set
// CS_OK at once.
void PlatformManager::RequestCode() {
    Acc* account = CurrentAccount();
    const int serverId = ServerId();
    if (!account || account->secret.empty()) {
        // No account secret to ask the account web API with: the game login goes out
        // with the account's own user id, and the game server decides.
        const std::string uid = account ? account->uid : std::string();
        Debugger::LogWarning("PlatformManager RequestCode : no account secret; logging in to server " +
                             std::to_string(serverId) + " as \"" + uid + "\" without a login key");
        // Both fields get the same id, just as CoRequestCode fills them from the reply.
        if (mLoginData) mLoginData->loginId = uid;
        if (account) account->mapping = uid;
        codestatus = CS_OK;
        return;
    }
    // keyUid is the server the key was issued for, so changing servers forces a new request. With
    // expire 1000 the key is reused at second 999 but not at 1000; expire 0 does not run out.
    if (account->keyUid == serverId && (account->expire == 0 || Now() < std::int64_t(account->expire))) {
        codestatus = CS_OK;
        return;
    }
    codestatus = CS_Get;
    if (!StartRoutine(CoRequestCode(mLoginData->platfAcc, serverId)).Valid()) codestatus = CS_Error;
}

Engine::Routine PlatformManager::CoRequestCode(std::shared_ptr<Acc> account, int serverId) {
    Debugger::Log("Requesting Code");
    // Copied before the wait, so the fallback below is the uid that was sent, even if the account
    // changes meanwhile.
    const std::string uid = account->uid;
    std::optional<ApiRoute> route = SecretRoute("RequestCode");
    if (!route) {
        codestatus = CS_Error;
        co_return;
    }
    Engine::HttpForm form;
    form.AddField("secret", account->secret);
    form.AddField("uid", uid);
    form.AddField("sid", std::to_string(serverId));
    auto request =
        BuildRequest(*route, "user/login", &ValidateJson, std::move(form), NetworkReporter::instance());
    Engine::WaitUntil finished = Utils::BehaviourEx::Wait(request);
    co_await finished;
    if (!request->error().empty()) {
        codestatus = CS_Error;
        co_return;
    }
    try {
        Json json = Json::parse(request->Data());
        if (!json.is_object()) throw std::invalid_argument("the login key reply is not a JSON object");
        PlatformJson::Read(json, "key", account->key);
        // Takes the server id from the reply, not the one requested; RequestCode later compares it
        // with the current server.
        PlatformJson::Read(json, "sid", account->keyUid);
        PlatformJson::Read(json, "expire", account->expire);
        std::string loginId;
        // When the reply names no user id, the login continues under the uid that was sent.
        if (!PlatformJson::Read(json, "userid", loginId)) loginId = uid;
        if (mLoginData) mLoginData->loginId = loginId;
        account->mapping = loginId;
        PlatformJson::Read(json, "secret", account->secret);
        // An error is looked at last, after the other fields have been stored. A value that is not
        // a string is kept as its JSON text, so the number 3 becomes "3".
        if (const Json* err = PlatformJson::Valid(json, "err")) {
            account->errCode = err->is_string() ? err->get<std::string>() : err->dump();
            codestatus = CS_ReLogin;
        } else {
            account->errCode.clear();
            codestatus = CS_OK;
        }
    } catch (const std::exception& e) {
        codestatus = CS_ReLogin;
        Debugger::LogError(std::string("PlatformManager RequestCode : ") + e.what());
    }
}

void PlatformManager::RequestUserAuthList(std::function<void(std::optional<MyServerData>)> callback) {
    // The coroutine gets a copy of the callback, so this one can still report the failure when the
    // routine does not start.
    if (!StartRoutine(CoRequestUserAuthList(callback)).Valid() && callback) callback(std::nullopt);
}

void PlatformManager::SDKLoginForRequestUserAuthList(
    std::function<void(std::optional<MyServerData>)> callback) {
    // The flag and callback must be in place before the SDK login starts:
    // PubSDKCallBack::OnLoginSucceed reads the flag to fetch the server list in place of a normal
    // login.
    isOnlyRequestUserAuth = true;
    myServerDataCallback = std::move(callback);
    service->PlatformLogin({});
}

Engine::Routine PlatformManager::CoRequestUserAuthList(
    std::function<void(std::optional<MyServerData>)> callback) {
    // The reference is to the coroutine's own parameter, which lives in its frame across the
    // waits. Each exit below calls answer once.
    auto answer = [&callback](std::optional<MyServerData> result) {
        if (callback) callback(std::move(result));
    };
    // Waiting first means that even the early refusals below answer on a later frame.
    co_await Engine::NextFrame{};
    const std::string channel = service->PlatformChannelId();
    const std::string token = service->GetAccessToken();
    if (channel.empty() || token.empty()) {
        Debugger::Log("CoRequestUserAuthList channelId or token is null");
        answer(std::nullopt);
        co_return;
    }
    std::optional<ApiRoute> route = SecretRoute("RequestUserAuthList");
    if (!route) {
        answer(std::nullopt);
        co_return;
    }
    Engine::HttpForm form;
    form.AddField("channel", channel);
    form.AddField("token", token);
    auto request =
        BuildRequest(*route, "user/pubauthlist", &ValidateJson, std::move(form), NetworkReporter::instance());
    Engine::WaitUntil finished = Utils::BehaviourEx::Wait(request);
    co_await finished;
    if (!request->error().empty()) {
        Debugger::LogError("User Auth List Request Failed: " + request->error());
        answer(std::nullopt);
        co_return;
    }
    Debugger::Log("User Auth List Response: " + request->Data());
    std::string error;
    std::optional<MyServerData> result = ReadMyServerData(request->Data(), &error);
    // Nothing means failure. A readable reply without "serVos" still succeeds, with an empty list.
    if (!result) Debugger::LogError("User Auth List Response unreadable: " + error);
    answer(std::move(result));
}

} // namespace Vek::Core
