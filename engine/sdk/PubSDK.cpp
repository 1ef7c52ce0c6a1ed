/*
 * Turns each static operation of PubSDK into one call on a Java class and converts the returned
 * value where there is one. Most operations go through Entry to the SDK's entry class, while
 * OnStop and OnResume address the agent class and pass the activity. Results that come later do
 * not return here: PubSDKListener fetches the callback kept in the PubSDKImp singleton, so
 * SetCallback should run before the operations whose events matter.
 */
#include "engine/sdk/PubSDK.h"

#include "engine/device/JavaBridge.h"
#include "engine/sdk/PubLive.h"
#include "engine/sdk/ZelZelSDK.h"

namespace Vek::Engine {
namespace {

// Method names are plain texts matched on the Java side, so the compiler cannot catch a
// misspelling; keep them exactly as they are, including "gameStoped".
JavaValue Entry(const char* method, std::vector<JavaValue> args = {}) {
    return JavaBridge::CallStatic(PubSDKImp::SDK_CLASS, method, std::move(args));
}

// Gives false for a Java false and also for a result that is not a boolean, so callers such as
// IsLoggedIn and Pay cannot tell the two apart.
bool AsBool(const JavaValue& value) {
    const bool* flag = std::get_if<bool>(&value);
    return flag && *flag;
}

// A result that is not a text becomes an empty one, which is how GetAccessToken shows that it got
// none.
std::string AsText(const JavaValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

// A text map as a Java hash map, pairs in their order; an absent map is no Java object.
JavaValue DicToMap(const std::optional<TextMap>& map) { return map ? JavaValue(*map) : JavaValue(); }

} // namespace

PubSDKImp& PubSDKImp::GetInstance() {
    static PubSDKImp instance;
    return instance;
}

void PubSDK::SetCallback(std::shared_ptr<PubCallback> callback) {
    PubSDKImp::GetInstance().SetCallback(std::move(callback));
}

// The two listeners are made only after the Java call has returned. Repeating the call adds no
// second listener, since each Init reuses the component it finds. PubSDKListener is not created
// here.
void PubSDK::InitSDK(const std::string& appid, int aOrientation, const std::string& channel,
                     const std::string& version, bool analytics) {
    Entry("initSDK", {appid, aOrientation, channel, version, analytics});
    ZelZelListener::Init();
    PubLiveListener::Init();
}

void PubSDK::Login() { Entry("login"); }
void PubSDK::AutoLogin() { Entry("autoLogin"); }
void PubSDK::GuestLogin() { Entry("guestLogin"); }
void PubSDK::ZelZelLogin() { Entry("zelzelLogin"); }
void PubSDK::Logout() { Entry("logout"); }
void PubSDK::Exit() { Entry("exit"); }
bool PubSDK::IsLoggedIn() { return AsBool(Entry("isLoggedIn")); }
std::string PubSDK::GetAccessToken() { return AsText(Entry("getAccessToken")); }
std::string PubSDK::GetSDKVersion() { return AsText(Entry("getSDKVersion")); }
std::string PubSDK::GetAdChannelName() { return AsText(Entry("getAdChannelName")); }
void PubSDK::SetLoginEntries(const std::vector<std::string>& entries) { Entry("setLoginEntries", {entries}); }
void PubSDK::HideGuest() { Entry("hideGuest"); }
void PubSDK::HideWX() { Entry("hideWX"); }
void PubSDK::HideQQ() { Entry("hideQQ"); }
void PubSDK::ShowVC() { Entry("showVC"); }
void PubSDK::SetQQWeb() { Entry("setQQWeb"); }
void PubSDK::SetWXWeb() { Entry("setWXWeb"); }
void PubSDK::HideZelZel() { Entry("hideZelZel"); }
bool PubSDK::OpenUserCenter() { return AsBool(Entry("openUserCenter")); }
void PubSDK::OpenRealName() { Entry("openRealName"); }
void PubSDK::OpenUserBindView() { Entry("openUserBindView"); }
void PubSDK::UserFeedback() { Entry("userFeedback"); }
// The enumerator's number is what Java receives, so the values of ProtocolType must not be
// renumbered.
void PubSDK::OpenProtocol(ProtocolType type) { Entry("openProtocol", {int(type)}); }
void PubSDK::OpenUserMoment(const PubMomentConfig& config, const std::string& pubId) {
    Entry("openUserMoment", {config.GetConfigString(), pubId});
}
// An absent map is sent as an empty JavaValue, whereas a present map without pairs is still sent
// as a map.
bool PubSDK::Pay(const std::optional<TextMap>& info) { return AsBool(Entry("pay", {DicToMap(info)})); }
void PubSDK::Share(const std::optional<TextMap>& content) { Entry("shareToWX", {DicToMap(content)}); }
void PubSDK::SetLevel(int level) { Entry("setLevel", {level}); }
void PubSDK::SetServer(const std::string& server) { Entry("setServer", {server}); }
void PubSDK::SetRole(const std::string& roleId, const std::string& roleName,
                     const std::optional<std::string>& roleAvatar) {
    // Java gets three texts in every case; a missing avatar is sent as an empty one.
    Entry("setRole", {roleId, roleName, roleAvatar.value_or("")});
}
void PubSDK::ClearRole() { Entry("clearRole"); }
void PubSDK::GameStop() { Entry("gameStoped"); }
void PubSDK::GameResume() { Entry("gameStarted"); }
void PubSDK::OnStop() {
    JavaBridge::CallStatic(PubSDKImp::JAVA_CLASS, "onStop", {std::string(JavaBridge::ActivityTarget)});
}
void PubSDK::OnResume() {
    JavaBridge::CallStatic(PubSDKImp::JAVA_CLASS, "onResume", {std::string(JavaBridge::ActivityTarget)});
}

// Searches in order, so the first of several equal keys wins: "a" in (a,1), (a,2) gives "1". A
// missing key gives an empty text, just like a key whose value is empty.
std::string PubSDKUtil::DictionaryGetStringValue(const std::string& key, const TextMap& map) {
    for (const auto& [name, value] : map)
        if (name == key) return value;
    return {};
}

} // namespace Vek::Engine
