#pragma once
// The client side of the publisher's account and payment SDK: a static front whose
// operations each make one static call on the SDK's Java entry class. The SDK answers
// later with engine messages to the "PubSDK" object (PubSDKListener).

#include "engine/sdk/PubCallback.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {

class PubMomentConfig {
public:
    static constexpr int ORIENTATION_DEFAULT = -1, ORIENTATION_LANDSCAPE = 0, ORIENTATION_PORTRAIT = 1,
                         ORIENTATION_SENSOR = 2;
    void SetOrientation(int value) { orientation = value; }
    int GetOrientation() const { return orientation; }
    std::string GetConfigString() const { return "{\"orientation\":" + std::to_string(orientation) + "}"; }

private:
    int orientation = ORIENTATION_DEFAULT;
};

class PubSDKImp {
public:
    static constexpr const char* SDK_CLASS = "com.pubsdk.PubSDKEntry";
    static constexpr const char* JAVA_CLASS = "com.pubsdk.PubSDKAgent";

    static PubSDKImp& GetInstance();
    // The last callback set receives every later event.
    void SetCallback(std::shared_ptr<PubCallback> callback) { pubCallback = std::move(callback); }
    PubCallback* GetPubCallback() const { return pubCallback.get(); }

private:
    std::shared_ptr<PubCallback> pubCallback;
};

class PubSDK {
public:
    enum class ProtocolType { PROTOCOL_TYPE_USER = 0, PROTOCOL_TYPE_GAME = 1, PROTOCOL_TYPE_PRIVACY = 2 };

    static void SetCallback(std::shared_ptr<PubCallback> callback);
    // Also starts the store-forum and live-streaming listeners.
    static void InitSDK(const std::string& appid, int aOrientation, const std::string& channel,
                        const std::string& version, bool analytics);
    static void Login();
    static void AutoLogin();
    static void GuestLogin();
    static void ZelZelLogin();
    static void AppleLogin() {}
    static void AccountCancellation() {}
    static void Logout();
    // Shows the SDK's exit dialog; it answers with OnExitConfirm or OnExitCancel.
    static void Exit();
    static bool IsLoggedIn();
    static std::string GetAccessToken();
    static std::string GetSDKVersion();
    static std::string GetAdChannelName();
    static void SetLoginEntries(const std::vector<std::string>& entries);
    static void HideGuest();
    static void HideWX();
    static void HideQQ();
    static void ShowVC();
    static void SetQQWeb();
    static void SetWXWeb();
    static void HideZelZel();
    static bool OpenUserCenter();
    static void OpenRealName();
    static void OpenUserBindView();
    static void UserFeedback();
    static void OpenProtocol(ProtocolType type);
    static void OpenUserMoment(const PubMomentConfig& config, const std::string& pubId);
    static bool Pay(const std::optional<TextMap>& info);
    static void RestorePay(const std::optional<TextMap>&) {}
    static void Share(const std::optional<TextMap>& content);
    static void SetLevel(int level);
    static void SetServer(const std::string& server);
    static void SetRole(const std::string& roleId, const std::string& roleName,
                        const std::optional<std::string>& roleAvatar);
    static void ClearRole();
    static void GameStop();
    static void GameResume();
    static void OnStop();
    static void OnResume();
};

// iOS only; nothing to do on Android.
class PubIDFV {
public:
    static void SetIDFV() {}
};

class PubSDKUtil {
public:
    static std::string DictionaryGetStringValue(const std::string& key, const TextMap& map);
};

} // namespace Vek::Engine
