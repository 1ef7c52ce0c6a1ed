// The nation-war looks as stored: the shipped bundle holds both lords and both sides'
// soldiers with the actions the stage plays, and the map's lords, cart and barbarians; a
// figure that cannot be read keeps its place empty, a missing map list is empty, and a
// file that is no bundle gives nothing.

#include "battle/core/data/AvatarData.h"
#include "nationwar/citybattle/NationWarBundleFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Vek::Module::NationWar {
namespace {

// Reads nation-war bundles from text and checks the figures that come out. Two tests take the
// bundle stored in the source tree and look for a sheet and the needed actions on each figure; the
// other two pass short JSON texts to learn what the reader forgives. Read returns either a bundle
// or null, so each test settles that before it looks inside, and list positions carry meaning,
// which is why sizes and indexes are checked.
TEST(NationWarBundleFileTest, TheShippedBundleDressesBothSexesAndBothSides) {
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/assets/src/nationwar/NationWarBundle.nwbundle");
    std::stringstream bytes;
    // If the file cannot be opened, nothing is copied and the text stays empty; Read answers an
    // empty text with null, so the assertion below reports it.
    bytes << in.rdbuf();
    const auto bundle = NationWarBundleFile::Read("NationWarBundle", bytes.str());
    ASSERT_NE(bundle, nullptr);
    ASSERT_EQ(bundle->siegePlayerAvatars.size(), 2u) << "a man and a woman";
    ASSERT_EQ(bundle->siegeSoldierAvatars.size(), 2u) << "attackers and defenders";
    for (const auto* list : {&bundle->siegePlayerAvatars, &bundle->siegeSoldierAvatars})
        for (const auto& figure : *list) {
            // Asserted because a null entry is possible in a bundle that was read, and the next
            // lines dereference the figure.
            ASSERT_NE(figure, nullptr);
            EXPECT_NE(figure->sheet, nullptr) << figure->Name();
            for (const char* action : {"idle", "run", "attack", "die", "win"})
                EXPECT_NE(figure->GetAvatarAction(action), nullptr) << figure->Name() << " " << action;
        }
    // Two entries sharing one sheet would pass all checks above, yet man and woman would look
    // alike.
    EXPECT_NE(bundle->siegePlayerAvatars[0]->sheet, bundle->siegePlayerAvatars[1]->sheet);
}

TEST(NationWarBundleFileTest, AnUnreadableFigureKeepsItsPlaceAndANonBundleGivesNothing) {
    // The first entry cannot be read as a figure and becomes null; the second is readable even
    // though its action list is empty. Dropping the bad one would move the woman to index 0.
    const auto bundle = NationWarBundleFile::Read(
        "looks", R"({"siegePlayerAvatars": [{"nothing": 1}, {"actions": []}], "siegeSoldierAvatars": []})");
    ASSERT_NE(bundle, nullptr);
    ASSERT_EQ(bundle->siegePlayerAvatars.size(), 2u);
    EXPECT_EQ(bundle->siegePlayerAvatars[0], nullptr);
    EXPECT_NE(bundle->siegePlayerAvatars[1], nullptr) << "the woman stays at index 1";
    // Four ways to be no bundle: empty text, a top level that is an array, a missing soldier list,
    // and a number where a list belongs. Both siege lists have to be present, though they may be
    // empty.
    for (const char* bad : {"", "[]", R"({"siegePlayerAvatars": []})", R"({"siegePlayerAvatars": 3,
                             "siegeSoldierAvatars": []})"})
        EXPECT_EQ(NationWarBundleFile::Read("looks", bad), nullptr) << bad;
}

TEST(NationWarBundleFileTest, TheShippedBundleDressesTheMapsLordsCartAndBarbarians) {
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/assets/src/nationwar/NationWarBundle.nwbundle");
    std::stringstream bytes;
    bytes << in.rdbuf();
    const auto bundle = NationWarBundleFile::Read("NationWarBundle", bytes.str());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->nationPlayerAvatars.size(), 2u) << "a man and a woman";
    EXPECT_EQ(bundle->carriageAvatars.size(), 1u);
    EXPECT_EQ(bundle->barbarianAvatars.size(), 2u) << "a group's figure, then the king";
    // What the map plays: lords and carts stand and walk, barbarians fight, the king walks.
    const struct {
        // Points into the bundle rather than copying, so the bundle has to stay alive during the
        // loop below.
        const std::vector<std::shared_ptr<Battle::AvatarData>>* list;
        std::vector<const char*> actions;
    } lists[] = {{&bundle->nationPlayerAvatars, {"idle", "run"}},
                 {&bundle->carriageAvatars, {"idle", "run"}},
                 {&bundle->barbarianAvatars, {"attack", "run"}}};
    for (const auto& entry : lists)
        for (const auto& figure : *entry.list) {
            ASSERT_NE(figure, nullptr);
            EXPECT_NE(figure->sheet, nullptr) << figure->Name();
            for (const char* action : entry.actions)
                EXPECT_NE(figure->GetAvatarAction(action), nullptr) << figure->Name() << " " << action;
        }
}

TEST(NationWarBundleFileTest, AMissingMapListIsEmptyAndAMapListThatIsNoListGivesNothing) {
    // Only the two siege lists are given. The map's lists are optional, and leaving them out still
    // yields a bundle.
    const auto cityBattleOnly =
        NationWarBundleFile::Read("looks", R"({"siegePlayerAvatars": [], "siegeSoldierAvatars": []})");
    ASSERT_NE(cityBattleOnly, nullptr);
    EXPECT_TRUE(cityBattleOnly->nationPlayerAvatars.empty());
    EXPECT_TRUE(cityBattleOnly->barbarianAvatars.empty());
    // Optional does not mean unchecked: a map list that is present but is an object instead of an
    // array makes the whole read fail.
    EXPECT_EQ(NationWarBundleFile::Read(
                  "looks", R"({"siegePlayerAvatars": [], "siegeSoldierAvatars": [], "carriageAvatars": {}})"),
              nullptr);
}

} // namespace
} // namespace Vek::Module::NationWar
