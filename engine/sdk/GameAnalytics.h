#pragma once
// The analytics bridge: each named report becomes calls of the analytics SDK's Java
// class. A report's parameter is either a text or an encoded text map (GameUtil).

#include "engine/sdk/GameParam.h"

#include <optional>
#include <string>

namespace Vek::Engine {

class GameAnalytics {
public:
    static constexpr const char* SDK_CLASS = "com.zeldb.analytics.ZelDBAgent";

    static GameAnalytics& getInstance();
    // Unknown names make no call; a number that does not parse drops the report.
    // Reports read either the parameter's text or its text map.
    void callFuncWithParam(const std::string& functionName, const GameParam& param);
    void release();

private:
    // The charge announced by "onChargeRequest", used by the next "onChargeSuccess" only.
    struct PendingCharge {
        std::string orderId, currencyAmount, currencyType, paymentType;
    };
    std::optional<PendingCharge> pending;
};

} // namespace Vek::Engine
