// The development server's second-password lock: the demo lord's password is set and his
// lock on, so that his lock page offers the unlock; only his password's digest unlocks,
// and a lord of another account starts without a password.

#include "tests/e2e/road/DeskReplies.h"
#include "tools/devserver/game/LordDesk.h"
#include "tools/devserver/game/RoleBook.h"

#include "proto/C_SecLock_Unlock_0x4D.h"
#include "proto/S_SecLock_Info_0x48.h"
#include "proto/S_SecLock_Unlock_0x4D.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// The lock status word: bit 0 the lock, bit 1 a password.
std::uint32_t Status(LordDesk& desk, const std::string& user) {
    const std::vector<Reply> replies = desk.LockInfo(user);
    EXPECT_EQ(replies.size(), 1u);
    const auto info = replies.empty() ? nullptr : As<PB::S_SecLock_Info_0x48>(replies.front());
    return info ? info->status : 0xFFu;
}

std::uint32_t Unlock(LordDesk& desk, const std::string& user, const std::string& digest) {
    PB::C_SecLock_Unlock_0x4D request;
    request.password = digest;
    const std::vector<Reply> replies = desk.Unlock(user, PB::Encode(request));
    EXPECT_EQ(replies.size(), 1u);
    const auto answer = replies.empty() ? nullptr : As<PB::S_SecLock_Unlock_0x4D>(replies.front());
    return answer ? answer->result : 0xFFu;
}

TEST(LockDeskTest, TheDemoLordsLockIsOnAndOnlyHisPasswordTakesItOff) {
    LordDesk desk;
    EXPECT_EQ(Status(desk, RoleBook::kDemoUser), 3u) << "a password, and the lock on";
    EXPECT_EQ(Status(desk, "other"), 0u) << "no password, no lock";

    const std::string wrong = "00000000000000000000000000000000";
    EXPECT_EQ(Unlock(desk, RoleBook::kDemoUser, wrong), 1u);
    EXPECT_EQ(Status(desk, RoleBook::kDemoUser), 3u) << "a wrong password leaves the lock on";
    EXPECT_EQ(Unlock(desk, "other", LordDesk::kDemoDigest), 1u) << "another lord has no password to match";

    EXPECT_EQ(Unlock(desk, RoleBook::kDemoUser, LordDesk::kDemoDigest), 0u);
    EXPECT_EQ(Status(desk, RoleBook::kDemoUser), 2u) << "the password stays, the lock is off";
}

} // namespace
} // namespace Vek::DevServer
