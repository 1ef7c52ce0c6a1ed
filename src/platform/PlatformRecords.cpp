/*
 * Makes and drops the accounts of the login state and turns the web API's JSON text into server
 * records. Both public readers go through ReadObject, which parses the text, insists on an object
 * and turns exceptions into an empty result with a reason. Their lambdas can therefore simply
 * throw on bad data, and a caller does not see a half-filled record.
 */
#include "platform/PlatformRecords.h"

#include "platform/JsonRead.h"

namespace Vek::Core {

using PlatformJson::Json;
using PlatformJson::Read;

// The reference is good only while the account exists. Code that must keep the account past Reset
// or Logout has to hold the shared pointer.
Acc& LoginData::Platform() {
    if (!platfAcc) platfAcc = std::make_shared<Acc>();
    return *platfAcc;
}

Acc& LoginData::Guest() {
    if (!guestAcc) guestAcc = std::make_shared<Acc>();
    return *guestAcc;
}

void LoginData::Reset() {
    channelId_SDK.clear();
    channelId_Native = 0;
    platfAcc.reset();
    guestAcc.reset();
    serverId = 0;
    loginId.clear();
    recents.clear();
}

// Unlike Reset, this keeps the channel ids and sets the login mode back to Mode_None; Reset leaves
// the mode as it is.
void LoginData::Logout() {
    platfAcc.reset();
    guestAcc.reset();
    serverId = 0;
    loginId.clear();
    recents.clear();
    loginMode = Mode_None;
}

// Without an account, or with expire 0, nothing counts as expired. The bound is inclusive: expire
// 1000 has run out at second 1000, which matches the test in RequestCode.
bool LoginData::IsKeyExpire(std::int64_t unixNow) const {
    return platfAcc && platfAcc->expire != 0 && unixNow >= std::int64_t(platfAcc->expire);
}

namespace {

ServerVO ReadServer(const Json& entry) {
    // The exception leaves the whole list unread, so one bad entry costs the entire reply.
    if (!entry.is_object()) throw std::invalid_argument("a server entry is not an object");
    ServerVO server;
    Read(entry, "uid", server.uid);
    Read(entry, "openTime", server.openTime);
    Read(entry, "addr", server.addr);
    Read(entry, "name", server.name);
    Read(entry, "subId", server.subId);
    Read(entry, "maintain", server.maintain);
    return server;
}

// The reader may throw anything derived from std::exception, the JSON library's errors included.
// The reason is written only when the caller passed a string for it.
template <class T, class Reader>
std::optional<T> ReadObject(const std::string& text, std::string* error, Reader reader) {
    try {
        Json root = Json::parse(text);
        if (!root.is_object()) {
            if (error) *error = "the reply is not a JSON object";
            return std::nullopt;
        }
        return reader(root);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

} // namespace

std::optional<ServerData> ReadServerData(const std::string& text, std::string* error) {
    return ReadObject<ServerData>(text, error, [](const Json& root) {
        ServerData data;
        // A missing list is not an error and leaves serVos empty; a value of another type fails
        // the reply.
        if (const Json* list = PlatformJson::Valid(root, "serVos")) {
            if (!list->is_array()) throw std::invalid_argument("\"serVos\" is not an array");
            for (const Json& entry : *list) data.serVos.push_back(ReadServer(entry));
        }
        if (const Json* address = PlatformJson::Valid(root, "addressVo")) {
            Read(*address, "chat", data.addressVo.chat);
            Read(*address, "download", data.addressVo.download);
            Read(*address, "history", data.addressVo.history);
        }
        Read(root, "channelName_EN", data.channelName_EN);
        Read(root, "channelName_CN", data.channelName_CN);
        Read(root, "channelId_SDK", data.channelId_SDK);
        Read(root, "channelId_Native", data.channelId_Native);
        Read(root, "revision", data.revision);
        Read(root, "flag", data.flag);
        return data;
    });
}

std::optional<MyServerData> ReadMyServerData(const std::string& text, std::string* error) {
    return ReadObject<MyServerData>(text, error, [](const Json& root) {
        MyServerData data;
        if (const Json* list = PlatformJson::Valid(root, "serVos")) {
            if (!list->is_array()) throw std::invalid_argument("\"serVos\" is not an array");
            for (const Json& entry : *list) {
                MyServerVO server;
                Read(entry, "level", server.level);
                Read(entry, "sid", server.sid);
                Read(entry, "name", server.name);
                data.serVos.push_back(std::move(server));
            }
        }
        Read(root, "uid", data.uid);
        return data;
    });
}

} // namespace Vek::Core
