#pragma once
// The records the platform layer fills from the account web API: the device's login
// state with its two accounts, the server list and the servers where the account
// already has roles. The JSON keys are the field names.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {

class Acc {
public:
    static constexpr int None = 0;
    static constexpr int LoggedIn = 1;
    static constexpr int Error = 2;
    static constexpr int Ing = 3;

    std::string uid;
    int status = None;
    std::string errCode;
    std::string secret;
    std::string key;
    int privilege = 0;
    int keyUid = 0;
    std::uint32_t expire = 0; // Unix seconds; 0 = never
    std::string mapping;
    bool isGuest = false;
    std::string defname;
    int authorize = 0;
    int accountSite = -1;
};

class LoginData {
public:
    static constexpr int Mode_None = 0;
    static constexpr int Mode_Guest = 1;
    static constexpr int Mode_Platform = 2;
    static constexpr int Mode_Bind = 3;

    std::string channelId_SDK;
    std::string channelId_Platform;
    bool isSwitchGameChannel = false;
    std::uint32_t channelId_Native = 0;
    std::shared_ptr<Acc> platfAcc;
    std::shared_ptr<Acc> guestAcc;
    int serverId = 0;
    bool isNostalgic = false;
    std::string loginId;
    std::vector<int> recents;
    int loginMode = Mode_None;
    bool freeze = false;

    // The platform account, made when missing.
    Acc& Current() { return Platform(); }
    Acc& Platform();
    Acc& Guest();
    void Reset();
    void Logout();
    bool IsKeyExpire(std::int64_t unixNow) const;
};

class ServerVO {
public:
    int uid = 0;
    std::uint32_t openTime = 0;
    std::string addr;
    std::string name;
    int subId = 0;
    std::uint32_t maintain = 0;
    std::string antiaddr;

    bool IsOpen(std::int64_t unixNow) const { return unixNow >= std::int64_t(openTime); }
    bool IsVisible(std::int64_t unixNow) const { return IsOpen(unixNow); }
};

class AddressVO {
public:
    std::string chat;
    std::string download;
    std::string history;
};

class ServerData {
public:
    std::vector<ServerVO> serVos;
    AddressVO addressVo;
    std::string channelName_EN;
    std::string channelName_CN;
    std::string channelId_SDK;
    std::uint32_t channelId_Native = 0;
    std::string revision;
    std::uint32_t flag = 0;
};

class MyServerVO {
public:
    int level = 0;
    int sid = 0;
    std::string name;
};

class MyServerData {
public:
    std::vector<MyServerVO> serVos;
    std::string uid;
};

// Nothing when the text is not a JSON object or a listed key holds a value of the
// wrong type; the reason goes to `error` when given.
std::optional<ServerData> ReadServerData(const std::string& text, std::string* error = nullptr);
std::optional<MyServerData> ReadMyServerData(const std::string& text, std::string* error = nullptr);

} // namespace Vek::Core
