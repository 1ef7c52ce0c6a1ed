/*
 * Reads the simulated SDK's four settings from the package description's JSON and reports failure
 * through the return value and an error text.
 */
#include "platform/SimSDKSettings.h"

#include "platform/JsonRead.h"

namespace Vek::Core {

bool ReadSimSDKSettings(std::string_view text, SimSDKSettings& settings, std::string& error) {
    using PlatformJson::Json;
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // so ends in the error below.
    const Json json = Json::parse(text, nullptr, false);
    const Json* sdk = json.is_object() ? PlatformJson::Valid(json, "simulatedSdk") : nullptr;
    if (sdk == nullptr || !sdk->is_object()) {
        error = "the package description has no \"simulatedSdk\" object";
        return false;
    }
    // Filled separately, so a failure halfway leaves the caller's settings unchanged.
    SimSDKSettings read;
    try {
        PlatformJson::Read(*sdk, "appKey", read.appKey);
        PlatformJson::Read(*sdk, "appSecret", read.appSecret);
        PlatformJson::Read(*sdk, "privateKey", read.privateKey);
        PlatformJson::Read(*sdk, "loginUrl", read.loginUrl);
    } catch (const std::exception& e) {
        error = std::string("the simulated SDK's settings are unreadable: ") + e.what();
        return false;
    }
    settings = std::move(read);
    return true;
}

} // namespace Vek::Core
