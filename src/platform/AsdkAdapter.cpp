/*
 * Turns SDK event texts into a code and a message, and picks the adapter for a channel. Every
 * adapter goes through the shared Parse, and the channel classes then renumber single account
 * codes; payment events are never renumbered. GetAdapter looks up the class name from the
 * channel's row in a fixed table of factories.
 */
#include "platform/AsdkAdapter.h"

#include "engine/sdk/GameUtil.h"
#include "platform/Channels.h"

#include <charconv>
#include <functional>
#include <string_view>

namespace Vek::Core {

// The outputs are written only after all checks pass, so a declined text leaves code and result
// unchanged.
bool CommonAsdkAdapter::Parse(const std::string& msg, int& code, std::string& result) {
    auto parts = Engine::GameUtil::stringToDictionary(msg);
    auto codeText = parts.find("code");
    auto message = parts.find("msg");
    if (codeText == parts.end() || message == parts.end()) return false;
    const std::string& digits = codeText->second;
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the whole text: "2x" stops before the x and is declined, as are an
    // empty text and a value too large for int. "-1" is accepted.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return false;
    code = value;
    result = message->second;
    return true;
}

bool CommonAsdkAdapter::AdaptUser(const std::string& msg, int& code, std::string& result) {
    return Parse(msg, code, result);
}

bool CommonAsdkAdapter::AdaptIAP(const std::string& msg, int& code, std::string& result) {
    return Parse(msg, code, result);
}

bool _91AsdkAdapter::AdaptUser(const std::string& msg, int& code, std::string& result) {
    if (!Parse(msg, code, result)) return false;
    // The flag lasts between events, so one adapter must see the channel's whole sequence. Codes
    // 2, 6, 6 come out as 2, 7, 6: the first 6 ends the login, the second is a real cancel.
    if (code == 2) {
        bLoggedIn = true;
    } else if (code == 6 && bLoggedIn) {
        // This channel reports a logout as a cancelled login.
        code = 7;
        bLoggedIn = false;
    }
    return true;
}

bool _KupaiAsdkAdapter::AdaptUser(const std::string& msg, int& code, std::string& result) {
    if (!Parse(msg, code, result)) return false;
    // The message must match exactly; a 16 with other text passes through unchanged.
    if (code == 16 && result == "accountswitch fail") code = 2003;
    return true;
}

bool _huaweiAsdkAdapter::AdaptUser(const std::string& msg, int& code, std::string& result) {
    if (!Parse(msg, code, result)) return false;
    if (code == 16 && result == "ACCOUNTSWITCH") code = 2002;
    return true;
}

bool _vivoAsdkAdapter::AdaptUser(const std::string& msg, int& code, std::string& result) {
    if (!Parse(msg, code, result)) return false;
    if (code == 5) code = 6;
    return true;
}

bool _youkuAsdkAdapter::AdaptUser(const std::string& msg, int& code, std::string& result) {
    if (!Parse(msg, code, result)) return false;
    // Unlike the other channels that renumber 16, this one does so whatever the message says.
    if (code == 16) code = 2001;
    return true;
}

namespace {

// Gives each class a plain function of the same signature, so the table below can hold its
// address.
template <class T>
std::unique_ptr<IAsdkAdapter> Make() {
    return std::make_unique<T>();
}

struct AdapterClass {
    std::string_view plainName;
    std::unique_ptr<IAsdkAdapter> (*create)();
};

constexpr std::string_view kNamespace = "Vek.Core.";

// A new adapter class needs a row here, spelled as in the channel table, or its channels silently
// get CommonAsdkAdapter.
const AdapterClass kAdapterClasses[] = {
    {"CommonAsdkAdapter", &Make<CommonAsdkAdapter>}, {"_91AsdkAdapter", &Make<_91AsdkAdapter>},
    {"_KupaiAsdkAdapter", &Make<_KupaiAsdkAdapter>}, {"_huaweiAsdkAdapter", &Make<_huaweiAsdkAdapter>},
    {"_vivoAsdkAdapter", &Make<_vivoAsdkAdapter>},   {"_youkuAsdkAdapter", &Make<_youkuAsdkAdapter>},
};

} // namespace

std::unique_ptr<IAsdkAdapter> PlatformDataExt::GetAdapter(const PlatformData& data,
                                                          const std::string& channel) {
    for (const PlatformItem& row : data.platforms) {
        if (row.channelId != channel) continue;
        std::string_view name = row.adaptType;
        // "Vek.Core._vivoAsdkAdapter" and "_vivoAsdkAdapter" both end up as the plain name.
        if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
        for (const AdapterClass& cls : kAdapterClasses)
            if (cls.plainName == name) return cls.create();
        // The channel's first row decides. If its class is unknown, later rows of the same channel
        // are not tried.
        break;
    }
    return std::make_unique<CommonAsdkAdapter>();
}

} // namespace Vek::Core
