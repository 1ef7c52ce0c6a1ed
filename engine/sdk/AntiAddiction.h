#pragma once
// The client side of the device's anti-addiction SDK: age classes, spending and
// play-time limits and its own real-name screen. Results come back through a Java
// callback proxy, on the Java side's thread; they are handed to the main thread
// before the game's action runs.

#include "engine/device/JavaBridge.h"

#include <functional>
#include <memory>
#include <string>

namespace Vek::Engine {

enum AntiAddictionUserType {
    USER_TYPE_UNKNOWN = 0,
    USER_TYPE_CHILD = 1,
    USER_TYPE_TEEN = 2,
    USER_TYPE_YOUNG = 3,
    USER_TYPE_ADULT = 4,
};

struct CallbackCode {
    static constexpr int CALLBACK_CODE_ENTER_SUCCESS = 500;
    static constexpr int CALLBACK_CODE_SWITCH_ACCOUNT = 1000;
    static constexpr int CALLBACK_CODE_REAL_NAME_SUCCESS = 1010;
    static constexpr int CALLBACK_CODE_REAL_NAME_FAIL = 1015;
    static constexpr int CALLBACK_CODE_PAY_NO_LIMIT = 1020;
    static constexpr int CALLBACK_CODE_PAY_LIMIT = 1025;
    static constexpr int CALLBACK_CODE_TIME_LIMIT = 1030;
    static constexpr int CALLBACK_CODE_OPEN_REAL_NAME = 1060;
    static constexpr int CALLBACK_CODE_CHAT_NO_LIMIT = 1080;
    static constexpr int CALLBACK_CODE_CHAT_LIMIT = 1090;
    static constexpr int CALLBACK_CODE_USER_TYPE_CHANGED = 1091;
    static constexpr int CALLBACK_CODE_AAT_WINDOW_SHOWN = 2000;
    static constexpr int CALLBACK_CODE_AAK_WINDOW_DISMISS = 2500;
};

class AntiAddictionConfig {
public:
    class Builder {
    public:
        Builder& UseSdkRealName(bool flag) {
            useSdkRealName = flag;
            return *this;
        }
        Builder& UseSdkPaymentLimit(bool flag) {
            useSdkPaymentLimit = flag;
            return *this;
        }
        Builder& UseSdkOnlineTimeLimit(bool flag) {
            useSdkOnlineTimeLimit = flag;
            return *this;
        }
        Builder& ShowSwitchAccountButton(bool flag) {
            showSwitchAccountButton = flag;
            return *this;
        }
        AntiAddictionConfig Build() const {
            return AntiAddictionConfig(useSdkRealName, useSdkPaymentLimit, useSdkOnlineTimeLimit,
                                       showSwitchAccountButton);
        }

    private:
        bool useSdkRealName = false, useSdkPaymentLimit = false, useSdkOnlineTimeLimit = false,
             showSwitchAccountButton = false;
    };

    const bool useSdkRealName, useSdkPaymentLimit, useSdkOnlineTimeLimit, showSwitchAccountButton;

private:
    AntiAddictionConfig(bool realName, bool payment, bool onlineTime, bool switchButton)
        : useSdkRealName(realName),
          useSdkPaymentLimit(payment),
          useSdkOnlineTimeLimit(onlineTime),
          showSwitchAccountButton(switchButton) {}
};

using AntiAddictionResult = std::function<void(int code, const std::string& msg)>;

class AntiAddictionHandler final : public IJavaProxy {
public:
    explicit AntiAddictionHandler(AntiAddictionResult action) : onAntiAddictionResult(std::move(action)) {}
    // "onAntiAddictionResult"(int code, String msg or null); other methods and shorter
    // argument lists do nothing.
    std::optional<JavaValue> Invoke(const std::string& method, const std::vector<JavaValue>& args) override;

private:
    AntiAddictionResult onAntiAddictionResult;
};

class AntiAddiction {
public:
    static constexpr const char* SDK_CLASS = "com.antiaddiction.sdk.AntiAddictionKit";
    static constexpr const char* CONFIG_CLASS = "com.antiaddiction.sdk.AntiAddictionKit$FunctionConfig";

    // Every call raises JavaException when the SDK call fails.
    static void init(AntiAddictionResult onAntiAddictionResult);
    static void fuctionConfig(const AntiAddictionConfig& config);
    static void login(const std::string& userId, int userType);
    static void updateUserType(int userType);
    static void logout();
    static int getUserType(const std::string& userId);
    static void paySuccess(int price);
    static void openRealName();
    // CALLBACK_CODE_PAY_NO_LIMIT or CALLBACK_CODE_PAY_LIMIT.
    static int checkPayLimitSync(int price);

    static bool sdkInited;
    // The proxy handed to the SDK by the last init (the Java side keeps it).
    static std::shared_ptr<AntiAddictionHandler> handler;
};

} // namespace Vek::Engine
