#pragma once
// The simulated SDK's settings: the three credentials of the publisher's demo application
// and the login address of its OAuth demo server, handed to the simulated SDK's init when
// the platform SDK starts. They are package settings (the "simulatedSdk" object of the
// package's channel description), never part of the code.

#include <string>
#include <string_view>

namespace Vek::Core {

struct SimSDKSettings {
    std::string appKey, appSecret, privateKey, loginUrl;
};

// Reads {"simulatedSdk": {"appKey", "appSecret", "privateKey", "loginUrl"}} of the
// package's description. On a text that is no JSON object, a missing object or a value
// that is not text, `settings` stays as it was and `error` says why.
bool ReadSimSDKSettings(std::string_view text, SimSDKSettings& settings, std::string& error);

} // namespace Vek::Core
