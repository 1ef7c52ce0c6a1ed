#pragma once
// The one top-up order in progress and the signals that carry payment and real-name
// results to the game.

#include "engine/inject/Signal.h"

#include <optional>
#include <string>

namespace Vek::Core {

// The row of the top-up table that a purchase buys.
struct TopupConfig {
    int price = 0; // whole yuan
    int idx = 0;
    int mtype = 0;
    int itemId = 0;
};

class TopupData {
public:
    static constexpr int kPaidCode = 0, kFailedCode = 1, kCancelledCode = 2, kBlockedCode = 7,
                         kNoResultCode = 30000;

    std::string orderId;
    std::string productId;
    std::string productName;
    int productCount = 0;
    std::optional<TopupConfig> config;
    int prc = kNoResultCode;

    void Reset() { *this = TopupData(); }
    TopupData Clone() const { return *this; }
    int Price() const { return config ? config->price : 0; }
};

// The platform manager's order itself, not a copy.
class TopupResultSignal : public Engine::Signal<TopupData*> {};
class PlatformTopupSignal : public Engine::Signal<TopupData*> {};
class RealNameSignal : public Engine::Signal<> {};
class AntiAddictionCheckPaySignal : public Engine::Signal<> {};

// Real-name state of an account: 0 not verified, 1 minor, 2 adult.
// From the anti-addiction SDK's user type (1-3 minor, 4 adult, else not verified).
int AuthorizeFromUserType(int userType);
// Back to a user type when telling the anti-addiction SDK (0, 3 or 4).
int UserTypeFromAuthorize(int authorize);

} // namespace Vek::Core
