#pragma once
// The simulated SDK's build settings: the three credentials of the publisher's demo
// application and the login address of its OAuth demo server, handed to the simulated
// SDK's init when the platform SDK starts.

namespace Vek::Core::SimSDKSettings {

inline constexpr const char* appKey = "3FC053FA-5F84-41B7-82D0-EFCD9DDEFECC";
inline constexpr const char* appSecret = "16291fc727e7202da5079e4d6d9544eb";
inline constexpr const char* privateKey = "FCDE633502C7583FF498E01C09B7005E";
inline constexpr const char* oauthLoginServer = "https://oauth.quorven.example/api/OauthLoginDemo/Login.php";

} // namespace Vek::Core::SimSDKSettings
