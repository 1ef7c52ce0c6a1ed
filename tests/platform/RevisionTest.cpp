// Revision comparison, the version decision and the fallback address of a server.

#include "PlatformFixture.h"
#include "platform/Revision.h"

namespace Vek::Testing {
namespace {

using Core::PlatformManager;
using Core::Revision::CompareVer;

// One comparison: nullopt stands for a side with no revision at all, n is how many leading parts
// are compared, and expected is the exact return value, not just its sign.
struct CompareCase {
    std::optional<std::string> a, b;
    int n;
    int expected;
};

// The first differing part decides and its difference is returned, so 1.2.3 against 1.2.9 gives 3
// - 9 = -6. A missing part is not the same as an empty one: 1.2 ranks below 1.2.0 with -1, while
// 1..3 equals 1.0.3. Callers should test the sign, as the size varies.
TEST(CompareVerTest, ComparesTheFirstPartsAsNumbers) {
    const CompareCase cases[] = {
        {"1.2.3", "1.2", 3, 1},  // b lacks the third part
        {"1.2", "1.2.0", 3, -1}, // a lacks it
        {"1.10", "1.9", 2, 1},   // numbers, not text
        {std::nullopt, "1.0", 2, -1},    {"1.0", std::nullopt, 2, 1},
        {"1.2.3", "1.2.9", 2, 0},        // only two parts compared
        {"1.2.3", "1.2.9", 3, -6},       // the difference of the parts
        {"1..3", "1.0.3", 3, 0},         // an empty part counts 0
        {"1.x.3", "1.0.3", 3, 0},        // not a number: counts 0, never throws
        {"99999999999.0", "1.0", 2, -1}, // too large for a part: counts 0
    };
    for (const CompareCase& c : cases)
        EXPECT_EQ(CompareVer(c.a, c.b, c.n), c.expected)
            << c.a.value_or("<none>") << " vs " << c.b.value_or("<none>");
}

// Stricter than CompareVer, which counts an unreadable part as 0: here a letter, a sign, a
// trailing space or a number too large for a part refuses the whole text. An empty part, as in
// 1..2, is still accepted.
TEST(CompareVerTest, RevisionTextsAreDottedNumbers) {
    for (const char* good : {"1.2.3", "1", "1..2", "0.0.0"})
        EXPECT_TRUE(Core::Revision::IsRevisionText(good)) << good;
    for (const char* bad : {"1.2.x", "v1.0", "1.-2", "1.2.3 ", "99999999999"})
        EXPECT_FALSE(Core::Revision::IsRevisionText(bad)) << bad;
}

// The suffix goes at the end of the first host label, before the first dot or, without one, before
// the port, and the port is kept. For an IP address or an empty text the result equals the input,
// so a caller cannot count on getting a second, different address.
TEST(GfaddrTest, DerivesTheFallbackFromHostNamesOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"s1.game.example.com:9000", "s1-gf.game.example.com:9000"},
        {"s1.game.example.com", "s1-gf.game.example.com"},
        {"localhost:9000", "localhost-gf:9000"},
        {"", ""},
        {"127.0.0.1:9000", "127.0.0.1:9000"}, // an IP address has no name to derive from
        {"10.1.2.3", "10.1.2.3"},
        {"[::1]:9000", "[::1]:9000"},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(Core::Revision::gfaddr(address), expected) << address;
}

class VersionDecisionTest : public PlatformFixture {};

TEST_F(VersionDecisionTest, ClientRevisionPrefersAHigherStoredUpdate) {
    const struct {
        std::string builtIn, stored, expected;
    } cases[] = {
        {"1.2.0", "1.2.5", "1.2.5"},
        {"1.2.0", "1.1.9", "1.2.0"},
        {"1.2.0", "", "1.2.0"},
    };
    for (const auto& c : cases) {
        // Stored before the manager is made, so that it finds the value from the start. An empty
        // stored text counts as no update.
        prefs->SetString("game_revision", c.stored);
        PlatformManager& pm =
            MakeManager(Core::PlatformMode::Simulate, [&](PlatformManager& m) { m.revision = c.builtIn; });
        EXPECT_EQ(pm.Client_Full_Revision(), c.expected) << c.builtIn << " / " << c.stored;
    }
}

TEST_F(VersionDecisionTest, CheckGameRevisionTable) {
    const struct {
        std::string listRevision;
        bool checkMain;
        bool switched;
        int expected;
        int listStatus;
    } cases[] = {
        {"1.3.0", true, false, PlatformManager::VS_Major, PlatformManager::LIS_UPDATE},
        {"1.3.0", false, false, PlatformManager::VS_None, PlatformManager::LIS_OK},
        {"1.2.7", true, false, PlatformManager::VS_Minor, PlatformManager::LIS_OK},
        {"1.2.5", true, false, PlatformManager::VS_None, PlatformManager::LIS_OK},
        {"1.3.0", true, true, PlatformManager::VS_Minor,
         PlatformManager::LIS_OK}, // a channel switch reloads assets
        {"1.2.5", true, true, PlatformManager::VS_Minor, PlatformManager::LIS_OK},
    };
    for (const auto& c : cases) {
        prefs->SetString("game_revision", "1.2.5");
        PlatformManager& pm = MakeManager(Core::PlatformMode::Simulate, [&](PlatformManager& m) {
            m.revision = "1.2.0";
            m.isCheckMainRevision = c.checkMain;
        });
        pm.mLoginData->isSwitchGameChannel = c.switched;
        // The first raw literal ends at its closing parenthesis and quote, so the pieces join to
        // an object such as {"revision":"1.3.0"}.
        ASSERT_TRUE(pm.HandleServerData(R"({"revision":")" + c.listRevision + R"("})"));
        EXPECT_EQ(pm.CheckGameRevision(), c.expected) << c.listRevision << " switched " << c.switched;
        EXPECT_EQ(pm.liststatus, c.listStatus) << c.listRevision;
        // The notice flag is required for a major or minor decision; for VS_None its value is left
        // open.
        EXPECT_TRUE(pm.isShowNoticeView || c.expected == PlatformManager::VS_None);
    }
}

TEST_F(VersionDecisionTest, ApplyMinorRevisionStoresOnlyASameMainUpdate) {
    PlatformManager& pm =
        MakeManager(Core::PlatformMode::Simulate, [](PlatformManager& m) { m.revision = "1.2.0"; });
    ASSERT_TRUE(pm.HandleServerData(R"({"revision":"1.3.0"})"));
    // 1.3.0 does not share the 1.2 of the running client, so nothing may be stored: a stored
    // revision must belong to the same main one.
    pm.ApplyMinorRevision();
    EXPECT_FALSE(prefs->HasKey("game_revision"));
    ASSERT_TRUE(pm.HandleServerData(R"({"revision":"1.2.4"})"));
    pm.ApplyMinorRevision();
    EXPECT_EQ(prefs->GetString("game_revision"), "1.2.4");
    EXPECT_EQ(pm.revision, "1.2.4");
    EXPECT_EQ(pm.CachedRevision(), "1.2.4");
    // Dropping the update brings back the built-in 1.2.0, so that value has to survive
    // ApplyMinorRevision overwriting revision.
    pm.ClearRevision(false);
    EXPECT_EQ(pm.revision, "1.2.0");
    EXPECT_FALSE(prefs->HasKey("game_revision"));
}

} // namespace
} // namespace Vek::Testing
