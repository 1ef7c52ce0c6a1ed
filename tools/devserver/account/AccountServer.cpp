/*
 * Serves the account requests of a development client on two loopback HTTP servers, one for each
 * root, over one shared state. Each request goes through Handle, which locks, records it and asks
 * TakeMode whether a scripted misbehaviour is due; if not, Answer gives the normal reply. A client
 * first gets a secret from user/su or user/pubauth and then trades it at user/login for a key to
 * one game server, which KeyIssued and IssuedKey can look up. The setters take the same mutex, so
 * replies can be changed while the servers run.
 */
#include "AccountServer.h"

#include "tools/devserver/http/DemoNotice.h"

#include "tools/devserver/http/LoopbackHttp.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <set>

namespace Vek::DevServer {
namespace {

using Json = nlohmann::json;

// What one root does instead of answering normally. An empty pathPart fits every path, and a
// negative times means without limit.
struct Script {
    AccountReply mode = AccountReply::Normal;
    std::string pathPart;
    int times = -1;
};

struct Account {
    std::string uid;
    std::set<int> roles;
};

HttpResponse JsonReply(const Json& body) { return HttpResponse{200, body.dump()}; }

// A refusal is still a status 200 reply; the client can tell it only by the "err" in the body.
HttpResponse ErrReply(const std::string& text) { return JsonReply(Json{{"err", text}}); }

// Accepts only a text that is a number from end to end. Empty text, "12a", " 12", "+12" and a
// value beyond int all give nothing.
std::optional<int> ToInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

// The first parameter of that name wins. An absent one and an empty one look the same to the
// caller.
std::string AccountRequest::Param(const std::string& name) const {
    for (const auto& [key, value] : params)
        if (key == name) return value;
    return {};
}

// Handle takes the mutex and everything it calls runs under it. TakeMode, Recents and Answer must
// therefore not lock again, as a std::mutex cannot be taken twice by one thread.
struct AccountServer::Impl {
    mutable std::mutex mutex;
    Script scripts[2];
    std::string serverList = MakeServerList(19000, 19001, "127.0.0.1:18090", "1.0.0");
    std::uint32_t keyLifetime = 3600;
    std::map<std::string, Account> bySecret;
    std::map<std::string, std::string> uidByToken;
    // The servers a user has logged in to, kept by uid and not by secret, so they outlast a new
    // session of the same user.
    std::map<std::string, std::set<int>> rolesByUid;
    // Called with the mutex held, so it must not call back into a method of this server that
    // locks.
    std::function<std::optional<ListedRole>(const std::string& uid)> roleOf;
    std::map<int, std::string> keys;                 // the last one, by server
    std::map<int, std::set<std::string>> issuedKeys; // every one, by server
    std::vector<AccountRequest> requests;
    std::mt19937_64 random{std::random_device{}()};
    // Declared last and so destroyed first, before the state that their handlers use.
    std::unique_ptr<LoopbackHttp> servers[2];

    // 32 hex digits. Used both for session secrets and for login keys.
    std::string NewSecret() {
        static const char* digits = "0123456789abcdef";
        std::string secret;
        for (int i = 0; i < 32; ++i) secret += digits[random() % 16];
        return secret;
    }

    // Uses up one of the script's times only when the request fits its path. With times 2 the
    // first two fitting requests get the mode and the third is answered normally; requests for
    // other paths in between do not count.
    AccountReply TakeMode(AccountRoot root, const std::string& path) {
        Script& script = scripts[int(root)];
        if (script.mode == AccountReply::Normal || script.times == 0) return AccountReply::Normal;
        if (!script.pathPart.empty() && path.find(script.pathPart) == std::string::npos)
            return AccountReply::Normal;
        if (script.times > 0) --script.times;
        return script.mode;
    }

    // Highest server number first, whatever the order of the logins. A user not seen before gets
    // an empty list.
    Json Recents(const std::string& uid) {
        const std::set<int>& roles = rolesByUid[uid];
        return Json(std::vector<int>(roles.rbegin(), roles.rend()));
    }

