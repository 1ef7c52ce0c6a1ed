#pragma once
// The analytics SDK's start and the old plug-in interface's queries, which this
// platform does not support, together with the enumerations that interface names.

#include <string>

namespace Vek::Engine {

enum class AccountType { ANONYMOUS = 0, REGISTED = 1, SINA_WEIBO = 2, TENCENT_WEIBO = 3, QQ = 4, ND91 = 5 };
enum class AccountOperate { LOGIN = 0, LOGOUT = 1, REGISTER = 2 };
enum class AccountGender { MALE = 0, FEMALE = 1, UNKNOWN = 2 };
enum class TaskType { GUIDE_LINE = 0, MAIN_LINE = 1, BRANCH_LINE = 2, DAILY = 3, ACTIVITY = 4, OTHER = 5 };
enum class ToolBarPlace {
    kToolBarTopLeft = 1,
    kToolBarTopRight = 2,
    kToolBarMidLeft = 3,
    kToolBarMidRight = 4,
    kToolBarBottomLeft = 5,
    kToolBarBottomRight = 6,
};

// Bit flags.
enum GameType : int {
    Analytics = 1,
    Share = 2,
    Social = 4,
    YAP = 8,
    Ads = 16,
    User = 32,
    Push = 64,
    Crash = 128,
    Custom = 256,
    REC = 512,
    AdTracking = 1024,
};

// The codes of the account events that reach the platform manager.
enum UserActionResultCode : int {
    kInitSuccess = 0,
    kInitFail = 1,
    kLoginSuccess = 2,
    kLoginNetworkError = 3,
    kLoginNoNeed = 4,
    kLoginFail = 5,
    kLoginCancel = 6,
    kLogoutSuccess = 7,
    kLogoutFail = 8,
    kPlatformEnter = 9,
    kPlatformBack = 10,
    kPausePage = 11,
    kExitPage = 12,
    kAntiAddictionQuery = 13,
    kRealNameRegister = 14,
    kAccountSwitchSuccess = 15,
    kAccountSwitchFail = 16,
    kOpenShop = 17,
    kAccountSwitchCancel = 18,
    kGameExitPage = 19,
    kUserExtension = 50000,
};

// The codes of the payment events that reach the platform manager.
enum YapResultCode : int {
    kYapSuccess = 0,
    kYapFail = 1,
    kYapCancel = 2,
    kYapNetworkError = 3,
    kYapProductionInforIncomplete = 4,
    kYapInitSuccess = 5,
    kYapInitFail = 6,
    kYapNowYaping = 7,
    kYapRechargeSuccess = 8,
    kYapExtension = 30000,
};

class Game {
public:
    // The static start method of the publisher's analytics activity class.
    static constexpr const char* ZELDB_ACTIVITY_CLASS = "com.zeldb.analytics.ZelDBActivity";
    static constexpr const char* ZELDB_INIT_METHOD = "initZelDB";

    static Game& getInstance();

    // Starts the analytics SDK with the activity's advertising channel tag. A failing
    // Java call reaches the caller.
    void initZelDB();
    void init(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
              const std::string& authLoginServer);

    // The old plug-in interface: each logs that this platform does not support it.
    void release();
    void loadALLPlugin();
    std::string getCustomParam();
    std::string getChannelId();
    std::string getFrameworkVersion();
    void setIsAnaylticsEnabled(bool enabled);
    bool isAnaylticsEnabled();
    bool isUserPluginExist();
    bool isYAPPluginExist();
    bool isAdsPluginExist();
    bool isAnalyticsPluginExist();
    bool isPushPluginExist();
    bool isSharePluginExist();
    bool isSocialPluginExist();
    bool isCustomPluginExist();
    bool isRECPluginExist();
    bool isCrashPluginExist();
    bool isAdTrackingPluginExist();

private:
    Game() = default;
};

} // namespace Vek::Engine
