// The city-battle looks as stored: the shipped bundle holds both lords and both sides'
// soldiers with the actions the stage plays; a figure that cannot be read keeps its place
// empty, and a file that is no bundle gives nothing.

#include "battle/core/data/AvatarData.h"
#include "nationwar/citybattle/NationWarBundleFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Vek::Module::NationWar {
namespace {

TEST(NationWarBundleFileTest, TheShippedBundleDressesBothSexesAndBothSides) {
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/assets/src/nationwar/NationWarBundle.nwbundle");
    std::stringstream bytes;
    bytes << in.rdbuf();
    const auto bundle = NationWarBundleFile::Read("NationWarBundle", bytes.str());
    ASSERT_NE(bundle, nullptr);
    ASSERT_EQ(bundle->siegePlayerAvatars.size(), 2u) << "a man and a woman";
    ASSERT_EQ(bundle->siegeSoldierAvatars.size(), 2u) << "attackers and defenders";
    for (const auto* list : {&bundle->siegePlayerAvatars, &bundle->siegeSoldierAvatars})
        for (const auto& figure : *list) {
            ASSERT_NE(figure, nullptr);
            EXPECT_NE(figure->sheet, nullptr) << figure->Name();
            for (const char* action : {"idle", "run", "attack", "die", "win"})
                EXPECT_NE(figure->GetAvatarAction(action), nullptr) << figure->Name() << " " << action;
        }
    EXPECT_NE(bundle->siegePlayerAvatars[0]->sheet, bundle->siegePlayerAvatars[1]->sheet);
}

TEST(NationWarBundleFileTest, AnUnreadableFigureKeepsItsPlaceAndANonBundleGivesNothing) {
    const auto bundle = NationWarBundleFile::Read(
        "looks", R"({"siegePlayerAvatars": [{"nothing": 1}, {"actions": []}], "siegeSoldierAvatars": []})");
    ASSERT_NE(bundle, nullptr);
    ASSERT_EQ(bundle->siegePlayerAvatars.size(), 2u);
    EXPECT_EQ(bundle->siegePlayerAvatars[0], nullptr);
    EXPECT_NE(bundle->siegePlayerAvatars[1], nullptr) << "the woman stays at index 1";
    for (const char* bad : {"", "[]", R"({"siegePlayerAvatars": []})", R"({"siegePlayerAvatars": 3,
                             "siegeSoldierAvatars": []})"})
        EXPECT_EQ(NationWarBundleFile::Read("looks", bad), nullptr) << bad;
}

} // namespace
} // namespace Vek::Module::NationWar