    // The reply of a request that is answered normally; locked.
    HttpResponse Answer(const HttpRequest& request) {
        const auto param = [&request](const char* name) {
            auto it = request.params.find(name);
            return it == request.params.end() ? std::string() : it->second;
        };
        if (request.path == "platform/list") return HttpResponse{200, serverList};
        if (request.path == kHistoryPath) return HttpResponse{200, kDemoNoticeJson};
        // Any uid that is not empty is accepted. Each call makes a new session, and the secrets
        // given out earlier keep working.
        if (request.path == "user/su") {
            std::string uid = param("uid");
            if (uid.empty()) return ErrReply("missing uid");
            std::string secret = NewSecret();
            bySecret[secret] = Account{uid, {}};
            return JsonReply(Json{{"secret", secret},
                                  {"privilege", 0},
                                  {"guest", false},
                                  {"recents", Recents(uid)},
                                  {"name", "Lord" + uid}});
        }
        if (request.path == "user/pubauth") {
            std::string token = param("sid");
            if (token.empty()) return ErrReply("missing token");
            // Looking the token up also inserts it, so the size below already counts it: the first
            // token gets uid 100001 and the second 100002. A token seen before keeps its uid.
            std::string& uid = uidByToken[token];
            if (uid.empty()) uid = std::to_string(100000 + uidByToken.size());
            std::string secret = NewSecret();
            bySecret[secret] = Account{uid, {}};
            return JsonReply(Json{{"secret", secret},
                                  {"uid", uid},
                                  {"recents", Recents(uid)},
                                  {"privilege", 0},
                                  {"guest", false}});
        }
        if (request.path == "user/login") {
            auto account = bySecret.find(param("secret"));
            if (account == bySecret.end()) return ErrReply("unknown secret");
            std::optional<int> sid = ToInt(param("sid"));
            if (!sid) return ErrReply("bad server id");
            std::string key = NewSecret();
            // A new login replaces the server's last key, while issuedKeys also keeps the earlier
            // ones.
            keys[*sid] = key;
            issuedKeys[*sid].insert(key);
            rolesByUid[account->second.uid].insert(*sid);
            // Stays 0 when the lifetime is 0; otherwise it is the Unix time in seconds at which
            // the key runs out.
            std::uint32_t expire = 0;
            if (keyLifetime != 0) {
                auto now = std::chrono::system_clock::now().time_since_epoch();
                expire = std::uint32_t(std::chrono::duration_cast<std::chrono::seconds>(now).count()) +
                         keyLifetime;
            }
            return JsonReply(Json{{"key", key},
                                  {"sid", *sid},
                                  {"expire", expire},
                                  {"userid", account->second.uid},
                                  {"secret", account->first}});
        }
        if (request.path == "user/pubauthlist") {
            // The token of a publisher login, or the session of a simulated one.
            std::optional<std::string> uid;
            if (auto byToken = uidByToken.find(param("token")); byToken != uidByToken.end())
                uid = byToken->second;
            else if (auto session = bySecret.find(param("token")); session != bySecret.end())
                uid = session->second.uid;
            if (param("channel").empty() || !uid) return ErrReply("unknown token");
            // A copy, so that the changes below do not show up in the user's recent servers.
            std::set<int> sids = rolesByUid[*uid];
            ListedRole role{"Lord" + *uid, 1};
            // A role source overrules the logins: with a lord the user's servers gain server 1 and
            // show his name and level, and without one the list is empty even after logins. With
            // no source set, each server logged in to shows a level 1 role.
            if (roleOf) {
                // The game server's own lord, who lives on the realm's first server.
                const std::optional<ListedRole> lord = roleOf(*uid);
                if (lord) {
                    role = *lord;
                    sids.insert(1);
                } else {
                    sids.clear();
                }
            }
            Json servers = Json::array();
            for (int sid : sids)
                servers.push_back(Json{{"level", role.level}, {"sid", sid}, {"name", role.name}});
            return JsonReply(Json{{"serVos", servers}, {"uid", *uid}});
        }
        return HttpResponse{404, "not found", "text/plain"};
    }

