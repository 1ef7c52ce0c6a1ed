#pragma once
// The development game server's answers to the lord's own requests, per user: the
// second-password lock (its status and the password's digest, a forced removal with
// its waiting time; the demo lord's password is set and his lock on), renaming the lord
// (the new name follows as an information change) and the day's stamina purchases.
// Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class ItemBook;
class RoleBook;

struct LockBook {
    bool locked = false;
    std::string digest; // empty: no password
    std::uint32_t forceRemoveLeft = 0;
};

class LordDesk {
public:
    static constexpr std::uint32_t kForceRemoveSeconds = 7 * 86400;
    // Rename results: done, refused name, name taken.
    static constexpr std::uint32_t kRenamed = 1, kRenameRefused = 2, kRenameTaken = 3;
    // The gold of each stamina purchase of a day, in order (the demo's "buy_stamina"
    // table; a day has no more purchases than rows), and the stamina one purchase gives
    // (constant 18).
    static constexpr std::array<std::int64_t, 8> kStaminaPrices{50, 50, 100, 100, 200, 200, 400, 400};
    static constexpr std::int64_t kStaminaPerPurchase = 120;
    static constexpr std::uint32_t kStaminaBought = 0, kStaminaRefused = 1;
    // The demo lord's second password, "8888", as its digest travels; his lock is on.
    static constexpr const char* kDemoDigest = "CF79AE6ADDBA60AD018347359BD144D2";

    // With the demo lord's lock.
    LordDesk();

    std::vector<Reply> LockInfo(const std::string& user);
    std::vector<Reply> SetPassword(const std::string& user, const Bytes& body);
    std::vector<Reply> Toggle(const std::string& user, const Bytes& body);
    std::vector<Reply> ForceRemove(const std::string& user, const Bytes& body);
    std::vector<Reply> Unlock(const std::string& user, const Bytes& body);
    std::vector<Reply> Rename(const std::string& user, const Bytes& body, RoleBook& roles);
    // C_Player_StaminaBuy_0x23: `count` purchases at the prices of the day's next ones, paid
    // in gold; a made purchase is answered by the item change (gold and stamina), then the
    // result; too little gold, no count or more than the day's purchases left, by the
    // refusal alone.
    std::vector<Reply> BuyStamina(const std::string& user, const Bytes& body, ItemBook& items);
    LockBook Of(const std::string& user) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, LockBook> locks_;
    std::map<std::string, std::size_t> staminaBought_; // purchases made today
};

} // namespace Vek::DevServer
