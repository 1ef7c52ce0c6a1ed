// The development game server's lords: the demo accounts and what a registration accepts.

#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

TEST(RoleBookTest, TheDemoAccountHasALordAndTheNewOneNone) {
    RoleBook book;
    const auto demo = book.Find(RoleBook::kDemoUser);
    // The fatal assert ends the test here when no lord is found, so the dereferences below never
    // touch an empty result.
    ASSERT_TRUE(demo);
    EXPECT_FALSE(demo->name.empty());
    EXPECT_GT(demo->gold, 0u);
    EXPECT_FALSE(book.Find(RoleBook::kNewUser));
}

TEST(RoleBookTest, ARegistrationNeedsAFreePrintableNameAndAnAccountWithoutALord) {
    // Rows run top to bottom against one book, so their order matters: the first gives u1 a lord,
    // which the next two collide with, one by name and one by account. The refused u3 rows must
    // leave no lord behind, or the last row could not return 0.
    const struct {
        const char* user;
        std::string name;
        std::uint32_t result;
    } cases[] = {
        {"u1", "Zhao Yun", 0},
        {"u2", "Zhao Yun", RoleBook::kNameTaken},
        {"u1", "Ma Chao", RoleBook::kNameTaken}, // u1 has a lord now
        {"u3", "", RoleBook::kNameRefused},
        {"u3", "   ", RoleBook::kNameRefused},
        {"u3", "Bad\nName", RoleBook::kNameRefused},
        {"u3", std::string(RoleBook::kMaxNameBytes + 1, 'a'), RoleBook::kNameRefused},
        {"", "Huang Zhong", RoleBook::kNameRefused},
        {"u3", "\xe5\x88\x98\xe5\xa4\x87", 0}, // a name in Chinese script
    };
    RoleBook book;
    for (const auto& c : cases)
        EXPECT_EQ(book.Register(c.user, c.name, 1), c.result) << c.user << " " << c.name;
    const auto first = book.Find("u1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Zhao Yun");
    EXPECT_NE(first->playerId, book.Find("u3")->playerId);
}

TEST(RoleBookTest, OnlyTheNewcomersLordStartsTheGuideAndEachStepSetsItsBit) {
    RoleBook book;
    // The guide depends on which account registers, not on being newly registered: "other"
    // registers the same way yet starts with all 64 bits set.
    ASSERT_EQ(book.Register(RoleBook::kNewUser, "Fresh", 0), 0u);
    ASSERT_EQ(book.Register("other", "Other", 0), 0u);
    EXPECT_EQ(book.Find(RoleBook::kNewUser)->guideSteps, 0u);
    EXPECT_EQ(book.Find("other")->guideSteps, ~0ull);
    EXPECT_EQ(book.Find(RoleBook::kDemoUser)->guideSteps, ~0ull);
    // The call returns the whole mask, not just the new bit: step 0 gives 1, step 2 adds 4 to make
    // 5, and step 65 wraps to bit 1, making 7.
    EXPECT_EQ(book.MarkGuideStep(RoleBook::kNewUser, 0), 1u);
    EXPECT_EQ(book.MarkGuideStep(RoleBook::kNewUser, 2), 0b101u);
    // Bit numbers wrap at 64 as the client's mask tests do.
    EXPECT_EQ(book.MarkGuideStep(RoleBook::kNewUser, 65), 0b111u);
    EXPECT_FALSE(book.MarkGuideStep("nobody", 1));
    EXPECT_TRUE(book.SetFaction(RoleBook::kNewUser, 2));
    EXPECT_EQ(book.Find(RoleBook::kNewUser)->faction, 2u);
    EXPECT_FALSE(book.SetFaction("nobody", 2));
}

} // namespace
} // namespace Vek::DevServer