    HttpResponse Handle(AccountRoot root, const HttpRequest& request) {
        std::lock_guard lock(mutex);
        // Recorded before the script is asked, so Attempts also counts requests that are dropped,
        // left hanging or answered with an error.
        AccountRequest seen{root, request.method, request.path, {}};
        for (const auto& [name, value] : request.params) seen.params.emplace_back(name, value);
        requests.push_back(std::move(seen));
        switch (TakeMode(root, request.path)) {
            case AccountReply::Garbage:
                return HttpResponse{200, "<html>this is no JSON</html>", "text/html"};
            case AccountReply::Err:
                return ErrReply("scripted error");
            case AccountReply::NotFound:
                return HttpResponse{404, "not found", "text/plain"};
            case AccountReply::Refuse:
                return HttpResponse{.delivery = HttpDelivery::Drop};
            case AccountReply::Hang:
                return HttpResponse{.delivery = HttpDelivery::Hang};
            // Keeps the keys of the normal reply and sets their top-level values to null. Unlike
            // the other scripted modes it runs Answer, so a login still issues its key.
            case AccountReply::Nulls: {
                HttpResponse normal = Answer(request);
                Json body = Json::parse(normal.body, nullptr, false);
                if (body.is_object())
                    for (auto& [key, value] : body.items()) value = nullptr;
                normal.body = body.dump();
                return normal;
            }
            case AccountReply::Normal:
                break;
        }
        return Answer(request);
    }
};

AccountServer::AccountServer(std::uint16_t port, std::uint16_t fallbackPort)
    : impl_(std::make_unique<Impl>()) {
    const std::uint16_t ports[2] = {port, fallbackPort};
    // The index doubles as the root, here and wherever int(root) picks a script or server, so the
    // values of AccountRoot have to be 0 and 1.
    for (int i = 0; i < 2; ++i) {
        AccountRoot root = AccountRoot(i);
        impl_->servers[i] = std::make_unique<LoopbackHttp>(
            ports[i],
            [impl = impl_.get(), root](const HttpRequest& request) { return impl->Handle(root, request); });
    }
}

AccountServer::~AccountServer() { Stop(); }

// Either both servers run or neither does: if one fails, both are stopped. The second is not tried
// when the first fails.
bool AccountServer::Start() {
    if (impl_->servers[0]->Start() && impl_->servers[1]->Start()) return true;
    Stop();
    return false;
}

// Also reached from a failed Start and from the destructor, so stopping a server that is not
// running, or stopping it twice, has to be harmless.
void AccountServer::Stop() {
    for (auto& server : impl_->servers) server->Stop();
}

int AccountServer::Hanging() const { return impl_->servers[0]->Hanging() + impl_->servers[1]->Hanging(); }

std::uint16_t AccountServer::Port(AccountRoot root) const { return impl_->servers[int(root)]->Port(); }

std::string AccountServer::Root(AccountRoot root) const { return "127.0.0.1:" + std::to_string(Port(root)); }

// Replaces the whole script of that root, including what was left of an earlier count.
void AccountServer::SetReply(AccountRoot root, AccountReply mode, std::string pathPart, int times) {
    std::lock_guard lock(impl_->mutex);
    impl_->scripts[int(root)] = Script{mode, std::move(pathPart), times};
}

// Each root gets a count of its own, so times 1 means one such reply on each root, two in all.
void AccountServer::SetReplyBoth(AccountReply mode, std::string pathPart, int times) {
    SetReply(AccountRoot::Normal, mode, pathPart, times);
    SetReply(AccountRoot::Fallback, mode, std::move(pathPart), times);
}

// The text is sent as it is, without being parsed, so a malformed list can be served too.
void AccountServer::SetServerList(std::string json) {
    std::lock_guard lock(impl_->mutex);
    impl_->serverList = std::move(json);
}

std::string AccountServer::MakeServerList(std::uint16_t gamePort, std::uint16_t chatPort,
                                          const std::string& download, const std::string& revision,
                                          const std::string& history) {
    const std::string address = "127.0.0.1:" + std::to_string(gamePort);
    const auto server = [&address](int uid, int subId, std::uint32_t openTime, const std::string& name,
                                   std::uint32_t maintain) {
        return Json{{"uid", uid},   {"openTime", openTime}, {"addr", address},
                    {"name", name}, {"subId", subId},       {"maintain", maintain}};
    };
    // Every server is the one loopback game server. The newest one the login view offers
    // first is server 1; the older ones fill two groups of the server list, one of them is in
    // maintenance, and one opens only long after any run.
    Json servers = Json::array({server(1, kNewestSubId, kNewestOpened, "Development 1", 0)});
    // The older realms get uids from 101 up. The one in maintenance is found by uid, so
    // kMaintainedServer must be one of these numbers to have an effect.
    for (int subId = 1; subId < kNewestSubId; ++subId) {
        const int uid = 100 + subId;
        servers.push_back(server(uid, subId, kOlderOpened, "Realm " + std::to_string(subId),
                                 uid == kMaintainedServer ? kFarFuture : 0));
    }
    servers.push_back(server(kUnopenedServer, kNewestSubId + 1, kFarFuture, "Realm to come", 0));
    Json list = {
        {"serVos", servers},
        {"addressVo",
         {{"chat", "127.0.0.1:" + std::to_string(chatPort)}, {"download", download}, {"history", history}}},
        {"channelName_EN", "Development"},
        {"channelName_CN", "Development"},
        {"channelId_SDK", "001134"},
        {"channelId_Native", 1134},
        {"revision", revision},
        {"flag", 1 << 2}}; // top-up open
    return list.dump();
}

// An empty function brings back the roles taken from the logins.
void AccountServer::SetRoleSource(std::function<std::optional<ListedRole>(const std::string& uid)> roleOf) {
    std::lock_guard lock(impl_->mutex);
    impl_->roleOf = std::move(roleOf);
}

// Applies to later logins only; the expiry times already sent stay as they are.
void AccountServer::SetKeyLifetime(std::uint32_t seconds) {
    std::lock_guard lock(impl_->mutex);
    impl_->keyLifetime = seconds;
}

// An empty pathPart counts every request of that root.
int AccountServer::Attempts(AccountRoot root, const std::string& pathPart) const {
    std::lock_guard lock(impl_->mutex);
    int count = 0;
    for (const AccountRequest& request : impl_->requests)
        count += request.root == root && request.path.find(pathPart) != std::string::npos;
    return count;
}

std::vector<AccountRequest> AccountServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

// Knows every key given out for the server, where IssuedKey returns just the latest, or an empty
// string before the first login.
bool AccountServer::KeyIssued(int serverId, const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    const auto it = impl_->issuedKeys.find(serverId);
    return it != impl_->issuedKeys.end() && it->second.count(key) > 0;
}

std::string AccountServer::IssuedKey(int serverId) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->keys.find(serverId);
    return it == impl_->keys.end() ? std::string() : it->second;
}

} // namespace Vek::DevServer
