#pragma once
// The simulated SDK of development builds: starts at once, logs in against the
// account web API's simulated-login path ("user/su") and answers like the Android
// side does, with "code=<n>&msg=<text>" engine messages to the listener object.

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/sdk/GameParam.h"

#include <map>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Core {

class PlatformData;

using Engine::GameParam;

class ISimSDK {
public:
    virtual ~ISimSDK() = default;
    virtual void release() = 0;
    virtual std::string getChannelId() = 0;
    virtual bool isAnalyticsPluginExist() = 0;
    virtual void init(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
                      const std::string& oauthLoginServer) = 0;
    virtual bool isPushPluginExist() = 0;
    virtual bool isIAPPluginExist() = 0;
    virtual bool isUserPluginExist() = 0;
    virtual std::string getUserID() = 0;
    virtual void callFuncWithParam(const std::string& func, const std::vector<GameParam>& params) = 0;
    virtual bool isFunctionSupported(const std::string& func) = 0;
    virtual void login() = 0;
    virtual void setUserListener(Engine::GameObject* platformManager,
                                 const std::string& userExternalCall) = 0;
    virtual void payForProduct(const std::map<std::string, std::string>& product) = 0;
    virtual std::string getOrderId() = 0;
    virtual std::vector<std::string> getPluginId() = 0;
    virtual void setIAPListener(Engine::GameObject* platformManager, const std::string& iAPExternalCall) = 0;
    virtual void setPushListener(Engine::GameObject* platformManager,
                                 const std::string& pushExternalCall) = 0;
    // The push tags and alias the game registers; a simulated SDK only records them.
    virtual void setPushTags(const std::vector<std::string>&) {}
    virtual void setPushAlias(const std::string&) {}
    virtual void stopSession() = 0;
    virtual void startSession() = 0;
    virtual void callAnalyticsFuncWithParam(const std::string& name, const GameParam& parameter) = 0;
    virtual void logAnalyticsEvent(const std::string& errorId,
                                   const std::map<std::string, std::string>& values) = 0;
    virtual std::string GetGuestID() = 0;
    virtual void CleanGuestID() = 0;
};

// The account-switch answer.
struct SimLoginData {
    std::string secret;
    int privilege = 0;
    std::vector<int> recent;
};

struct ShortUrlVO {
    int code = 0;
    std::string msg;
    std::string url;
};

class SimSDKUtils {
public:
    static std::string MakeMessage(int code);
    static std::string MakeMessage(int code, const std::string& data);
    // Written as JSON.
    static std::string MakeMessage(int code, const SimLoginData& data);
};

class SimSDK : public Engine::Component, public ISimSDK {
public:
    static constexpr const char* CHANNEL_IOS_erotSA = "500034";
    static constexpr const char* CHANNEL_erotSA_TEST = "800003";
    static constexpr const char* CHANNEL_IOS_TEST = "800004";
    static constexpr const char* CHANNEL_ANDROID_PUB = "001134";
    static constexpr const char* CHANNEL_ANDROID_TEST = "800002";
    static constexpr const char* CHANNEL_SDK_DEFAULT = "999999";

    std::string_view TypeName() const override { return "SimSDK"; }

    // Scene values.
    std::string channelId = CHANNEL_ANDROID_PUB;
    const PlatformData* data = nullptr;
    bool logoutSupported = true;
    bool switchSupported = true;
    bool destroySupported = false;
    // The secret the account-switch answer carries; a setting rather than a constant
    // so that a build can replace it.
    std::string switchSecret = "mirtle";
    // The channel id sent with the simulated login (the platform service's channel id);
    // this SDK's own channel when unset.
    Core::Hook<std::string()> platformChannelId{"SimSDK.platformChannelId"};

    bool isInit = false;
    std::string appkey, appsecret, privatekey, oauthloginserver;
    std::string userId;
    int login_state = 0;
    int orderId = 0;
    std::string guestId;
    // The last push registration the game made.
    std::vector<std::string> pushTags;
    std::string pushAlias;

    void release() override {}
    std::string getChannelId() override { return channelId; }
    bool isAnalyticsPluginExist() override { return true; }
    void init(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
              const std::string& oauthLoginServer) override;
    bool isPushPluginExist() override { return true; }
    bool isIAPPluginExist() override { return true; }
    bool isUserPluginExist() override { return true; }
    std::string getUserID() override;
    void callFuncWithParam(const std::string& func, const std::vector<GameParam>& params) override;
    bool isFunctionSupported(const std::string& func) override;
    void login() override;
    void logout();
    void accountSwitch();
    void destroy() {}
    void setUserListener(Engine::GameObject* platformManager, const std::string& userExternalCall) override;
    // Every order is paid at once: the payment listener hears the paid code.
    void payForProduct(const std::map<std::string, std::string>& product) override;
    std::string getOrderId() override;
    std::vector<std::string> getPluginId() override { return {}; }
    void setIAPListener(Engine::GameObject* platformManager, const std::string& iAPExternalCall) override;
    void setPushListener(Engine::GameObject* platformManager, const std::string& pushExternalCall) override;
    void setPushTags(const std::vector<std::string>& tags) override { pushTags = tags; }
    void setPushAlias(const std::string& alias) override { pushAlias = alias; }
    void stopSession() override {}
    void startSession() override {}
    void callAnalyticsFuncWithParam(const std::string&, const GameParam&) override {}
    void logAnalyticsEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    std::string GetGuestID() override { return guestId; }
    void CleanGuestID() override { guestId.clear(); }

private:
    void SendUser(const std::string& message);
    Engine::Routine LoginRoutine();

    // The objects and method names the account, payment and push messages go to.
    Engine::Ref<Engine::GameObject> userListener, iapListener, pushListener;
    std::string userCall, iapCall, pushCall;
};

} // namespace Vek::Core
