#pragma once
// The account web API of the loopback development peers, on two ports (the normal
// and the fallback root): the server list ("platform/list"), the simulated SDK login
// ("user/su"), the authorisation of an SDK token ("user/pubauth"), the game-server
// login key ("user/login") and the servers where an account has roles
// ("user/pubauthlist"), and the announcement at the server list's history address
// ("platform/history"). Plain HTTP on 127.0.0.1 only.
//
// Tests script each root: answer normally, with text that is not JSON, with "err",
// with every key null, with 404, by dropping the connection, or never; and count the
// attempts.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::DevServer {

enum class AccountReply {
    Normal,
    Garbage,  // a body that is not JSON
    Err,      // {"err": "scripted error"}
    Nulls,    // the normal reply's keys, every value null
    NotFound, // answer 404
    Refuse,   // close the connection without an answer
    Hang,     // never answer (until Stop)
};

enum class AccountRoot { Normal = 0, Fallback = 1 };

struct AccountRequest {
    AccountRoot root = AccountRoot::Normal;
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> params; // query and form fields, by name
    std::string Param(const std::string& name) const;
};

class AccountServer {
public:
    static constexpr std::uint16_t kDefaultPort = 18080;
    static constexpr std::uint16_t kDefaultFallbackPort = 18081;
    static constexpr const char* kHistoryPath = "platform/history";

    // Port 0 picks a free port.
    AccountServer(std::uint16_t port = 0, std::uint16_t fallbackPort = 0);
    ~AccountServer();
    AccountServer(const AccountServer&) = delete;
    AccountServer& operator=(const AccountServer&) = delete;

    // Both ports, or neither (false).
    bool Start();
    void Stop();
    std::uint16_t Port(AccountRoot root = AccountRoot::Normal) const;
    // "127.0.0.1:<port>", the form the client's path entries hold.
    std::string Root(AccountRoot root = AccountRoot::Normal) const;
    // Requests of both roots left unanswered on purpose (AccountReply::Hang) whose client still waits.
    int Hanging() const;

    // Requests to `root` whose path contains `pathPart` (empty: all) answer in `mode`,
    // `times` times (-1: always). A new call for the same root replaces the old one.
    void SetReply(AccountRoot root, AccountReply mode, std::string pathPart = {}, int times = -1);
    void SetReplyBoth(AccountReply mode, std::string pathPart = {}, int times = -1);

    // The reply text of "platform/list" (a JSON object); by default
    // MakeServerList(19000, 19001, "127.0.0.1:18090", "1.0.0").
    void SetServerList(std::string json);
    // The demo realm at the loopback game and chat ports, with the content download address,
    // the revision the servers expect and the announcement's history address: server 1, the
    // newest (sub id 13), offered first; the older servers 101 to 112 (sub ids 1 to 12), of
    // which 112 is in maintenance; and 114 (sub id 14), which opens only in 2100.
    static constexpr int kNewestSubId = 13;
    static constexpr int kMaintainedServer = 112;
    static constexpr int kUnopenedServer = 114;
    static constexpr std::uint32_t kOlderOpened = 1600000000;  // 2020-09-13
    static constexpr std::uint32_t kNewestOpened = 1700000000; // 2023-11-14
    static constexpr std::uint32_t kFarFuture = 4102444800;    // 2100-01-01
    static std::string MakeServerList(std::uint16_t gamePort, std::uint16_t chatPort,
                                      const std::string& download, const std::string& revision,
                                      const std::string& history = {});
    // The lord an account holds on the game server, as "user/pubauthlist" lists it. Without a
    // source the list names the servers the account took a login key for, with a lord
    // "Lord<uid>" of level 1.
    struct ListedRole {
        std::string name;
        std::uint32_t level = 1;
    };
    void SetRoleSource(std::function<std::optional<ListedRole>(const std::string& uid)> roleOf);
    // Lifetime of the login keys handed out, in seconds; 0 = keys never expire.
    void SetKeyLifetime(std::uint32_t seconds);

    // Attempts that reached `root` with a path containing `pathPart`.
    int Attempts(AccountRoot root, const std::string& pathPart = {}) const;
    std::vector<AccountRequest> Requests() const;
    // The key issued last for the server id (empty when none).
    std::string IssuedKey(int serverId) const;
    // Whether `key` was issued for the server id, to any account: two lords logging in at
    // once each keep their own key.
    bool KeyIssued(int serverId, const std::string& key) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Vek::DevServer
